/*
 * Shows a few of the journey's photos and offers to open the map or to dismiss the announcement.
 */
#include "engine/template/fields.h"
#include "framework/audio/audio_kit.h"
#include "framework/ui/ui_kit.h"
#include "shell/tables/audio_res.h"
#include "shell/tables/panel_res.h"
#include "themes/journey/photo_frame.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/journey/push_map_events.h"

namespace vorqa::themes {

using namespace shell;

namespace {

/// Announces the journey above the result of the win that unlocked it.
class PushMapTipPanel final : public UIPanel, ICanGetModel {
 public:
  void Describe(Fields& fields) override {
    UIPanel::Describe(fields);
    fields("photos", photos);
    fields.Action("OnClickPlay", this, &PushMapTipPanel::OnClickPlay);
    fields.Action("OnClickClose", this, &PushMapTipPanel::OnClickClose);
  }

 private:
  void OnInit(const UIData&) override {
    const std::vector<std::string>& ids = GetModel<PushMapActivityModel>()->allImgs();
    // Starts over when there are more frames than photos: with 3 ids, five frames show 0, 1, 2, 0,
    // 1.
    for (std::size_t i = 0; i < photos.size(); ++i) photos[i]->Show(ids[i % ids.size()]);
  }

  void OnClickPlay() {
    UIKit::ClosePanel(this);
    // The result panel may not be open, so it is looked up first. It is closed before the map
    // opens, and isFromResult tells the map where the player came from.
    if (UIPanel* result = UIKit::GetPanel(PanelRes::GAME_RESULT)) UIKit::ClosePanel(result);
    UIKit::OpenPanel(PanelRes::PUSH_MAP_PANEL, {.openAction = PanelOpenAction::Normal,
                                                .uiData = PushMapPanelData{.isFromResult = true}});
  }

  void OnClickClose() {
    AudioKit::PlaySound(AudioRes::BTN_CLICK);
    UIKit::ClosePanel(this);
  }

  /// They show the album's first photos.
  std::vector<Ref<PhotoFrame>> photos;
};

}  // namespace

REGISTER_COMPONENT(PushMapTipPanel);

}  // namespace vorqa::themes
