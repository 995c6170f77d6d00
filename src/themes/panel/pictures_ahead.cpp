#include "engine/template/fields.h"
#include "shell/events/game_events.h"
#include "spider/model/spider_game_model.h"
#include "themes/journey/map/push_map_panel.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/panel/theme_panel.h"

namespace vorqa::themes {

using namespace shell;

namespace {

/// Seconds between two preloads. Each keeps what it reserves for far longer than this, so while
/// the menu bar is there, the pictures stay decoded and do not have to be decoded again.
constexpr float kSeconds = 5;

/// Has the large pictures of the journey map's and the theme panel's first views decoded before
/// the menu bar opens them, since they take longer than a frame to decode. Small pictures are left
/// to the frame that shows them: they are quick, and the shared page has no room to keep them. It
/// starts a while after the bar, so that start-up has the loading threads to itself.
class PicturesAhead final : public Behaviour, IController {
 private:
  void Start() override;
  Routine KeepReady();
  void Preload() const;

  bool isDealing_ = false;
};

void PicturesAhead::Start() {
  RegisterEvent<DealStatChangeEvent>(
      this, [this](const DealStatChangeEvent& e) { isDealing_ = e.isDealing; });
  StartRoutine(KeepReady());
}

Routine PicturesAhead::KeepReady() {
  for (;;) {
    co_await Seconds(kSeconds);
    if (!isDealing_) Preload();
  }
}

void PicturesAhead::Preload() const {
  // A journey deal leads to the map from its result, but has no way to the theme panel.
  if (!GetModel<spider::SpiderGameModel>()->IsPushMapLevel()) ThemePanel::PreloadView();
  if (GetModel<PushMapActivityModel>()->IsPushMapUnlocked()) PushMapPanel::PreloadView();
}

}  // namespace

REGISTER_COMPONENT(PicturesAhead);

}  // namespace vorqa::themes
