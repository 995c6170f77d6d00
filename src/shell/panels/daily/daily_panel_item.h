#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "framework/util/time_utils.h"

namespace vorqa::shell {

/// A cell of the daily calendar. It is blank until it is given a day.
class DailyPanelItem final : public Component {
 public:
  void SetDay(DateUtils::Date date, bool isWon, bool isFuture);
  /// Shows the crown in place of the number, or the number again.
  void ShowComplete(bool show);
  void SetChosen(bool chosen) { Choose->SetActive(chosen); }

  DateUtils::Date date() const { return date_; }
  Signal<>& onClick() const { return Btn->onClick; }

  void Describe(Fields& fields) override;

 private:
  Ref<Node> Bg, Choose, Complete;
  Ref<Label> Num;
  Ref<Button> Btn;
  DateUtils::Date date_{};
};

}  // namespace vorqa::shell
