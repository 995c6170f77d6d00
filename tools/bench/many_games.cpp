/*
 * Plays many games in one process and subtracts the memory in use after an early game from that
 * after the last. Games end by turns in a new deal and in a win, and both readings are taken back
 * on the table with the same player alive, so what the running game always holds cancels out.
 */
#include "bench/many_games.h"

#include <malloc.h>
#include <unistd.h>

#include "bench/player.h"
#include "drive/desktop/game_process.h"
#include "engine/draw/effects/render_texture.h"
#include "shell/events/game_events.h"

namespace vorqa::bench {
namespace {

using namespace spider;

Growth MemoryInUse() {
  // Large blocks are mapped outside the heap's arenas, and only hblkhd counts those.
  const struct mallinfo2 heap = mallinfo2();
  return {static_cast<std::int64_t>(heap.uordblks + heap.hblkhd), drive::ResidentBytes(getpid())};
}

/// Draws the screen, so that what drawing keeps counts too.
void Look() { CaptureScreen()->ReadPixels(); }

void PlayAWhile(Player& player) {
  for (const SpiderPilesType pile : kTables) player.TapPile(pile);
  player.TapPile(Stock);
  player.ReturnToTable();
  player.Use("btn_hint", 1);
  player.ReturnToTable();
  if (drive::CanPress("btn_undo")) player.Use("btn_undo");
  player.ReturnToTable();
}

void Win(Player& player) {
  Player::SendEvent<shell::AutoCollectionEvent>();  // it takes the wand wherever it is stuck
  player.AwaitCelebration();
  player.Wait(2);
  Look();
  while (Player::IsCelebrating()) player.Step();
  player.Wait(2);
  Look();
}

// Opens the game menu and draws it before the new deal, so its pictures count too.
void GiveUp(Player& player) {
  player.Use("btn_game");
  Look();
  player.Use("btn_newDeal");
}

}  // namespace

Growth PlayManyGames(const std::filesystem::path& dataDir, int firstGame, int lastGame) {
  Player player(dataDir);
  player.SitDown();
  Growth before;
  for (int game = 1; game <= lastGame; ++game) {
    PlayAWhile(player);
    game % 2 == 0 ? Win(player) : GiveUp(player);
    player.ReturnToTable();
    // firstGame must lie between 1 and lastGame, or the baseline stays zero and the result is the
    // total, not the growth.
    if (game == firstGame) before = MemoryInUse();
  }
  player.CheckForFailures();
  const Growth after = MemoryInUse();
  return {after.heap - before.heap, after.resident - before.resident};
}

}  // namespace vorqa::bench
