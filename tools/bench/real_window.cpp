#include "bench/real_window.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "bench/player.h"
#include "drive/desktop/game_process.h"
#include "drive/desktop/virtual_desktop.h"
#include "engine/storage/preference_file.h"
#include "shell/tables/storage_keys.h"
#include "themes/journey/push_map_activity_model.h"
#include "themes/journey/push_map_commands.h"

namespace vorqa::bench {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// Room for a window of the full logical size.
constexpr IVec2 kDesktop{900, 1500};
constexpr int kLaunches = 5;
/// For start-up and the banner to be over.
constexpr auto kSettlingTime = 10s;
/// An automatic hint shows every 17 s, so a minute holds three or four; from 10 s on, it holds
/// four.
constexpr auto kIdleTime = 60s;

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The game saves a deal in the frame in which it begins.
double TimeLaunch(const fs::path& dataDir) {
  Player(dataDir).GiveConsent();
  const auto hasDealt = [&] {
    return PreferenceFile(dataDir / "prefs.db")
        .Load()
        .contains(shell::StorageKeys::SpiderTotalLevel);
  };
  if (hasDealt()) throw std::logic_error("the first deal is over before the launch");
  const double start = WallSeconds();
  const drive::GameProcess game(dataDir);
  if (!drive::Eventually(hasDealt)) throw std::runtime_error("the game did not deal in its window");
  return WallSeconds() - start;
}

/// A game with a move in it is resumed with its clock running.
void SaveBegunGame(const fs::path& dataDir, bool unlockJourney) {
  Player player(dataDir);
  player.SitDown();
  player.TapPile(spider::Stock);
  if (!unlockJourney) return;
  // As the first win does, and as if its announcement had been seen.
  Player::SendCommand<themes::ReduceUnlockPushMapNeedLevelCommand>();
  Player::GetModel<themes::PushMapActivityModel>()->needShowPushMapUnlockTip.SetValue(false);
  player.Step();
}

struct IdleTable {
  double cpuShare;
  std::int64_t residentBytes;
};

IdleTable WatchIdleTable(const fs::path& dataDir, bool unlockJourney, bool quick) {
  SaveBegunGame(dataDir, unlockJourney);
  const drive::GameProcess game(dataDir);
  std::this_thread::sleep_for(quick ? 0s : kSettlingTime);
  const double start = WallSeconds(), busy = game.CpuSeconds();
  std::this_thread::sleep_for(quick ? 200ms : kIdleTime);
  return {(game.CpuSeconds() - busy) / (WallSeconds() - start), game.ResidentBytes()};
}

}  // namespace

WindowFigures WatchRealWindow(const fs::path& folder, bool quick) {
  std::optional<drive::VirtualDesktop> desktop;
  if (!std::getenv("DISPLAY")) desktop.emplace(kDesktop, folder);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);

  std::vector<double> launches;
  while (std::ssize(launches) < (quick ? 1 : kLaunches))
    launches.push_back(TimeLaunch(folder / fmt::format("launch{}", launches.size())));
  std::ranges::sort(launches);

  const IdleTable idle = WatchIdleTable(folder / "idle", false, quick);
  // Then the map's first view is kept decoded, so that the map opens at once.
  const IdleTable journey = WatchIdleTable(folder / "journey", true, quick);
  return {launches[launches.size() / 2], idle.cpuShare, idle.residentBytes, journey.residentBytes};
}

}  // namespace vorqa::bench
