/*
 * Runs the start-up, from the first service requests to the moment the player enters the game.
 * Awake sets up services and display and shows the loading screen; with the consent given, the
 * routine Init loads the assets, opens the menu bars, wakes the table and fades the screen. Steps
 * run in a fixed order and are noted through Did, and a bundle, catalogue or card face that fails
 * to load is noted and passed over. Pauses and returns are handled apart from this and share
 * LevelTime to measure the absence.
 */
#include "app/startup/loading_scene.h"

#include <fmt/format.h>

#include "app/startup/loading.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/host/display.h"
#include "engine/runtime/runtime.h"
#include "engine/template/template.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_kit.h"
#include "framework/ui/ui_root.h"
#include "services/ads/ad_commands.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/legacy_ads_sdk.h"
#include "services/images/load_image_mgr.h"
#include "services/platform/platform.h"
#include "shell/commands/player_commands.h"
#include "shell/commands/player_queries.h"
#include "shell/events/effect_events.h"
#include "shell/events/game_events.h"
#include "shell/events/menu_events.h"
#include "shell/events/theme_events.h"
#include "shell/events/web_events.h"
#include "shell/models/config_model.h"
#include "shell/models/hall_model.h"
#include "shell/models/hall_storage_model.h"
#include "shell/models/user_model.h"
#include "shell/panels/menu/quit_panel.h"
#include "shell/tables/panel_res.h"
#include "spider/commands/level_commands.h"
#include "spider/events.h"
#include "table/effects/blur.h"
#include "themes/catalogue/theme_assets.h"
#include "themes/commands/theme_commands.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::app {

using namespace shell;
using services::LoadImageMgr;
using services::Platform;
using services::ReportEvent;
using services::ReportKey;

namespace {

// Init loads these one at a time, in this order, and marks each as resident before its load.
constexpr const char* bundles[] = {"config.ab",  "language.ab",     "font.ab",   "shader.ab",
                                   "card.ab",    "background.ab",   "common.ab", "photo.ab",
                                   "photobg.ab", "photocardback.ab"};

constexpr int kFirstBackground = 57;
constexpr int kFallbackCardFace = 1;
/// Seconds for the table to be drawn once before the loading screen lets it through.
constexpr float kWarmUpTime = 0.1f;
/// Seconds from the table's waking to the start of the ads service.
constexpr float kBannerDelay = 1;

// A display of 30 Hz or less still gets a target of 60, and a faster one gets its own rate: 30
// gives 60, 48 gives 48 and 120 gives 120.
void SetFrameRate() {
  constexpr int kSlowDisplay = 30, kUsualRate = 60;
  Display& display = GetDisplay();
  display.targetFrameRate = display.refreshRate <= kSlowDisplay ? kUsualRate : display.refreshRate;
}

void SetBlur(const SetBlurEvent&) {
  // GetOrAdd keeps a repeated event from stacking a second blur on the camera.
  UIRoot::Instance().BgCamera->node()->GetOrAdd<table::RapidBlurEffect>()->SetEnabled(true);
}

}  // namespace

void LoadingScene::Awake() {
  AddADIdListener();
  SetBundleKey(BuildBundleKey());
  SetFrameRate();
  RegisterEvent<SetBlurEvent>(this, SetBlur);
  SendEvent<WebUserLoginEvent>();
  SendCommand<LoadVersionConfigCommand>();
  SendEvent<WebGetVersionConfigEvent>();
  LoadAdsConfig();
  Platform::Instance().InitAllSdk();
  GetDisplay().neverSleep = true;
  // Init starts here when the consent is stored already. Otherwise the action passed to
  // CheckPrivacy starts it, after the player's click.
  if (ShowLoading()) ContinueStart();
}

void LoadingScene::AddADIdListener() {
  // The callback only posts, and the model is written when the mailbox runs the posted function.
  // The mailbox is captured beforehand, so the callback need not look up the current runtime, and
  // the id is copied because the reference may not outlast the call.
  Platform::Instance().GetAdId([mailbox = Runtime::Current().mailbox()](const std::string& id) {
    mailbox.Post([id] {
      LogInfo("获取广告ID：{}", id);
      GetModel<UserModel>()->AdID = id;
    });
  });
}

void LoadingScene::LoadAdsConfig() { SendEvent<WebGetAdsConfigEvent>(); }

bool LoadingScene::ShowLoading() {
  Platform::Instance().OnReportEvent(ReportEvent::ShowStartBtn, ReportKey::unkown, "");
  Node* top = UIRoot::Instance().Container(UILevel::AlwayTop);
  loading_ =
      LoadResource<Template>("loading/prefab_loading.prefab")->Instantiate(top)->Get<Loading>();
  node()->Add<PanelPhysics>(loading_->node());
  if (HallStorageModel::LoadPrivacyCheck()) return true;
  // The action captures this component, which therefore has to live for as long as the screen may
  // wait for the click.
  loading_->CheckPrivacy([this] { ContinueStart(); });
  return false;
}

Routine LoadingScene::Init() {
  // Copied once, so a cooldown that reaches the model later does not change the interval through
  // this line.
  services::LegacyAdsSDK::Instance().InterstitialAdTimeInterval =
      GetModel<ConfigModel>()->AdsConfig.cooldown;
  // If this fails the routine ends here, before any bundle is loaded and before the menu or the
  // table is opened.
  if (!AssetBundleManager::Instance().Initialize()) co_return;
  for (const char* bundle : bundles) {
    co_await LoadResident(bundle);
    // LoadResident returns no result, so the manager is asked whether the bundle arrived.
    const bool loaded = AssetBundleManager::Instance().IsAssetBundleLoaded(bundle);
    Did(fmt::format("{} {}", loaded ? "load" : "fail to load", bundle));
  }
  Did(LoadThemeConfig() ? "load the themes" : "fail to load the themes");
  co_await LoadCardFace();
  LoadLevelConfig();
  Did("load the levels");
  SendCommand<themes::InitPushMapCommand>();
  Did("load the journey");
  InitMenu();
  InitGame();
  co_await themes::LoadDownloadedLevelGroups();
  Did("load the downloaded levels");
  ShowFirstBackground();
  Did("show the first background");
  SendCommand<themes::CheckSetPushMapCommand>();
  Did("dress the table for the journey");

  co_await Seconds(kWarmUpTime);
  loading_->CloseLoading();
  Did("fade the loading screen");
  // CloseLoading only starts the fade. Waiting the same 0.3 seconds keeps EnterGameEvent from
  // going out while the screen is still fading.
  co_await Seconds(Loading::kFadeTime);
  SendEvent<EnterGameEvent>();
  Did("enter the game");
}

// The name is taken by value so that the coroutine's frame owns it while the load is suspended.
Routine LoadingScene::LoadResident(std::string bundle) {
  AssetBundleManager::Instance().SetAssetBundleResident(bundle, true);
  co_await ResLoad::Instance().LoaderAssetBundleAsync(bundle);
}

bool LoadingScene::LoadThemeConfig() {
  const ResLoad& assets = ResLoad::Instance();
  const auto backgrounds = assets.GetAssetCache<TextAsset>("config/ThemeBgConfig.json");
  const auto backs = assets.GetAssetCache<TextAsset>("config/ThemeCardBackConfig.json");
  const auto faces = assets.GetAssetCache<TextAsset>("config/ThemeCardFaceConfig.json");
  // The catalogues go out together or not at all: one missing file means that no command is sent.
  if (!backgrounds || !backs || !faces) return false;
  SendCommand<themes::InitThemeBgCfgCommand>(backgrounds->text(), backs->text(), faces->text());
  return true;
}

Routine LoadingScene::LoadCardFace() {
  LoadImageMgr& images = LoadImageMgr::Instance();
  const HallModel& hall = *GetModel<HallModel>();
  const int id = hall.NowCardFaceId;
  bool installed = false;
  // The lambda writes to locals in this coroutine's frame, which stays alive while the loads below
  // are awaited. A load that never calls it leaves installed false, which counts as a failure.
  const LoadImageMgr::OnBundle install = [&](std::shared_ptr<Bundle> bundle) {
    installed = images.UpdateCardFaceRes(std::move(bundle));
  };

  // An id that the catalogue lacks takes neither branch, so installed stays false and the fallback
  // face is loaded.
  if (const auto entry = hall.ThemeCardFaceCfg.find(id); entry != hall.ThemeCardFaceCfg.end()) {
    if (entry->second.isLocal) {
      co_await images.LoadBundleLocal(themes::ShippedCardFace(id), install);
    } else {
      co_await images.LoadBundle(entry->second.url, install);
    }
  }
  if (installed) {
    Did("load the card face");
    co_return;
  }

  // The choice stays stored: a download that failed today may work at the next launch.
  LogWarning("Card face {} cannot be loaded; using face {}", id, kFallbackCardFace);
  // The same callback is used again, so from here installed tells of the fallback. With a stored
  // id of 7 the step reads "fail to load card face 7; load face 1" when that works.
  co_await images.LoadBundleLocal(themes::ShippedCardFace(kFallbackCardFace), install);
  Did(installed ? fmt::format("fail to load card face {}; load face {}", id, kFallbackCardFace)
                : "fail to load a card face");
}

void LoadingScene::LoadLevelConfig() {
  for (const std::string_view name : spider::kLevelFileNames) {
    SendCommand<spider::SpiderInitLevelCommands>(name);
  }
}

void LoadingScene::InitMenu() {
  SendEvent<UpdateSafeArea>();
  Did("fit the safe area");
  // The top bar opens before the game bar, and a failure of the first does not keep the second
  // from being tried.
  for (const char* bar : {PanelRes::TOP_MENU, PanelRes::GAME_MENU}) {
    const UIPanel* opened = UIKit::OpenPanel(bar, {.level = UILevel::Menu,
                                                   .openAction = PanelOpenAction::Normal,
                                                   .isReport = false,
                                                   .openAudio = false});
    Did(fmt::format("{} {}", opened ? "open" : "fail to open", bar));
  }
}

void LoadingScene::InitGame() {
  // The table's camera fits itself to the screen as it wakes, before the table does.
  LoadResource<Template>("table.prefab")->Instantiate()->Find("GameLayer")->SetActive(true);
  Did("wake the table");
  // Started but not awaited: the banner's routine may wait long for the ads service, and Init goes
  // on meanwhile.
  StartRoutine(InitBannerAdShow());
  Did("start the banner");
}

Routine LoadingScene::InitBannerAdShow() {
  using namespace services;
  // Asked before the delay, so the answer is the one that held as the table woke, not the one at
  // the time the banner is requested.
  const bool canShow = SendQuery<CheckPlayBannerAds>();
  co_await Seconds(kBannerDelay);
  while (!AdSdk::Instance().IsSdkInit()) co_await NextFrame();
  // Reached only once the service reports that it is ready; until then the loop above checks again
  // each frame, without a time limit.
  AdSdk::Instance().ShowAd({.ad_TYPE = ENUM_AD_TYPE::Banner,
                            .ad_LOCATION = ENUM_AD_LOCATION::DefaultShowBanner,
                            .extraShowCondition = canShow});
}

void LoadingScene::ShowFirstBackground() {
  // Both must hold for the first background to be set: no temporary journey background and a
  // launch count of exactly 1. The update event below is sent in either case.
  if (GetModel<UserModel>()->PlayerTempPushMapBg.Value().empty() &&
      SendQuery<GetPlayerLunchCountQuery>() == 1) {
    SendCommand<themes::ChangeMainBgCommand>(kFirstBackground);
  }
  SendEvent(MainBgUpdate{.IsLoading = true});
}

void LoadingScene::OnApplicationPause(bool paused) { paused ? OnPause() : OnResume(); }

void LoadingScene::OnPause() {
  LogInfo("KQ: level game");
  // An ad's loading panel that is open when the game goes into the background is closed, so it is
  // not there on return.
  if (UIKit::GetPanel(PanelRes::AD_LOADING_PANEL)) {
    LogInfo("IsInterstitialAd  切后台关闭加载页面");
    UIKit::ClosePanel(PanelRes::AD_LOADING_PANEL);
  }
  LevelTime = GetClock().Now();
}

void LoadingScene::OnResume() {
  // Reads the counter before it is raised, so the first return reports "0" and later ones "1".
  Platform::Instance().OnReportEvent(ReportEvent::AppOpen, ReportKey::type,
                                     enterNum == 0 ? "0" : "1");
  ++enterNum;
  LogInfo("KQ: enter game");
  // A return without a pause before it is reported and counted, but has no absence to measure.
  if (!LevelTime) return;

  const double seconds = std::chrono::duration<double>(GetClock().Now() - *LevelTime).count();
  LogInfo("KQ: enter game tiem:{}", seconds);
  // Cleared so that another return without a new pause does not send the same absence again.
  LevelTime.reset();
  SendEvent(spider::SpiderEnterGameFromBackgroundEvent{.Time = seconds});
}

}  // namespace vorqa::app
