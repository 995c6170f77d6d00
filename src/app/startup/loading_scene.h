#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/clock.h"
#include "engine/scene/behaviour.h"
#include "framework/core/roles.h"

namespace vorqa::app {

class Loading;

/// Starts the game: the services at once and, behind the loading screen, everything else once the
/// player has consented. It never waits for the back end. It also notes pauses and returns.
class LoadingScene final : public Behaviour, IController {
 public:
  /// The steps of the start-up that it has taken, in order, such as "open <the top bar's path>":
  /// what comes up before what, which the game relies on. A step that failed says so, as in
  /// "fail to load <bundle>", and the start-up goes on without it.
  const std::vector<std::string>& history() const { return history_; }

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

  void AddADIdListener();
  void LoadAdsConfig();
  /// Whether the consent is stored already; if not, the screen asks for it.
  bool ShowLoading();
  void ContinueStart() { StartRoutine(Init()); }

  Routine Init();
  static Routine LoadResident(std::string bundle);
  /// Whether the themes' catalogues were there to read.
  bool LoadThemeConfig();
  Routine LoadCardFace();
  void LoadLevelConfig();
  void InitMenu();
  void InitGame();
  static Routine InitBannerAdShow();
  void ShowFirstBackground();

  void Did(std::string step) { history_.push_back(std::move(step)); }

  void OnPause();
  void OnResume();

  Ref<Loading> loading_;
  /// When the game went into the background.
  std::optional<DateTime> LevelTime;
  /// How often it has come back.
  int enterNum = 0;
  std::vector<std::string> history_;
};

}  // namespace vorqa::app
