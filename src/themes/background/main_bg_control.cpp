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

/// The aquariums share their fish.
Routine LoadFishFor(int id) {
  constexpr int kFirstAquarium = 38, kLastAquarium = 41;
  if (id < kFirstAquarium || id > kLastAquarium) co_return;
  co_await LoadImageMgr::Instance().LoadBundleLocal(GetStreamingAssetsFilePath("fish.ab"), nullptr);
}

const ThemeBgConfig* FindChosen(const HallModel& hall) {
  for (const auto& [key, record] : hall.ThemeBgCfg) {
    if (record.id == hall.NowMainBgId) return &record;
  }
  return nullptr;
}

}  // namespace

void MainBgControl::Start() {
  RegisterEvent<&MainBgControl::UpdateView>(this);
  RegisterEvent<&MainBgControl::OnMainBgTempChangeEvent>(this);
}

bool MainBgControl::IsInPushMap() { return GetModel<spider::SpiderGameModel>()->IsPushMapLevel(); }

void MainBgControl::UpdateView(const MainBgUpdate& event) {
  if (IsInPushMap()) return;
  if (const std::string& photo = GetModel<UserModel>()->PlayerTempPushMapBg; !photo.empty()) {
    return SetTempBg(photo, LoadImageMgr::PHOTO_BG_CFG);
  }

  isFromLoading = event.IsLoading;
  Clear();
  ShowShippedPicture(kDefaultBackground);
  const ThemeBgConfig* record = FindChosen(*GetModel<HallModel>());
  if (!record) {
    SendCommand<ChangeMainBgCommand>(kDefaultBackground, /*updateView=*/false);
  } else if (record->isAb) {
    load_ = StartRoutine(record->isLocal ? LoadStreamingBundle(*record) : LoadBgBundle(*record));
  } else if (record->isLocal) {
    ShowShippedPicture(record->id);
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
  if (!Bg->texture) ShowShippedPicture(kDefaultBackground);
}

void MainBgControl::Clear() {
  load_.Stop();
  if (BgAnimator) BgAnimator->Destroy();
}

void MainBgControl::ShowShippedPicture(int id) {
  Bg->texture =
      ResLoad::Instance().GetAssetCache<Texture>(fmt::format("background/mainBg/big/bg{}.png", id));
}

Routine MainBgControl::LoadPicture(std::string url) {
  return LoadImageMgr::Instance().LoadImage(url, [this](std::shared_ptr<Texture> picture) {
    Bg->texture = std::move(picture);
    OnShown();
  });
}

Routine MainBgControl::LoadStreamingBundle(ThemeBgConfig record) {
  co_await LoadFishFor(record.id);
  const std::string file = GetStreamingAssetsFilePath(fmt::format("bgbundle_{}.ab", record.id));
  const LoadImageMgr::OnBundle show = std::bind_front(&MainBgControl::ShowAnimated, this);
  co_await LoadImageMgr::Instance().LoadBundleLocal(file, show);
}

Routine MainBgControl::LoadBgBundle(ThemeBgConfig record) {
  co_await LoadFishFor(record.id);
  const LoadImageMgr::OnBundle show = std::bind_front(&MainBgControl::ShowAnimated, this);
  co_await LoadImageMgr::Instance().LoadBundle(record.url, show);
}

void MainBgControl::ShowAnimated(std::shared_ptr<Bundle> bundle) {
  LoadImageMgr& images = LoadImageMgr::Instance();
  images.UpdateBgRes(std::move(bundle));
  const auto scene = images.GetBgSprite<Template>("prefab_main_bg.prefab");
  if (!scene) return;
  BgAnimator = scene->Instantiate(node());
  OnShown();
}

void MainBgControl::OnShown() {
  if (isFromLoading) SendEvent<MainBgUpdateComplete>();
}

void MainBgControl::Describe(Fields& fields) { fields("Bg", Bg); }

REGISTER_COMPONENT(MainBgControl);

}  // namespace vorqa::themes
