#pragma once

#include "spider/board/pile.h"
#include "table/fwd.h"

namespace vorqa::table {

/// A component that the touch router can hand the finger to.
class ICanTouch {
 public:
  virtual void OnTouchStart() = 0;
  virtual void OnTouchMove() {}
  virtual void OnTouchEnd() {}

  bool CanTouch = true;

 protected:
  ~ICanTouch() = default;
};

/// A component that belongs to a pile, so that cards can be dropped on it.
struct IGetExtra {
  SpiderPilesType Extra = kNoPile;
};

}  // namespace vorqa::table
