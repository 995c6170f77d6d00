#pragma once

#include "drive/lib/table_play.h"
#include "play/play_test.h"
#include "support/game/boards.h"
#include "support/game/proven_deals.h"

namespace vorqa::table {
class SpiderGameLayer;
}

namespace vorqa::test {

using drive::CardPoint, drive::ChooseFlight;

/// A test that plays cards on the real table, with ads switched off.
class TableTest : public PlayTest {
 protected:
  using PileType = spider::SpiderPilesType;

  /// Starts the game with this board as its saved table, and nothing to undo.
  void StartWith(const spider::PileMap& board);
  /// The same, and waits until the table has settled.
  void Resume(const spider::PileMap& board);
  /// Starts the game, and waits for its deal or its saved table.
  void StartAndSettle();

  static const table::SpiderGameLayer& Table();

  void TapCard(PileType pile, int count = 1) { game->Tap(CardPoint(pile, count)); }
  void DragCards(PileType from, PileType to, int count = 1);
  /// Picks cards up and carries them to a point, without letting go.
  void Hold(PileType from, int count, Vec2 to);
  /// Taps where a tap does what the step says, drags otherwise, and waits for the table.
  void Play(const LineStep& step);

  /// Settles, and then expects every card to lie, look and take touches as the model says.
  void ExpectScreenIsModel();
};

}  // namespace vorqa::test
