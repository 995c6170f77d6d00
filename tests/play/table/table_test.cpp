/*
 * Puts a chosen board on the real table, plays steps on it with the finger, and compares what is
 * shown with the game's model. A board is written as saved data before the game starts, so it
 * arrives by the same path as a resumed game. The comparison settles the table first, then checks
 * card order, then the state of each card, and finally the score and input.
 */
#include "play/table/table_test.h"

#include "engine/scene/scene.h"
#include "shell/commands/setting_commands.h"
#include "shell/models/hall_model.h"
#include "shell/storage/storage_utillity.h"
#include "shell/tables/storage_keys.h"
#include "table/layer/spider_game_layer.h"

namespace vorqa::test {

using namespace table;

namespace {

void ExpectCardRests(const CardBoard& board, const CommonCard* card, bool isDimmed) {
  const Node* node = card->node();
  // Stock cards take touches even face down, table cards when they are open and undimmed, and
  // foundation cards not at all.
  const bool takesTouch =
      card->Extra == Stock || (IsTable(card->Extra) && card->FaceUp() && !isDimmed);
  EXPECT_EQ(node->Parent(), board.Pile(card->Extra).node());
  EXPECT_LT(glm::distance(node->LocalPosition(), board.PlaceOf(card)), 1e-3f);
  EXPECT_LT(glm::distance(node->LocalScale(), Vec3(SpiderConst::CARD_SCALE_RATIO)), 1e-3f);
  EXPECT_EQ(node->LocalRotation(), kNoRotation);
  EXPECT_TRUE(card->CardView->node()->IsActive());
  EXPECT_EQ(card->CardView->node()->LocalScale(), Vec3(1));
  EXPECT_EQ(card->CardView->Mask->node()->IsActive(), isDimmed);
  EXPECT_EQ(card->GetCollider2D()->IsRunning(), takesTouch);
}

}  // namespace

void TableTest::StartWith(const PileMap& board) {
  Launch();
  if (GetModel<HallModel>()->ADSState) SendCommand<SetAdsCommand>();
  Game().Reset();
  Game().GameCards = board;
  // The board must be saved before Start(), which resumes from the saved table.
  Game().SaveGameCardsData();
  game->Step();
  Start();
}

void TableTest::Resume(const PileMap& board) {
  StartWith(board);
  // A failed assertion leaves this method but not the calling test, which then goes on without the
  // table having settled.
  ASSERT_EQ(Levels().PlayLevels, 0) << "the board is no whole, unfinished game";
  game->Settle();
}

void TableTest::StartAndSettle() {
  Start();
  if (GetModel<HallModel>()->ADSState) SendCommand<SetAdsCommand>();
  game->Settle();
}

const SpiderGameLayer& TableTest::Table() {
  return dynamic_cast<const SpiderGameLayer&>(*Game().curGameLayer);
}

void TableTest::DragCards(PileType from, PileType to, int count) {
  game->Drag(CardPoint(from, count), CardPoint(to));
}

void TableTest::Hold(PileType from, int count, Vec2 to) {
  const Vec2 start = CardPoint(from, count);
  game->FingerDown(start);
  game->FingerMove(start + Vec2(0, 12));
  // The finger stays down here, so the caller has to lift it.
  game->FingerMove(to);
}

void TableTest::Play(const LineStep& step) {
  const auto tapTarget = [&] {
    const int head = Game().GameCards.at(step.from).up.end()[-step.count];
    return SpiderRuleUtility::ClickCardToMoveHint(Game().GameCards, step.from, head);
  };
  if (step.IsStockDeal()) {
    // Where a tap would reach the same target, taps serve even move counts and drags odd ones, so
    // a line of play exercises both.
    TapCard(Stock);
  } else if (tapTarget() == step.to && Game().Moves % 2 == 0) {
    TapCard(step.from, step.count);
  } else {
    DragCards(step.from, step.to, step.count);
  }
  game->Settle();
}

void TableTest::ExpectScreenIsModel() {
  game->Settle();
  SendEvent<SpiderCutHintEvent>();
  game->Wait(0.3);  // masks fade
  const CardBoard& board = Table().board();
  const std::vector<drive::PileState> screen = drive::ReadPiles();
  for (const auto& [type, model] : Game().GameCards) {
    SCOPED_TRACE(screen[type].name);
    std::vector<int> down, up, modelDown = model.down;
    // Empty slots exist in the model but have no card on the screen, so they are dropped before
    // the comparison.
    std::erase(modelDown, kEmptySlot);
    for (const auto& card : screen[type].cards) (card.up ? up : down).push_back(card.id);
    ASSERT_EQ(down, modelDown);
    ASSERT_EQ(up, model.up);
    // The cards of a won game are its celebration's.
    if (SpiderRuleUtility::IsGameVictory(Game().GameCards)) continue;

    EXPECT_FALSE(board.NeedsRespacing(type));
    EXPECT_FALSE(SpiderRuleUtility::CanCollectThisPile(Game().GameCards, type));
    for (int index = 0; const CommonCard* card : board.Pile(type).Cards()) {
      ExpectCardRests(board, card, IsTable(type) && model.IsUpShadeCardOfTotal(index));
      if (type != Foundation) {
        EXPECT_EQ(card->GetSortingGroup()->sortingOrder, index);
      }
      ++index;
    }
  }
  if (!SpiderRuleUtility::IsGameVictory(Game().GameCards)) {
    // Any copy left by a hint or a celebration would push the count above one deck.
    EXPECT_EQ(GetScene().FindAll<CommonCard>().size(), SpiderDeckSize);
  }
  EXPECT_EQ(Game().Score, GetUtility<StorageUtillity>()->LoadInt(StorageKeys::SpiderGameScore));
  EXPECT_TRUE(Table().CheckCanTouch());
}

}  // namespace vorqa::test
