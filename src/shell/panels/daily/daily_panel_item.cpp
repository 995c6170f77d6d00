/*
 * Fills a calendar cell with its day and shows it as won, open or still to come; a cell without a
 * day keeps its template's look.
 */
#include "shell/panels/daily/daily_panel_item.h"

#include "engine/draw/canvas.h"
#include "engine/template/fields.h"

namespace vorqa::shell {
namespace {

constexpr Color kFutureInk = Color::Rgb(0x723441);
constexpr float kFutureAlpha = 0.4f;

}  // namespace

void DailyPanelItem::SetDay(DateUtils::Date date, bool isWon, bool isFuture) {
  date_ = date;
  Num->text = std::to_string(date.day);
  node()->name = "btn_day" + Num->text;
  ShowComplete(isWon);
  Bg->SetActive(!isFuture);
  Btn->SetEnabled(!isFuture);
  // The dimming below is never undone here, which suits DailyPanel, as it makes new cells for each
  // month.
  if (!isFuture) return;
  Num->color = kFutureInk;
  node()->GetOrAdd<CanvasGroup>()->alpha = kFutureAlpha;
}

void DailyPanelItem::ShowComplete(bool show) {
  Complete->SetActive(show);
  // Number and crown share the cell, so exactly one of them is switched on.
  Num->node()->SetActive(!show);
}

void DailyPanelItem::Describe(Fields& fields) {
  fields("Bg", Bg);
  fields("Num", Num);
  fields("Btn", Btn);
  fields("Choose", Choose);
  fields("Complete", Complete);
}

REGISTER_COMPONENT(DailyPanelItem);

}  // namespace vorqa::shell
