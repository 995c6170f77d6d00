/*
 * Builds a month of cells from the calendar's rules, keeps one of them selected and lets that day
 * be played. Each page turn throws the cells away and draws new ones, and the selected cell then
 * serves as the source for the month's length and for the next page turn. When the panel opens
 * after a won challenge, a timed routine crowns that day, and until it ends the selection leaves
 * the play button alone. Closing without a choice after such a win asks for a new deal.
 */
#include "shell/panels/daily/daily_panel.h"

#include <fmt/format.h>

#include "engine/template/fields.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/audio_kit.h"
#include "framework/localization/localization.h"
#include "shell/events/game_events.h"
#include "shell/records/panel_data.h"
#include "shell/tables/audio_res.h"

namespace vorqa::shell {
namespace {

constexpr float kDisabledArrowAlpha = 0.2f;

// The crowning, in seconds
constexpr float kCountUp = 1;
constexpr float kCrownDelay = 0.5f;
constexpr float kCrownHover = 1;
constexpr float kCrownFlight = 0.3f;
constexpr float kCrownLanding = 0.5f;
/// Makes the flying crown as large as a cell's.
constexpr float kLandedCrownScale = 0.2f;

// A disabled arrow stays visible but faint, so the row keeps its shape at either end of the reach.
void EnableArrow(Button* arrow, bool enabled) {
  arrow->SetEnabled(enabled);
  arrow->node()->Get<Image>()->color = Color().WithAlpha(enabled ? 1 : kDisabledArrowAlpha);
}

}  // namespace

void DailyPanel::OnInit(const UIData& uiData) {
  const DailyPanelData* data = uiData.As<DailyPanelData>();
  if (!data) return;
  calendar_ = DailyCalendar(DateUtils::DateOf(GetClock().Now()), data->DataDic);
  AllTime->text = fmt::format("{}: {}", Localization::GetString("daily_num"), data->PassCount);
  // Must be set before ShowMonth, whose Select would otherwise show the replay state at once and
  // spoil the crowning.
  animationEnd = !data->IsSucceed;
  // After a win the panel opens on the completed day, which may lie in another month than today.
  ShowMonth(data->IsSucceed ? DateUtils::DateOf(data->CompleteTime) : calendar_.OpeningDay());
  if (data->IsSucceed) StartRoutine(CrownSelectedDay());
}

void DailyPanel::OnClose() {
  // The won game has left the table empty.
  const DailyPanelData* data = Data<DailyPanelData>();
  // Without data, or after a visit that followed no win, the current table is left as it is.
  if (!isPlay && data && data->IsSucceed) {
    SendEvent(NewDealGameEvent{.newDealType = SOLITAIRE_ENTRY_TYPE::NEW_DEAL});
  }
}

// The numbers follow Choice: 0 closes, 1 and 2 turn the page, 3 plays. Other numbers do nothing.
void DailyPanel::OnClickBtn(int type) {
  if (type == kClose) CloseSelf();
  if (type == kPrevious) TurnMonth(-1);
  if (type == kNext) TurnMonth(1);
  if (type == kPlay) Play();
}

void DailyPanel::TurnMonth(int step) {
  AudioKit::PlaySound(AudioRes::BTN_CLICK);
  // PageFrom returns its date by value before ShowMonth destroys the cell that it was reckoned
  // from.
  ShowMonth(calendar_.PageFrom(curItem->date(), step));
}

void DailyPanel::Play() {
  // Set before CloseSelf, since OnClose would otherwise ask for a new deal on top of the challenge
  // after a win.
  isPlay = true;
  const Date date = curItem->date();
  SendEvent(DailyChallengeEvent{DateUtils::MakeDate(date.year, date.month, date.day)});
  CloseSelf();
}

void DailyPanel::ShowMonth(Date selected) {
  DayLayout->DestroyChildren();
  ShowDayData->text = DailyCalendar::MonthTitle(selected);
  // Cells that get no SetDay only push the 1st to its weekday: a month that starts on a Wednesday
  // gets three.
  for (int blank = DailyCalendar::BlankCells(selected); blank > 0; --blank) AddCell();

  nowMonthPassNum = 0;
  const int days = DateUtils::GetMonthDays(selected.year, selected.month);
  for (Date date{selected.year, selected.month, 1}; date.day <= days; ++date.day) {
    DailyPanelItem* cell = AddCell();
    const bool isWon = calendar_.IsWon(date);
    cell->SetDay(date, isWon, calendar_.IsFuture(date));
    cell->onClick().Add([this, cell] {
      AudioKit::PlaySound(AudioRes::COMMON_SELECT);
      Select(cell);
    });
    if (isWon) ++nowMonthPassNum;
    if (date == selected) Select(cell);
  }

  // MonthDays reads the selected cell, so the bar can be drawn only once the loop has selected a
  // day of this month.
  ShowMonthBar(nowMonthPassNum);
  EnableArrow(LeftArrow, calendar_.HasMonthBefore(selected));
  EnableArrow(RightArrow, calendar_.HasMonthAfter(selected));
}

DailyPanelItem* DailyPanel::AddCell() {
  Node* cell = Clone(DayItem, DayLayout);
  cell->SetActive(true);
  return cell->Get<DailyPanelItem>();
}

void DailyPanel::Select(DailyPanelItem* cell) {
  if (curItem) curItem->SetChosen(false);
  curItem = cell;
  cell->SetChosen(true);
  // During the crowning only the highlight moves; CrownSelectedDay sets the button and starts its
  // animation itself.
  if (!animationEnd) return;
  const bool isWon = calendar_.IsWon(cell->date());
  ShowPlayButton(isWon);
  SolveObj->SetTrigger(isWon ? "end" : "idle");
}

void DailyPanel::ShowPlayButton(bool isWon) {
  PlayText->text = Localization::GetString(isWon ? "common_replay" : "common_play");
  PlayImage->sprite = isWon ? ReplaySprite : PlaySprite;
}

int DailyPanel::MonthDays() const {
  return DateUtils::GetMonthDays(curItem->date().year, curItem->date().month);
}

std::string DailyPanel::MonthScore(int wonDays) const {
  return fmt::format("{}/{}", wonDays, MonthDays());
}

float DailyPanel::MonthShare(int wonDays) const {
  return static_cast<float>(wonDays) / static_cast<float>(MonthDays());
}

void DailyPanel::ShowMonthBar(int wonDays) {
  MonthPassNum->text = MonthScore(wonDays);
  SliderObj->SetValue(MonthShare(wonDays));
}

// Expects ShowMonth to have selected the won day and counted it. The shield goes up before the
// first wait, so the selection can't be changed by touch while the crown is heading for its cell.
Routine DailyPanel::CrownSelectedDay() {
  Shield->SetActive(true);
  curItem->ShowComplete(false);
  AudioKit::PlaySound(AudioRes::DAILY_SUCCEED);
  // Steps back by the day just won, then counts up to the true number: with 12 wins in a month of
  // 30 days, the text goes from 11/30 to 12/30.
  ShowMonthBar(nowMonthPassNum - 1);
  tween::Text(MonthPassNum, MonthScore(nowMonthPassNum), kCountUp);
  tween::SliderValue(SliderObj, MonthShare(nowMonthPassNum), kCountUp);
  co_await Seconds(kCrownDelay);

  const Ref<Node> crown = Clone(Crown, node());
  crown->SetActive(true);
  co_await Seconds(kCrownHover);

  tween::Move(crown, curItem->node()->Position(), kCrownFlight);
  tween::Scale(crown, Vec3(kLandedCrownScale), kCrownFlight);
  ShowPlayButton(true);
  SolveObj->SetTrigger("start");
  // The flight takes 0.3 of these 0.5 seconds, so the crown rests on the cell for about 0.2 before
  // the cell's own crown replaces it.
  co_await Seconds(kCrownLanding);

  crown->Destroy();
  curItem->ShowComplete(true);
  Shield->SetActive(false);
  // From here on, Select updates the play button again.
  animationEnd = true;
}

void DailyPanel::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("ShowDayData", ShowDayData);
  fields("AllTime", AllTime);
  fields("PlayText", PlayText);
  fields("MonthPassNum", MonthPassNum);
  fields("DayLayout", DayLayout);
  fields("DayItem", DayItem);
  fields("Crown", Crown);
  fields("SolveObj", SolveObj);
  fields("PlayImage", PlayImage);
  fields("PlaySprite", PlaySprite);
  fields("ReplaySprite", ReplaySprite);
  fields("LeftArrow", LeftArrow);
  fields("RightArrow", RightArrow);
  fields("SliderObj", SliderObj);
  fields("Shield", Shield);
  fields.Action("OnClickBtn", this, &DailyPanel::OnClickBtn);
}

REGISTER_COMPONENT(DailyPanel);

}  // namespace vorqa::shell
