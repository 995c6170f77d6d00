/*
 * Shows one suggested move or deal at a time and takes it away again, paced by two timers. Reset
 * fetches the suggestions and starts the idle timer, which asks for the next one through
 * SpiderNextHintEvent. ShowNext shows the entry at curHintIndex_ and starts the close timer, whose
 * SpiderCutHintEvent comes back to OnCutHintEvent, where everything on show is cleared.
 */
#include "table/hints/table_hints.h"

#include <fmt/format.h>

#include <utility>

#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "framework/localization/localization.h"
#include "framework/resources/res_load.h"
#include "framework/ui/ui_kit.h"
#include "shell/records/tip_data.h"
#include "shell/tables/panel_res.h"
#include "shell/timers/timer_mgr.h"
#include "spider/model/spider_game_model.h"
#include "spider/spider_const.h"
#include "table/cards/card_utillity.h"

namespace vorqa::table {
namespace {

constexpr char kPointerTemplate[] = "common/prefab/prefab_draw_hint.prefab";
constexpr float kOverlayAlpha = 0.47f;
constexpr float kOverlayFadeTime = 0.3f;
// 2^63 seconds, so in practice the text panel does not time out by itself; OnCutHintEvent closes
// it.
constexpr float kUntilItIsCut = 0x1p63f;  // seconds

}  // namespace

REGISTER_COMPONENT(TableHints);

void TableHints::Describe(Fields& fields) {
  fields("Board", Board);
  fields("HintLayer", HintLayer);
}

void TableHints::Awake() {
  RegisterEvent<&TableHints::OnCutHintEvent>(this);
  InitHintTimer();
  InitCloseHintTimer();
}

void TableHints::InitHintTimer() {
  hintTimer_ = std::make_shared<Timer>();
  hintTimer_->UpdateAction.Add(this, [this] {
    if (hintTimer_->GetDurationTime() < SpiderConst::AUTO_HINT_CD) return;
    // Back to zero, so that the next request comes a full AUTO_HINT_CD later and not on the next
    // update.
    hintTimer_->SetDurationTime(0);
    SendEvent<SpiderNextHintEvent>();
  });
  TimerMgr::Instance().RegisterTimer(TimerType::SpiderHintTimer, hintTimer_);
}

void TableHints::InitCloseHintTimer() {
  closeHintTimer_ = std::make_shared<Timer>();
  closeHintTimer_->UpdateAction.Add(this, [this] {
    if (closeHintTimer_->GetDurationTime() == SpiderConst::HINT_LAST_TIME)
      SendEvent<SpiderCutHintEvent>();
  });
  TimerMgr::Instance().RegisterTimer(TimerType::SpiderCloseHintTimer, closeHintTimer_);
}

void TableHints::Reset() {
  OnCutHintEvent();
  hintDataList_ = SpiderRuleUtility::MultiStepHint(GetModel<SpiderGameModel>()->GameCards);
  // The old index could lie past the end of the new list.
  curHintIndex_ = 0;
  StartHint();
}

void TableHints::StartHint() {
  if (!hintTimer_->IsTimerRunning()) TimerMgr::Instance().StartTimer(TimerType::SpiderHintTimer);
}

void TableHints::PauseHint() {
  OnCutHintEvent();
  TimerMgr::Instance().PauseTimer(TimerType::SpiderHintTimer);
}

void TableHints::OnCutHintEvent(const SpiderCutHintEvent&) {
  if (UIPanel* tip = UIKit::GetPanel(PanelRes::GAME_HINT_MENU)) UIKit::ClosePanel(tip);
  ClearHintCards();
  ClearDrawHint();
  HintLayer->node()->SetActive(false);
  hintTimer_->SetDurationTime(0);
  TimerMgr::Instance().StopTimer(TimerType::SpiderCloseHintTimer);
}

void TableHints::ClearHintCards() {
  // The list is emptied before the first ghost goes back, so it never holds a recycled card.
  for (CommonCard* ghost : std::exchange(hintCards_, {}))
    SafeObjectPool<CommonCard>::Instance().Recycle(ghost);
}

void TableHints::ClearDrawHint() {
  // The field is not cleared here, so this relies on a Ref to a destroyed node testing false.
  if (drawHint_) drawHint_->Destroy();
}

void TableHints::ShowNext() {
  if (hintDataList_.empty()) return;
  // Shown before the index moves on, because ShowText prints curHintIndex_ + 1. With three
  // suggestions the index runs 0, 1, 2, 0.
  ShowHint(hintDataList_[curHintIndex_]);
  curHintIndex_ = (curHintIndex_ + 1) % hintDataList_.size();
}

void TableHints::ShowHint(const SpiderHintData& hint) {
  ClearHintCards();
  ClearDrawHint();
  hintTimer_->SetDurationTime(0);
  // A hint that replaces one still on show gets its full time.
  closeHintTimer_->SetDurationTime(0);
  TimerMgr::Instance().StartTimer(TimerType::SpiderCloseHintTimer);

  ShowText(hint);
  HintLayer->node()->SetActive(true);
  HintLayer->color.a = 0;
  tween::Fade(HintLayer, kOverlayAlpha, kOverlayFadeTime);
  hint.Type == SpiderHintType::Move ? ShowGhosts(hint) : ShowStockPointer();
}

void TableHints::ShowText(const SpiderHintData& hint) const {
  // The total leaves out deals while the index counts the whole list, so the numbers fit as long
  // as moves come first: two moves and a deal read 1/2, 2/2 and then the deal text.
  const auto moves = std::ranges::count(hintDataList_, SpiderHintType::Move, &SpiderHintData::Type);
  const std::string text = hint.Type == SpiderHintType::Move
                               ? fmt::format("{}: {}/{}", Localization::GetString("spider_move"),
                                             curHintIndex_ + 1, moves)
                               : Localization::GetString("spider_deal_another");
  UIKit::OpenPanel(PanelRes::GAME_HINT_MENU,
                   {.level = UILevel::AnimationUnder,
                    .openAction = PanelOpenAction::Fade,
                    .uiData = GameHintTipData{.Text = text, .ShowTime = kUntilItIsCut},
                    .isReport = false,
                    .openAudio = false,
                    .closeAudio = false});
}

void TableHints::ShowGhosts(const SpiderHintData& hint) {
  // The first free place on the target pile: with 5 cards there, two ghosts glide to places 5 and
  // 6.
  int index = Board->Pile(hint.To).GetTotalSize();
  for (const CommonCard* card : Board->Pile(hint.From).LastUpCards(hint.Count)) {
    CommonCard* ghost = CardUtillity::CreateDealCard(card->GetCardData(), true);
    // Ghosts are only for show and must not catch touches.
    ghost->SetColliderEnable(false);
    ghost->node()->SetParent(HintLayer->node(), Keep::Local);
    ghost->node()->SetLocalPosition(Board->PlaceOf(card));
    hintCards_.push_back(ghost);
    // Taken after the push, so the orders run 1, 2, 3 and each ghost lies above the one before.
    ghost->SetSortingOrder(hintCards_.size());
    tween::LocalMove(ghost->node(), Board->GetTargetPos(hint.To, index++),
                     SpiderConst::HINT_CARD_MOVE_TIME);
  }
}

void TableHints::ShowStockPointer() {
  drawHint_ = ResLoad::Instance().Instantiate(kPointerTemplate, HintLayer->node());
  drawHint_->SetLocalPosition(Board->GetTargetPos(Stock, Board->Pile(Stock).GetTotalSize() - 1));
}

}  // namespace vorqa::table
