/*
 * Turns taps and finished moves into changes of the piles. A tap picks a target and hands over to
 * the move command, which checks the rules again, changes the piles, records the move for undo and
 * sends the event that shows it. Collecting and turning cards up follow the same order: test,
 * change, save, then tell the table.
 */
#include "spider/commands/move_commands.h"

#include "spider/commands/counter_commands.h"
#include "spider/commands/undo_commands.h"

namespace vorqa::spider {

void ClickCardCommand::HandleModelData() {
  if (IsTable(from_)) target_ = Rules::ClickCardToMoveHint(Piles(), from_, card_.id, blockPile_);
}

void ClickCardCommand::HandleEvent() {
  // A tap on the foundation matches no branch and does nothing.
  if (from_ == Stock) {
    SendCommand<ChangeMoveStepCommand>();
    SendEvent<ClickDealCardsEvent>();
  } else if (target_) {
    SendCommand<MoveCardsCommand>(from_, *target_, card_, moveCount_, MOVE_CARDS_TYPE_CLICK);
  } else if (from_ != Foundation) {
    SendEvent(CardsShakeEvent{from_, card_, index_});
  }
}

void MoveCardsCommand::HandleModelData() {
  canMove_ = Rules::CanMoveCards(Piles(), move_.Form, move_.To, topCardId_, move_.Count);
  if (canMove_) {
    Rules::MoveCardsOperation(Piles(), move_.Form, move_.To, move_.Count);
    // CanFlipTopCard is asked after the cards have left, since only then can the source pile's
    // last face-down card be uncovered; the answer is stored with the move.
    SendCommand<SaveOperationCommand>(move_.Form, move_.To, move_.Count, OPERATION_TYPE_MOVE_CARD,
                                      Rules::CanFlipTopCard(Piles(), move_.Form));
  }
  Game().SaveGameCardsData();
}

void MoveCardsCommand::HandleEvent() {
  // A refused move is not counted and does not reset the hint.
  if (!canMove_) return SendEvent<ResetMoveCardsEvent>();
  SendCommand<ChangeMoveStepCommand>();
  SendEvent(move_);
  SendEvent<SpiderReSetHintEvent>();
}

void CheckCollectCardsCommand::HandleModelData() {
  canCollect_ = Rules::CanCollectThisPile(Piles(), table_);
  if (canCollect_) Rules::CollectThisPileOperation(Piles(), table_);
  // Without canUndo_ the run is still collected, but no undo entry is made.
  if (canCollect_ && canUndo_) {
    SendCommand<SaveOperationCommand>(table_, Foundation, RankSize, OPERATION_TYPE_MOVE_CARD,
                                      Rules::CanFlipTopCard(Piles(), table_));
  }
  Game().SaveGameCardsData();
}

void CheckCollectCardsCommand::HandleEvent() {
  if (canCollect_) SendEvent(MoveCardsEvent{table_, Foundation, RankSize, MOVE_CARDS_TYPE_COLLECT});
}

void SpiderCheckOpenTableCardCommand::HandleModelData() {
  needOpen_ = IsTable(flip_.To) && Rules::CanFlipTopCard(Piles(), flip_.To);
  if (!needOpen_) return;
  Rules::FlipCardOperation(Piles(), flip_.To, true);
  Game().SaveGameCardsData();
}

void SpiderCheckOpenTableCardCommand::HandleEvent() {
  if (needOpen_) SendEvent(flip_);
}

void CheckCardLightOrDarkCommand::HandleEvent() {
  // Foundation cards are light whatever their index, so the pile is not asked.
  const bool isLight =
      table_ == Foundation || PileOf(Piles(), table_).IsTotaleIndexCardLight(index_);
  SendEvent(CardCheckLightOrDarkEvent{card_, isLight});
}

}  // namespace vorqa::spider
