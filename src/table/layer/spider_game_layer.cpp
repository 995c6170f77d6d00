#include "table/layer/spider_game_layer.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/template/fields.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "framework/core/object_pool.h"
#include "framework/resources/res_load.h"
#include "shell/events/effect_events.h"
#include "shell/tables/panel_res.h"
#include "spider/commands/check_commands.h"
#include "spider/commands/counter_commands.h"
#include "table/touch/costom_touch.h"

namespace vorqa::table {
namespace {

constexpr float kBlurFadeTime = 1;
constexpr int kCardsMadeAheadPerFrame = 4;

}  // namespace

REGISTER_COMPONENT(SpiderGameLayer);

void SpiderGameLayer::Describe(Fields& fields) {
  fields("GameCamera", GameCamera);
  fields("Board", Board);
  fields("Drag", Drag);
  fields("Hints", Hints);
}

void SpiderGameLayer::Awake() {
  Game().curGameLayer = this;
  RegisterStartEvents();
  RegisterDealEvents();
  RegisterMoveEvents();
  RegisterCollectEvents();
  RegisterEndEvents();
  RegisterSettingEvents();
  RegisterEvent<&SpiderGameLayer::OnDelayChangeScoreEvent>(this);
  InitFlyAd();
  StartRoutine(MakeCardsAhead());
}

// Making a card from its template costs about 30 µs here, so the first deal, which takes all of
// them in one frame, finds them made during the start-up's last frames instead.
Routine SpiderGameLayer::MakeCardsAhead() {
  auto& cards = SafeObjectPool<CommonCard>::Instance();
  // Until the first game has its cards, which it takes from the pool.
  while (!Board->HasPiles() || Board->AllCards().empty()) {
    for (int made = 0; made < kCardsMadeAheadPerFrame; ++made) {
      if (!cards.FillTowards(SpiderDeckSize)) co_return;
    }
    co_await NextFrame();
  }
}

void SpiderGameLayer::InitFlyAd() {
  // The bee keeps itself out of sight until its turn.
  const auto bee = ResLoad::Instance().GetAssetCache<Template>(shell::PanelRes::GAME_FLY_AD);
  if (bee) bee->Instantiate(node());
}

void SpiderGameLayer::RegisterSettingEvents() {
  RegisterEvent<&SpiderGameLayer::OnSetLeftHand>(this);
  RegisterEvent<&SpiderGameLayer::UpdateCardsBack>(this);
  RegisterEvent<&SpiderGameLayer::OnChangePushMapPhotoCardBackEvent>(this);
}

void SpiderGameLayer::OnSetLeftHand(const SetLeftHandEvent& e) { leftHand_ = e.LeftHand; }

void SpiderGameLayer::UpdateCardsBack(const CardBackFaceUpdate& e) {
  for (CommonCard* card : Board->AllCards()) card->UpdateView(e.cbId, e.cfId);
}

void SpiderGameLayer::OnChangePushMapPhotoCardBackEvent(const ChangePushMapPhotoCardBackEvent&) {
  for (CommonCard* card : Board->AllCards()) card->RefreshCardBack();
}

void SpiderGameLayer::Update() {
  // As with a touch, a dialog over the table keeps the key from changing a game that it hides.
  if (Service<Input>().WasReleased(Key::Z) && CostomTouch::IsCanTouch()) SendEvent<GameUndoEvent>();
  if (IsWon()) return;
  if (round_.isCheckDue && IsQuiet() && !CollectWholeRun()) CheckTable();
  if (leftHand_ != Board->layout().IsLeftHand() && IsQuiet()) Board->InitPos(leftHand_);
  // Dialogs pause the clock, and it runs again however the player has left them.
  if (CostomTouch::IsCanTouch()) SendCommand<ContinueCorePlayTimerCommand>();
}

bool SpiderGameLayer::IsQuiet() const {
  return !touchBlock_ && !isDealingCard_ && !collects_ && !Board->HasFlights();
}

bool SpiderGameLayer::IsSettled() const {
  if (Board->AllCards().empty() || !IsQuiet() || round_.scoreShown != round_.scoresIssued)
    return false;
  // The cards of a won game belong to its celebration.
  return IsWon() || !(round_.isCheckDue || wandRequest_ || isAutoCollection_ || !Board->IsStill());
}

/// Looks for a dead end and offers automatic collection, or puts that off while the board is about
/// to change by itself.
void SpiderGameLayer::CheckTable() {
  round_.isCheckDue = isDealingCard_ || wandRequest_ || PileWithWholeRun() != kNoPile;
  if (round_.isCheckDue || isAutoCollection_) return;
  SendCommand<CheckIsLoseCommand>();
  SendCommand<CheckCanAutoCollect>();
}

void SpiderGameLayer::StartCorePlayTimer() {
  if (!std::exchange(round_.alreadyStart, true)) SendCommand<StartCorePlayTimerCommand>();
}

void SpiderGameLayer::FirstClick() {
  if (!std::exchange(round_.isFirstClickOrDrag, true)) TryShowBlurBg();
}

/// A journey's photo shows sharp until the player begins.
void SpiderGameLayer::TryShowBlurBg() {
  if (!Game().IsPushMapLevel()) return;
  SendEvent<SetBlurEvent>();
  tween::Value(this, 0, 1, kBlurFadeTime,
               [](float alpha) { SendEvent(AdjustBlurByAlphaEvent{alpha}); });
}

void SpiderGameLayer::OnDelayChangeScoreEvent(const DelayChangeScoreEvent& e) {
  StartRoutine(ShowScoreLater(e, ++round_.scoresIssued));
}

Routine SpiderGameLayer::ShowScoreLater(DelayChangeScoreEvent e, int serial) {
  if (e.delay > 0) co_await Seconds(e.delay);
  if (serial < round_.scoreShown) co_return;
  round_.scoreShown = serial;
  SendCommand<OnlyChangeScore>(e.score);
}

Routine SpiderGameLayer::TempBlockTouch(float seconds) {
  const auto block = touchBlock_.Begin();
  co_await Seconds(seconds);
}

}  // namespace vorqa::table
