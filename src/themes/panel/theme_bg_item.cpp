/*
 * Draws one cell of the theme grid and keeps its marks up to date. SetIndex picks the catalogue
 * entry, shows its shipped preview and may start loading a better one; UpdateLight then derives
 * the marks from the hall model and the entry's availability. Pictures and progress arrive later,
 * when the cell may already show something else, so their callbacks compare the key they were
 * started with to nowIndex.
 */
#include "themes/panel/theme_bg_item.h"

#include "engine/template/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "shell/models/hall_model.h"
#include "themes/catalogue/theme_assets.h"

namespace vorqa::themes {

using namespace shell;
using services::LoadImageMgr;

namespace {

constexpr float kProgressSeconds = 0.2f;

template <class Record>
const Record* Find(const std::map<int, Record>& catalogue, int key) {
  const auto found = catalogue.find(key);
  return found == catalogue.end() ? nullptr : &found->second;
}

}  // namespace

// The kind is tested first because the cells of every kind count their keys from 1: key 3 of a
// card face cell could otherwise find background 3.
const ThemeBgConfig* ThemeBgItem::Background() const {
  if (itemType != ThemeItemType::bg) return nullptr;
  return Find(GetModel<HallModel>()->ThemeBgCfg, nowIndex);
}

const ThemeCardBackConfig* ThemeBgItem::CardBack() const {
  if (itemType != ThemeItemType::cardBack) return nullptr;
  return Find(GetModel<HallModel>()->ThemeCardBackCfg, nowIndex);
}

const ThemeCardFaceConfig* ThemeBgItem::CardFace() const {
  if (itemType != ThemeItemType::cardFace) return nullptr;
  return Find(GetModel<HallModel>()->ThemeCardFaceCfg, nowIndex);
}

void ThemeBgItem::Awake() {
  RegisterEvent<&ThemeBgItem::UpdateLightEvent>(this);
  RegisterEvent<UnlockAdRewardThemeBgEvent>(this, [this](const auto&) { UpdateLight(); });
}

void ThemeBgItem::SetIndex(int position) {
  // Catalogue keys start at 1, so position 0 shows key 1. Changing the key also makes late
  // pictures and progress of the former entry fall away.
  nowIndex = position + 1;
  // A download of the former entry may have left the tap animation off and the bar showing.
  button_->scaleAnim = true;
  Progress->node()->SetActive(false);

  if (const auto* background = Background()) {
    UpdateBgView(*background);
  } else if (const auto* back = CardBack()) {
    UpdateCardBackView(*back);
  } else if (const auto* face = CardFace()) {
    UpdateFaceView(*face);
  } else {
    // The grid activates a cell before it calls SetIndex, so a cell hidden here comes back with
    // its next valid entry.
    node()->SetActive(false);
  }
  UpdateLight();
}

void ThemeBgItem::UpdateBgView(const ThemeBgConfig& background) {
  Bg->texture = ShippedPreview(background);
  Play->SetActive(background.isAb);
  if (background.isLocal) return;
  LoadPreview(background.sUrl);

  // A running download may be the bee's: the cell shows it, and only who started it applies it.
  LoadImageMgr& cache = LoadImageMgr::Instance();
  if (!cache.CheckIsDownloading(background.url)) return;
  StartRoutine(background.isAb ? cache.LoadBundle(background.url, nullptr, ProgressDisplay())
                               : cache.LoadImage(background.url, nullptr, ProgressDisplay()));
}

void ThemeBgItem::UpdateCardBackView(const ThemeCardBackConfig& back) {
  Bg->texture = ShippedPreview(back, nowIndex);
  // A card back is its own preview, so showing it downloads it.
  if (!back.isLocal) LoadPreview(back.url);
}

void ThemeBgItem::UpdateFaceView(const ThemeCardFaceConfig& face) {
  Bg->texture = ShippedPreview(face, nowIndex);
  if (!face.isLocal) LoadPreview(face.sUrl);
}

void ThemeBgItem::LoadPreview(const std::string& url) {
  const auto show = [this](std::shared_ptr<Texture> picture, int key) {
    // A picture requested for key 4 is dropped if the cell has moved on to key 12.
    if (key != nowIndex) return;
    Bg->texture = std::move(picture);
    // The marks are drawn again because the arrival of a card back's picture can make the card
    // back itself available.
    UpdateLight();
  };
  loader_->LoadImage(show, url, nowIndex);
}

void ThemeBgItem::UpdateLightEvent(const ThemeBgUpdateLight& event) {
  if (event.Type == itemType) UpdateLight();
}

void ThemeBgItem::UpdateLight() {
  const HallModel& hall = *GetModel<HallModel>();
  if (const auto* background = Background()) {
    ShowMarks(background->id == hall.NowMainBgId, IsAvailable(*background), IsLocked(*background));
  } else if (const auto* back = CardBack()) {
    ShowMarks(nowIndex == hall.NowCardbackId, IsAvailable(*back), /*isLocked=*/false);
  } else if (const auto* face = CardFace()) {
    ShowMarks(nowIndex == hall.NowCardFaceId, IsAvailable(*face), /*isLocked=*/false);
  }
}

// A chosen cell shows the light and the check mark, and neither the ad nor the download mark. One
// that is locked and not downloaded shows both of the latter, unless its bar is running.
void ThemeBgItem::ShowMarks(bool isChosen, bool isAvailable, bool isLocked) {
  Light->SetActive(isChosen);
  Check->SetActive(isChosen);
  TogObj->SetActive(isChosen || (isAvailable && !isLocked));
  img_ad->SetActive(!isChosen && isLocked);
  const bool isComing = itemType == ThemeItemType::cardBack || Progress->node()->IsActiveSelf();
  Download->SetActive(!isChosen && !isAvailable && !isComing);
}

LoadImageMgr::OnProgress ThemeBgItem::ProgressDisplay() {
  // The reference is tested before the key, since the cell may be gone when progress is reported.
  return [self = Ref(this), key = nowIndex](float progress, int) {
    if (self && self->nowIndex == key) self->UpdateSlider(progress);
  };
}

// A download that fails also ends with 1, which brings the download mark back.
void ThemeBgItem::UpdateSlider(float progress) {
  const bool isRunning = progress < 1;
  KillTweens(Progress);
  // A hidden bar means a first report, whose value is set directly so that the bar does not slide
  // from an old one. If 0.3 comes first and 0.5 next, the bar starts at 0.3 and slides to 0.5.
  if (!Progress->node()->IsActiveSelf()) Progress->SetValue(progress);
  if (isRunning) tween::SliderValue(Progress, progress, kProgressSeconds);
  // This has to come before UpdateLight, which reads whether the bar is active to decide on the
  // download mark.
  Progress->node()->SetActive(isRunning);
  button_->scaleAnim = !isRunning;
  UpdateLight();
}

void ThemeBgItem::Describe(Fields& fields) {
  fields("itemType", itemType, {"bg", "cardBack", "cardFace"});
  fields("Bg", Bg);
  fields("Light", Light);
  fields("TogObj", TogObj);
  fields("Check", Check);
  fields("Download", Download);
  fields("Play", Play);
  fields("img_ad", img_ad);
  fields("Progress", Progress);
  fields("button", button_);
  fields("loader", loader_);
  fields.Action("OnClickItem", this, &ThemeBgItem::OnClickItem);
}

REGISTER_COMPONENT(ThemeBgItem);

}  // namespace vorqa::themes
