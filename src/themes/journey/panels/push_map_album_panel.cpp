/*
 * Shows the journey's photos as a scrolling two-column grid and enlarges a tapped one, so that it
 * can become the table's background. OnInit copies the list of photos, creates the cells, scrolls
 * to the photo unlocked last and calls OnScroll, which hands the cells that left the view to the
 * photos entering it. A tap goes to ShowPhoto, which keeps the choice in curSelectId_; the buttons
 * and their handlers work from that id. The background is set by a command, either directly or as
 * the reward of an ad.
 */
#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "framework/audio/audio_kit.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_kit.h"
#include "services/ads/ad_commands.h"
#include "services/images/load_image_mgr.h"
#include "services/platform/platform.h"
#include "shell/models/user_model.h"
#include "shell/tables/audio_res.h"
#include "shell/tables/panel_res.h"
#include "themes/journey/photo_frame.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::themes {

using namespace services;
using namespace shell;

namespace {

// The grid, in which neighbouring cells overlap a little.
constexpr int lineCount = 2;  // columns
constexpr int kRowsKept = 4;
constexpr int kCellCount = lineCount * kRowsKept;
constexpr Vec2 kCellSize{313, 423};
constexpr Vec2 kOverlap{15, 11};
// The step from one cell to the next: 313 - 15 = 298 across and 423 - 11 = 412 down.
constexpr Vec2 kPitch = kCellSize - kOverlap;
constexpr float leftMargin = 2;
constexpr float topMargin = -10;

constexpr float kEnlargeSeconds = 0.33f;
/// A player who browses for so long counts as a collector.
constexpr float kCollectorSeconds = 10;

constexpr int beautyCollector = 1;

/// Tells the analytics which kind of player this is.
struct UserGroupReport {
  int userGroup = 0;
  JSON_RECORD(userGroup);
};

/// From the top left corner of the grid.
Vec2 CellPosition(int position) {
  // Position 3 is column 1 of row 1: its centre is (298 + 156.5, 412 + 211.5) = (454.5, 623.5),
  // which the margins and the upward y axis turn into (456.5, -613.5).
  const Vec2 center = Vec2(position % lineCount, position / lineCount) * kPitch + kCellSize / 2.f;
  return {leftMargin + center.x, -(topMargin + center.y)};
}

/// The album of the journey's photos, any of which can be enlarged and made to dress the table.
/// However many there are, it has four rows of cells, which it binds to the photos in view.
class PushMapAlbumPanel final : public UIPanel, IController {
 public:
  void Describe(Fields& fields) override;

 private:
  struct Cell {
    Ref<Node> node;
    // The initial -1 matches no position that OnScroll asks for, so its first run binds every
    // cell.
    int position = -1;  ///< In the list of photos.
  };

  static PushMapActivityModel& Journey() { return *GetModel<PushMapActivityModel>(); }

  void OnInit(const UIData&) override;
  Routine ReportCollector();
  int RowCount() const { return (static_cast<int>(allImgs_.size()) + lineCount - 1) / lineCount; }
  // Allows the last of the four kept rows to lie past the photos: 7 photos make 4 rows, and the
  // top row is then at most 1.
  int MaxTopRow() const { return std::max(RowCount() - (kRowsKept - 1), 0); }
  void ScrollToNewest();
  void OnScroll();
  void Bind(Cell& cell, int position);

  void ShowPhoto(const Cell& cell);
  void RefreshButtons();
  void OnClickVideo();
  void OnClickSet();
  void OnClickClosePhoto() { ctn_showPhoto->node()->SetActive(false); }
  void OnClickClose();

  Ref<ScrollView> scroll_album;
  Ref<Node> ctn_photos, ctn_photo, btn_video, btn_set, text_inUse;
  Ref<Animator> ctn_showPhoto;
  Ref<Image> img_photo;

  // A copy, so the positions held by the cells keep their meaning even if the model's list grows
  // meanwhile.
  std::vector<std::string> allImgs_;
  std::array<Cell, kCellCount> cells_;  // by position, modulo their number
  std::string curSelectId_;
};

void PushMapAlbumPanel::OnInit(const UIData&) {
  allImgs_ = Journey().allImgs();
  // As cells overlap, n of them span n pitches plus one overlap: the two columns take 2 * 298 + 15
  // = 611.
  const Vec2 grid = Vec2(lineCount, RowCount()) * kPitch + kOverlap;
  ctn_photos->SetSize(grid + Vec2(leftMargin, topMargin));

  for (Cell& cell : cells_) {
    cell.node = ResLoad::Instance().Instantiate(PanelRes::PREFAB_PHOTO, ctn_photos);
    // The handler holds the cell rather than a photo, because scrolling binds the cell to other
    // photos. The reference stays valid since cells_ is a fixed array.
    cell.node->FindBelow("btn_photo")->Get<Button>()->onClick.Add([this, &cell] {
      ShowPhoto(cell);
    });
  }
  ScrollToNewest();
  // Reads the position that ScrollToNewest has just set, so the cells bind straight to the rows
  // around it.
  OnScroll();
  StartRoutine(ReportCollector());
}

Routine PushMapAlbumPanel::ReportCollector() {
  co_await Seconds(kCollectorSeconds);
  // Checked after the wait, so it counts the photos unlocked by then, of which there must be at
  // least two. The flag set below keeps later visits from reporting again.
  if (Journey().unlockImgIds().size() <= 1 || Journey().haveReportPhotoCollector) co_return;
  Platform::Instance().OnReportEvent(ReportEvent::UserGroup, UserGroupReport{beautyCollector});
  Journey().haveReportPhotoCollector.SetValue(true);
}

void PushMapAlbumPanel::ScrollToNewest() {
  const auto newest = std::ranges::find(allImgs_, Journey().lastUnlockImgId.Value());
  // A photo that is not in the list counts as row 0, the top. Index 5 is in row 2. The target is
  // cut to the end of the scroll range, which is 0 when the grid is shorter than the view.
  const auto row = newest == allImgs_.end() ? 0 : (newest - allImgs_.begin()) / lineCount;
  const float end = std::max(ctn_photos->Size().y - scroll_album->node()->Size().y, 0.f);
  const float top = row == 0 ? 0 : row * kPitch.y - topMargin;
  ctn_photos->SetAnchoredPosition({0, std::min(top, end)});
}

void PushMapAlbumPanel::OnScroll() {
  const float passed = ctn_photos->AnchoredPosition().y - topMargin;
  // At y = 850, 860 / 412 gives row 2, so positions 4 to 11 are shown if there are enough rows.
  // Coming from row 1, with positions 2 to 9, just the cells of 2 and 3 are bound anew, to 10 and
  // 11.
  const int first = std::clamp(static_cast<int>(passed / kPitch.y), 0, MaxTopRow()) * lineCount;
  for (int position = first; position < first + kCellCount; ++position) {
    if (Cell& cell = cells_[position % kCellCount]; cell.position != position) Bind(cell, position);
  }
}

void PushMapAlbumPanel::Bind(Cell& cell, int position) {
  // Recorded even for a position past the last photo, so OnScroll does not bind it again at the
  // next call. Such a cell is hidden, and the return below keeps it from indexing allImgs_.
  cell.position = position;
  cell.node->SetActive(position < std::ssize(allImgs_));
  if (!cell.node->IsActiveSelf()) return;
  cell.node->SetAnchoredPosition(CellPosition(position));
  // The right column shows the same border mirrored.
  cell.node->Find("img_border")->SetLocalScale({position % lineCount == 0 ? 1 : -1, 1, 1});
  cell.node->Find("img_photoBg")->Get<PhotoFrame>()->Show(allImgs_[position]);
}

void PushMapAlbumPanel::ShowPhoto(const Cell& cell) {
  const std::string& id = allImgs_.at(cell.position);
  if (!Journey().IsPhotoUnlock(id)) return;
  curSelectId_ = id;
  RefreshButtons();
  ctn_showPhoto->node()->SetActive(true);
  ctn_showPhoto->Play("ani_push_map_show_photo");
  img_photo->sprite = LoadImageMgr::Instance().LoadSprite(id, LoadImageMgr::PHOTO_BG_CFG);
  // The enlarged photo starts over the tapped cell and glides to its parent's origin. Tweens left
  // from an earlier opening are ended first, since they would compete with the new move.
  ctn_photo->SetPosition(cell.node->Position());
  KillTweens(ctn_photo);
  tween::LocalMove(ctn_photo, {}, kEnlargeSeconds);
}

void PushMapAlbumPanel::RefreshButtons() {
  // Exactly one of the three shows: the text if the photo is in use, else the video button while
  // ads are on, else the plain button.
  const bool inUse = GetModel<UserModel>()->PlayerTempPushMapBg.Value() == curSelectId_;
  const bool adsOn = SendQuery<CheckAdsTurnState>();
  btn_video->SetActive(!inUse && adsOn);
  btn_set->SetActive(!inUse && !adsOn);
  text_inUse->SetActive(inUse);
}

void PushMapAlbumPanel::OnClickVideo() {
  SendCommand<TryShowRewardAdCommand>(ENUM_AD_LOCATION::SetPushMapPhotoAsBgReward,
                                      [id = curSelectId_, album = Ref<PushMapAlbumPanel>(this)] {
                                        // The id was captured at the click, so the photo chosen
                                        // then is set even if another is selected by now. It is
                                        // set without the panel too; just the buttons need the
                                        // panel to be there still.
                                        SendCommand<SetPushMapAsClassicBgCommand>(id);
                                        if (album) album->RefreshButtons();
                                      });
}

void PushMapAlbumPanel::OnClickSet() {
  SendCommand<SetPushMapAsClassicBgCommand>(curSelectId_);
  RefreshButtons();
}

void PushMapAlbumPanel::OnClickClose() {
  AudioKit::PlaySound(AudioRes::BTN_CLICK);
  UIKit::ClosePanel(this);
}

void PushMapAlbumPanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("scroll_album", scroll_album);
  fields("ctn_photos", ctn_photos);
  fields("ctn_showPhoto", ctn_showPhoto);
  fields("ctn_photo", ctn_photo);
  fields("img_photo", img_photo);
  fields("btn_video", btn_video);
  fields("btn_set", btn_set);
  fields("text_inUse", text_inUse);
  fields.Action("OnScroll", this, &PushMapAlbumPanel::OnScroll);
  fields.Action("OnClickVideo", this, &PushMapAlbumPanel::OnClickVideo);
  fields.Action("OnClickSet", this, &PushMapAlbumPanel::OnClickSet);
  fields.Action("OnClickClosePhoto", this, &PushMapAlbumPanel::OnClickClosePhoto);
  fields.Action("OnClickClose", this, &PushMapAlbumPanel::OnClickClose);
}

}  // namespace

REGISTER_COMPONENT(PushMapAlbumPanel);

}  // namespace vorqa::themes
