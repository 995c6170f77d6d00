#pragma once

#include <optional>
#include <vector>

#include "spider/commands/spider_command.h"
#include "spider/events.h"

namespace vorqa::spider {

/// Adds a move, a collect or a deal from the stock to the undo list.
class SaveOperationCommand final : public SpiderCommand {
 public:
  SaveOperationCommand(SpiderPilesType from, SpiderPilesType to, int count, OPERATION_TYPE op,
                       bool openCard = false)
      : operation_{from, to, count, op, openCard} {}

 private:
  void HandleModelData() override;

  SpiderOperationData operation_;
};

/// Takes back the newest operation, and a collect together with the operation that led to it. A
/// record that does not fit the board empties the undo list instead.
class SpiderUndoCommand final : public SpiderCommand {
  void HandleModelData() override;
  void HandleEvent() override;
  void TakeBackMove(const SpiderOperationData& move);
  void TakeBackStockDeal(int count);
  void Announce(const SpiderOperationData& undone);

  std::optional<SpiderOperationData> undone_;
  std::vector<MoveCardsEvent> moves_;
};

/// Collects one whole run from wherever its cards lie. No undo reaches behind it.
class SpiderUseMagicWandCommand final : public SpiderCommand {
  void HandleModelData() override;
  void HandleEvent() override;

  MagicWandEvent taken_;
};

}  // namespace vorqa::spider
