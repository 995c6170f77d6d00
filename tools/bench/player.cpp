/*
 * Drives the game by its buttons, piles and events, in steps that end when the screen is ready for
 * the next one. The seed, clock and language are fixed, so that runs can be compared. When the
 * game does not get where a step should lead, the step throws, which ends the measurement.
 */
#include "bench/player.h"

#include <algorithm>
#include <stdexcept>

#include "celebration/anim_controller.h"
#include "drive/lib/table_play.h"
#include "shell/events/game_events.h"
#include "spider/model/spider_game_model.h"

namespace vorqa::bench {
namespace {

/// The buttons that lead back to the table, the most wanted first.
constexpr std::string_view kWaysOut[] = {"btn_later", "btn_ok", "btn_cancel", "btn_close"};
constexpr int kMostDialogs = 20;

RuntimeOptions SameEveryTime(const std::filesystem::path& dataDir,
                             const std::filesystem::path& contentDir) {
  using namespace std::chrono;
  return {.dataDir = dataDir,
          .contentDir = contentDir,
          .seed = 1,
          .now = local_days(2024y / 3 / 15) + 12h,
          .language = "en"};
}

}  // namespace

Player::Player(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir)
    : Driver(SameEveryTime(dataDir, contentDir)) {}

void Player::GiveConsent() {
  Press("toggle_agree");
  Press("btn_start");
}

void Player::SitDown() {
  GiveConsent();
  Settle();
}

void Player::Use(std::string_view button, double seconds) {
  Press(button);
  Wait(seconds);
}

void Player::TapPile(spider::SpiderPilesType pile) {
  Tap(drive::CardPoint(pile));
  Settle();
}

void Player::ReturnToTable() {
  // Each round closes at most one dialog, since another may open behind it. With both btn_later
  // and btn_close on show, btn_later is pressed. If no way out can be pressed yet, the round just
  // waits a second, and after 20 rounds it gives up.
  for (int dialog = 0; dialog < kMostDialogs; ++dialog) {
    Settle();
    if (drive::CanPress("btn_game")) return;
    const auto wayOut = std::ranges::find_if(kWaysOut, drive::CanPress);
    if (wayOut != std::end(kWaysOut)) Press(*wayOut);
    Wait(1);
  }
  throw std::runtime_error("no way leads back to the table");
}

void Player::Lay(const spider::PileMap& board) {
  auto& game = *GetModel<spider::SpiderGameModel>();
  game.Reset();
  // The board goes in after the reset and before the event, so that the game is entered with these
  // cards.
  game.GameCards = board;
  SendEvent<shell::EnterGameEvent>();
  Settle();
  // Entering the game may change the cards, and measuring another board than the one asked for
  // would go unnoticed.
  if (game.GameCards != board) throw std::logic_error("the game has refused a board");
}

void Player::AwaitCelebration() {
  if (!WaitUntil(IsCelebrating, 120)) throw std::runtime_error("a win was not celebrated");
}

bool Player::IsCelebrating() {
  return celebration::CardsCongratulationAnimController::Instance().IsPlaying();
}

void Player::CheckForFailures() {
  if (runtime().FailureCount() > 0) throw std::runtime_error("a callback threw; see the log above");
}

}  // namespace vorqa::bench
