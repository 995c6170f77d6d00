/*
 * Connects the general framework to this game. Install fills the framework's hooks, among them the
 * factory for this architecture, and Init later registers the parts that the factory's object
 * consists of. The hooks for reports and pictures forward to the platform and to the image cache,
 * so the framework need not know either service.
 */
#include "shell/game_architecture.h"

#include <stdexcept>

#include "celebration/anim_config_utility.h"
#include "framework/core/hooks.h"
#include "services/images/load_image_mgr.h"
#include "services/platform/platform.h"
#include "services/web/config_controller.h"
#include "services/web/web_common_controller.h"
#include "shell/models/config_model.h"
#include "shell/models/hall_model.h"
#include "shell/models/hall_storage_model.h"
#include "shell/models/user_model.h"
#include "shell/storage/config_utillity.h"
#include "shell/storage/file_utillity.h"
#include "shell/storage/storage_utillity.h"
#include "shell/tables/audio_res.h"
#include "spider/model/spider_game_model.h"
#include "spider/model/spider_level_model.h"
#include "spider/rules/spider_rule_utility.h"
#include "table/cards/card_utillity.h"
#include "themes/journey/push_map_activity_model.h"

namespace vorqa::shell {

namespace {

/// The game's one system; no logic is shared between models so far.
class GameSystem final : public AbstractSystem {};

// A report that is neither the opening nor the closing of a panel counts as a button click, so a
// new UIReport value would land there until it gets its own case.
void Report(UIReport report, const std::string& name) {
  using services::ReportEvent;
  const ReportEvent event = report == UIReport::OpenPanel    ? ReportEvent::OpenPanel
                            : report == UIReport::ClosePanel ? ReportEvent::ClosePanel
                                                             : ReportEvent::CommonBtnClick;
  services::Platform::Instance().OnReportEvent(event, services::ReportKey::name, name);
}

// LoadImage yields a routine that the cache itself runs, so the load does not depend on the
// caller's own routines. The callback is moved and must not be used here afterwards.
void LoadPicture(const std::string& url, const std::string& uid, FrameworkHooks::OnPicture loaded) {
  services::LoadImageMgr& cache = services::LoadImageMgr::Instance();
  cache.StartRoutine(cache.LoadImage(url, std::move(loaded), nullptr, -1, uid));
}

}  // namespace

void GameArchitecture::Install() {
  FrameworkHooks& hooks = Hooks();
  // The factory hook doubles as the mark that Install has run, which makes a second call harmless
  // even once the architecture exists.
  if (hooks.createArchitecture) return;
  // An architecture that exists by now was made without this factory, and setting the hook would
  // no longer replace it.
  if (Exists())
    throw std::logic_error("The architecture was used before the game installed its own");
  hooks.createArchitecture = [] { return std::make_unique<GameArchitecture>(); };
  hooks.report = Report;
  hooks.loadPicture = LoadPicture;
  hooks.panelOpenSound = AudioRes::PANEL_OPEN;
  hooks.panelCloseSound = AudioRes::PANEL_CLOSE;
}

void GameArchitecture::Init() {
  RegisterSystem<GameSystem>();

  // ConfigModel, UserModel and HallModel read StorageUtillity in their OnInit, so it must be
  // available by then although it is registered further down. HallModel also loads through
  // HallStorageModel, which comes after it; that works because those functions are static.
  RegisterModel<ConfigModel>();
  RegisterModel<UserModel>();
  RegisterModel<HallModel>();
  RegisterModel<spider::SpiderGameModel>();
  RegisterModel<spider::SpiderLevelModel>();
  RegisterModel<themes::PushMapActivityModel>();
  RegisterModel<HallStorageModel>();

  RegisterUtility<StorageUtillity>();
  RegisterUtility<table::CardUtillity>();
  RegisterUtility<ConfigUtillity>();
  RegisterUtility<FileUtillity>();
  RegisterUtility<spider::SpiderRuleUtility>();
  RegisterUtility<celebration::CardsCongratulationAnimConfigUtility>();

  RegisterController<services::ConfigController>();
  RegisterController<services::WebCommonController>();
}

}  // namespace vorqa::shell
