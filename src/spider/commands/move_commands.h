#pragma once

#include <optional>

#include "spider/commands/spider_command.h"
#include "spider/events.h"

namespace vorqa::spider {

/// A tap: on the stock it asks for a deal; on a table card it moves that card and those on it to
/// the best pile, or shakes them.
class ClickCardCommand final : public SpiderCommand {
 public:
  /// `index` counts the pile's face-up cards; `blockPile` is still being collected and takes none.
  ClickCardCommand(SpiderPilesType from, int index, CardHandle card, int moveCount,
                   SpiderPilesType blockPile = kNoPile)
      : from_(from), index_(index), card_(card), moveCount_(moveCount), blockPile_(blockPile) {}

 private:
  void HandleModelData() override;
  void HandleEvent() override;

  SpiderPilesType from_;
  int index_;
  CardHandle card_;
  int moveCount_;
  SpiderPilesType blockPile_;
  std::optional<SpiderPilesType> target_;
};

/// Moves a pile's last `count` cards, headed by `topCard`, if the rules allow it.
class MoveCardsCommand final : public SpiderCommand {
 public:
  MoveCardsCommand(SpiderPilesType from, SpiderPilesType to, CardHandle topCard, int count,
                   MOVE_CARDS_TYPE moveType)
      : move_{from, to, count, moveType}, topCardId_(topCard.id) {}

 private:
  void HandleModelData() override;
  void HandleEvent() override;

  MoveCardsEvent move_;
  int topCardId_;
  bool canMove_ = false;
};

/// Sends a pile's run to the foundation when it reaches from King to Ace.
class CheckCollectCardsCommand final : public SpiderCommand {
 public:
  explicit CheckCollectCardsCommand(SpiderPilesType table, bool canUndo = true)
      : table_(table), canUndo_(canUndo) {}

 private:
  void HandleModelData() override;
  void HandleEvent() override;

  SpiderPilesType table_;
  bool canUndo_;
  bool canCollect_ = false;
};

/// Turns up a pile's last face-down card once nothing covers it.
class SpiderCheckOpenTableCardCommand final : public SpiderCommand {
 public:
  explicit SpiderCheckOpenTableCardCommand(SpiderPilesType to, bool isStack = false,
                                           float openDelay = 0, bool playAudio = false)
      : flip_{to, isStack, true, openDelay, playAudio} {}

 private:
  void HandleModelData() override;
  void HandleEvent() override;

  FlipTableLowestCardEvent flip_;
  bool needOpen_ = false;
};

/// Tells the table whether the card at a whole-pile index is movable.
class CheckCardLightOrDarkCommand final : public SpiderCommand {
 public:
  CheckCardLightOrDarkCommand(SpiderPilesType table, int index, CardHandle card)
      : table_(table), index_(index), card_(card) {}

 private:
  void HandleEvent() override;

  SpiderPilesType table_;
  int index_;
  CardHandle card_;
};

}  // namespace vorqa::spider
