#pragma once

#include "spider/board/pile.h"

namespace vorqa::spider {

enum OPERATION_TYPE : int {
  OPERATION_TYPE_CLICK_DEAL_CARD = 1,
  OPERATION_TYPE_MOVE_CARD = 2,
  OPERATION_TYPE_UNDO = 3,  ///< Only in reports.
};

/// What made cards move.
enum MOVE_CARDS_TYPE : int {
  MOVE_CARDS_TYPE_CLICK = 1,
  MOVE_CARDS_TYPE_UNDO = 2,
  MOVE_CARDS_TYPE_COLLECT = 3,
  MOVE_CARDS_TYPE_DRAG = 4,
};

/// One undo record: a move, a collect (a move to the foundation) or a deal from the stock, whose
/// piles are both Table0.
struct SpiderOperationData {
  SpiderPilesType from = Table0;
  SpiderPilesType to = Table0;
  int count = 0;
  OPERATION_TYPE op = OPERATION_TYPE_MOVE_CARD;
  bool openCard = false;  ///< It uncovered a face-down card, which was then turned up.
  int topCardId = 0;      ///< Part of the stored form; always 0.
  JSON_RECORD(from, to, count, op, openCard, topCardId);

  bool operator==(const SpiderOperationData&) const = default;
};

}  // namespace vorqa::spider
