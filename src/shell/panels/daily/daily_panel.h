#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "framework/core/roles.h"
#include "framework/ui/ui_panel.h"
#include "shell/panels/daily/daily_calendar.h"
#include "shell/panels/daily/daily_panel_item.h"

namespace vorqa::shell {

/// The daily calendar: a month of days to choose from and play, with a crown on each that is won.
/// It opens with a DailyPanelData.
class DailyPanel final : public UIPanel, public IController {
 public:
  void Describe(Fields& fields) override;

 private:
  using Date = DateUtils::Date;
  enum Choice { kClose, kPrevious, kNext, kPlay };

  void OnInit(const UIData& uiData) override;
  void OnClose() override;
  void OnClickBtn(int type);
  void TurnMonth(int step);
  void Play();

  /// Draws the month of a day, with that day selected.
  void ShowMonth(Date selected);
  DailyPanelItem* AddCell();
  void Select(DailyPanelItem* cell);
  void ShowPlayButton(bool isWon);
  int MonthDays() const;
  std::string MonthScore(int wonDays) const;
  float MonthShare(int wonDays) const;
  void ShowMonthBar(int wonDays);

  Routine CrownSelectedDay();

  Ref<Label> ShowDayData, AllTime, PlayText, MonthPassNum;
  Ref<Node> DayLayout;
  /// What the cells and the flying crown are copied from.
  Ref<Node> DayItem, Crown;
  /// The play button with its medal.
  Ref<Animator> SolveObj;
  Ref<Image> PlayImage;
  std::shared_ptr<Sprite> PlaySprite, ReplaySprite;
  Ref<Button> LeftArrow, RightArrow;
  Ref<Slider> SliderObj;
  /// Takes every touch while the crown is under way.
  Ref<Node> Shield;

  DailyCalendar calendar_;
  Ref<DailyPanelItem> curItem;
  /// The won days of the shown month.
  int nowMonthPassNum = 0;
  bool animationEnd = true;
  /// A deal was started from here.
  bool isPlay = false;
};

}  // namespace vorqa::shell
