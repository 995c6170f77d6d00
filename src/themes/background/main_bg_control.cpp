/*
 * Puts the table's background on Bg in answer to events. UpdateView shows a journey photo if one
 * is set, otherwise the default picture and then the chosen theme in its place: a shipped picture
 * within the same call, anything else through a routine held in load_. SetTempBg shows a photo
 * directly. Both paths go through Clear first, so that an old load or animated scene does not end
 * up over the new picture. isFromLoading, set by UpdateView, decides whether ShowAnimated waits
 * and whether OnShown sends its event.
 */
#include "themes/background/main_bg_control.h"

#include <fmt/format.h>

#include <functional>

#include "engine/template/fields.h"
#include "engine/template/template.h"
#include "framework/resources/asset_bundle_utility.h"
#include "framework/resources/res_load.h"
#include "services/images/load_image_mgr.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "spider/model/spider_game_model.h"
#include "themes/commands/theme_commands.h"

namespace vorqa::themes {

using namespace shell;
using AssetBundleUtility::GetStreamingAssetsFilePath;
using services::LoadImageMgr;

namespace {

/// Shows until the chosen background has arrived, and stays if it never does.
constexpr int kDefaultBackground = 1;

/// Seconds that an animated background's pictures get before they show; the theme panel's overlay
/// hides the table for longer.
constexpr float kDecodingTime = 0.25f;

/// The aquariums share their fish.
Routine LoadFishFor(int id) {
  // Both ends belong to the range: 38 and 41 load the fish, 37 and 42 return at once.
  constexpr int kFirstAquarium = 38, kLastAquarium = 41;
  if (id < kFirstAquarium || id > kLastAquarium) co_return;
  co_await LoadImageMgr::Instance().LoadBundleLocal(GetStreamingAssetsFilePath("fish.ab"), nullptr);
}

std::shared_ptr<Texture> ShippedPicture(int id) {
  return ResLoad::Instance().GetAssetCache<Texture>(
      fmt::format("background/mainBg/big/bg{}.png", id));
}

// The result points into the model's catalogue, so it is meant for use at once; null means that
// the chosen id has no record there.
const ThemeBgConfig* FindChosen(const HallModel& hall) {
  for (const auto& [key, record] : hall.ThemeBgCfg) {
    if (record.id == hall.NowMainBgId) return &record;
  }
  return nullptr;
}

}  // namespace

void MainBgControl::Start() {
  RegisterEvent<&MainBgControl::PreloadChoice>(this);
  RegisterEvent<&MainBgControl::UpdateView>(this);
  RegisterEvent<&MainBgControl::OnMainBgTempChangeEvent>(this);
}

bool MainBgControl::IsInPushMap() { return GetModel<spider::SpiderGameModel>()->IsPushMapLevel(); }

// A choice shows when the theme panel closes: a still picture at once, whether it is shipped or a
// download that the memory cache holds, and anything else over the default one.
void MainBgControl::PreloadChoice(const ThemeChoose& event) {
  const ThemeBgConfig* record = FindChosen(*GetModel<HallModel>());
  // The model must already hold the choice when this event comes; if its id differs from the
  // event's, nothing is preloaded.
  if (!record || record->id != event.BgId) return;
  std::shared_ptr<Texture> picture;
  if (!record->isAb) {
    picture = record->isLocal ? ShippedPicture(record->id)
                              : LoadImageMgr::Instance().FindPicture(record->url);
  }
  // An animated background, or a download that is not in memory, arrives here without a picture.
  // UpdateView shows the default first for these, so the default is what gets preloaded.
  if (!picture) picture = ShippedPicture(kDefaultBackground);
  if (picture) Bg->Preload(*picture);
}

void MainBgControl::UpdateView(const MainBgUpdate& event) {
  // On a journey level this event leaves the picture alone; a photo can still come through
  // OnMainBgTempChangeEvent.
  if (IsInPushMap()) return;
  if (const std::string& photo = GetModel<UserModel>()->PlayerTempPushMapBg; !photo.empty()) {
    return SetTempBg(photo, LoadImageMgr::PHOTO_BG_CFG);
  }

  isFromLoading = event.IsLoading;
  Clear();
  Bg->texture = ShippedPicture(kDefaultBackground);
  const ThemeBgConfig* record = FindChosen(*GetModel<HallModel>());
  if (!record) {
    // The chosen id is not in the catalogue, so the default becomes the choice; its picture is
    // already on Bg.
    SendCommand<ChangeMainBgCommand>(kDefaultBackground, /*updateView=*/false);
  } else if (record->isAb) {
    load_ = StartRoutine(record->isLocal ? LoadStreamingBundle(*record) : LoadBgBundle(*record));
  } else if (record->isLocal) {
    Bg->texture = ShippedPicture(record->id);
    OnShown();
  } else {
    load_ = StartRoutine(LoadPicture(record->url));
  }
}

void MainBgControl::OnMainBgTempChangeEvent(const MainBgTempChangeEvent& event) {
  SetTempBg(event.imgId, event.configName);
}

void MainBgControl::SetTempBg(const std::string& id, const std::string& configName) {
  Clear();
  if (auto photo = LoadImageMgr::Instance().LoadSprite(id, configName)) Bg->texture = photo;
  // At start-up there is no earlier picture to keep when the photo's bundle is missing.
  if (!Bg->texture) Bg->texture = ShippedPicture(kDefaultBackground);
}

void MainBgControl::Clear() {
  load_.Stop();
  if (BgAnimator) BgAnimator->Destroy();
}

Routine MainBgControl::LoadPicture(std::string url) {
  return LoadImageMgr::Instance().LoadImage(url, [this](std::shared_ptr<Texture> picture) {
    Bg->texture = std::move(picture);
    OnShown();
  });
}

// The record is taken by value: the routine goes on after UpdateView has returned, and must not
// depend on the catalogue's entry staying in place.
Routine MainBgControl::LoadStreamingBundle(ThemeBgConfig record) {
  co_await LoadFishFor(record.id);
  const std::string file = GetStreamingAssetsFilePath(fmt::format("bgbundle_{}.ab", record.id));
  std::shared_ptr<Bundle> bundle;
  // The callback may refer to the local bundle, because a coroutine's locals live in its frame
  // across co_await. If no bundle arrives, the pointer stays null and the default picture remains.
  const LoadImageMgr::OnBundle keep = [&](auto loaded) { bundle = std::move(loaded); };
  co_await LoadImageMgr::Instance().LoadBundleLocal(file, keep);
  if (bundle) co_await ShowAnimated(bundle);
}

Routine MainBgControl::LoadBgBundle(ThemeBgConfig record) {
  co_await LoadFishFor(record.id);
  std::shared_ptr<Bundle> bundle;
  const LoadImageMgr::OnBundle keep = [&](auto loaded) { bundle = std::move(loaded); };
  co_await LoadImageMgr::Instance().LoadBundle(record.url, keep);
  if (bundle) co_await ShowAnimated(bundle);
}

Routine MainBgControl::ShowAnimated(std::shared_ptr<Bundle> bundle) {
  LoadImageMgr& images = LoadImageMgr::Instance();
  // Handed over first, since the lookup below names a prefab but no bundle.
  images.UpdateBgRes(std::move(bundle));
  const auto scene = images.GetBgSprite<Template>("prefab_main_bg.prefab");
  if (!scene) co_return;
  scene->Preload();
  if (!isFromLoading) co_await Seconds(kDecodingTime);
  BgAnimator = scene->Instantiate(node());
  OnShown();
}

void MainBgControl::OnShown() {
  if (isFromLoading) SendEvent<MainBgUpdateComplete>();
}

void MainBgControl::Describe(Fields& fields) { fields("Bg", Bg); }

REGISTER_COMPONENT(MainBgControl);

}  // namespace vorqa::themes
