#pragma once

#include <memory>
#include <vector>

#include "spider/rules/spider_rule_utility.h"
#include "table/piles/card_board.h"

namespace vorqa::shell {
class Timer;
}

namespace vorqa::table {

/// Shows the rules' suggestions in turn: ghost cards that glide over a darkened table, or a pointer
/// on the stock. Its timers ask for the next one after an idle while, and end a shown one.
class TableHints final : public Component, IController {
 public:
  /// Takes the suggestions for the present board, and lets the idle time count again.
  void Reset();
  /// Shows the next suggestion, if there is one.
  void ShowNext();
  /// Hides what is shown and restarts the idle time.
  void OnCutHintEvent(const SpiderCutHintEvent& = {});
  /// Also stops the idle time, until the next Reset.
  void PauseHint();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void InitHintTimer();
  void InitCloseHintTimer();
  void StartHint();
  void ShowHint(const SpiderHintData& hint);
  void ShowText(const SpiderHintData& hint) const;
  void ShowGhosts(const SpiderHintData& hint);
  void ShowStockPointer();
  void ClearHintCards();
  void ClearDrawHint();

  Ref<CardBoard> Board;
  /// The dark overlay, and the parent of what shows above it.
  Ref<SpriteRenderer> HintLayer;

  std::vector<SpiderHintData> hintDataList_;
  int curHintIndex_ = 0;
  std::vector<Ref<CommonCard>> hintCards_;
  Ref<Node> drawHint_;
  std::shared_ptr<Timer> hintTimer_, closeHintTimer_;
};

}  // namespace vorqa::table
