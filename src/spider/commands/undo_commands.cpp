/*
 * Keeps the undo list in step with the piles as operations are recorded, taken back or overtaken
 * by the wand. HandleModelData changes the piles and saved state and leaves its result in members;
 * HandleEvent tells the table from those members, so they stay empty after an early return.
 */
#include "spider/commands/undo_commands.h"

#include <ranges>

#include "engine/core/log.h"
#include "spider/commands/counter_commands.h"
#include "spider/commands/report_commands.h"

namespace vorqa::spider {

void SaveOperationCommand::HandleModelData() {
  // A run that the wand brought together has no move to go back with, and would lie there whole.
  if (operation_.to == Foundation && Game().opList.empty()) return;
  if (Levels().IsOnFirstFixedLevel() && operation_.to != Foundation) {
    SendCommand<ReportPlayerOpCommand>(operation_.op, operation_.from, operation_.to,
                                       operation_.count);
  }
  Game().AddOp(operation_);
}

void SpiderUndoCommand::HandleModelData() {
  if (Game().opList.empty()) return;
  // A copy, because PopOp below destroys the list's last element while the record is still needed
  // for the events.
  const SpiderOperationData newest = Game().opList.back();
  // Checked before the first change, so a record that fails leaves the piles as they are.
  if (!Rules::CanUndo(Piles(), newest)) {
    LogWarning("The undo list does not fit the table and is dropped");
    return Game().ClearOperationList();
  }
  if (newest.op == OPERATION_TYPE_MOVE_CARD) {
    TakeBackMove(newest);
  } else {
    TakeBackStockDeal(newest.count);
  }
  Game().SaveGameCardsData();
  Game().PopOp();
  Levels().AddUndo();
  undone_ = newest;
}

void SpiderUndoCommand::TakeBackMove(const SpiderOperationData& move) {
  Rules::MoveCardsOperation(Piles(), move.to, move.from, move.count);
  if (move.openCard) Rules::FlipCardOperation(Piles(), move.from, false);
  moves_.push_back({move.to, move.from, move.count, MOVE_CARDS_TYPE_UNDO});
}

void SpiderUndoCommand::TakeBackStockDeal(int count) {
  for (const auto type : kTables | std::views::reverse) {
    // For a deal of 4, the piles with values below 4 get a move event; the others are passed on
    // with false and get none.
    const bool wasDealtTo = type < count;
    Rules::UndoClickDealCardsOperation(Piles(), type, wasDealtTo);
    if (wasDealtTo) moves_.push_back({type, Stock, 1, MOVE_CARDS_TYPE_UNDO});
  }
}

void SpiderUndoCommand::HandleEvent() {
  if (undone_) Announce(*undone_);
  SendEvent<SpiderReSetHintEvent>();
}

void SpiderUndoCommand::Announce(const SpiderOperationData& undone) {
  const bool wasMove = undone.op == OPERATION_TYPE_MOVE_CARD;
  const bool wasCollect = wasMove && undone.to == Foundation;
  if (wasMove && undone.openCard) SendEvent(FlipTableLowestCardEvent{.To = undone.from});
  if (Levels().IsOnFirstFixedLevel() && !wasCollect) {
    SendCommand<ReportPlayerOpCommand>(OPERATION_TYPE_UNDO, undone.to, undone.from,
                                       wasMove ? undone.count : 0);
  }
  for (const MoveCardsEvent& move : moves_) SendEvent(move);
  // With a move and then its collect in the list, this command removed the collect and the nested
  // one removes the move. The chain ends, since each nested command takes a record away or finds
  // none.
  if (wasCollect) {
    SendCommand<ChangeScoreCommand>(/*isCollect=*/true, /*isUndo=*/true);
    SendCommand<SpiderUndoCommand>();
  }
}

void SpiderUseMagicWandCommand::HandleModelData() {
  const auto places = Rules::UseMagicWand(Piles());
  if (places.empty()) return;
  // Noted before the cards leave, since the indices and the stock's empty slots belong to the
  // piles as they were.
  for (const auto [pile, index] : places) {
    taken_.magicWandData[pile].push_back(
        pile == Stock ? Rules::GetStockIgnoreEmptyIndex(Piles(), index) : index);
  }
  Rules::DeleteCardsAndMoveToFoundationOperation(Piles(), places);
  Game().SaveGameCardsData();
  // Older records count cards in piles that the wand has just changed.
  Game().ClearOperationList();
  SendCommand<ChangeMoveStepCommand>();
  Levels().AddWand();
}

void SpiderUseMagicWandCommand::HandleEvent() {
  if (taken_.magicWandData.empty()) return LogError("Use Magic Wand Error!!!");
  SendEvent(taken_);
}

}  // namespace vorqa::spider
