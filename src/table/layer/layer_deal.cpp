/*
 * Spreads dealing over time: the opening deal, a deal from the stock, and the turning of cards.
 * DealActions and DelayClickDealCards send a command per card with its delay, and the event that
 * comes back moves the card to its pile at once and starts a flight that waits out that delay.
 * Both loops take the back card of the stock on each pass, so the event has to be handled before
 * the next pass.
 */
#include <ranges>

#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "shell/events/effect_events.h"
#include "shell/tables/audio_res.h"
#include "spider/commands/counter_commands.h"
#include "spider/commands/deal_commands.h"
#include "spider/commands/move_commands.h"
#include "spider/commands/undo_commands.h"
#include "table/cards/card_utillity.h"
#include "table/layer/spider_game_layer.h"

namespace vorqa::table {
namespace {

// The opening deal, in seconds.
constexpr float kDealStep = 0.03f;
constexpr float kDealFlight = 0.15f;
constexpr float kFanStart = kOpeningCards * kDealStep;
constexpr float kFanTime = 0.4f;
constexpr float kTurnUpStart = 1.97f;
constexpr float kTurnUpStep = 0.032f;
constexpr float kDealRest = 0.5f;
constexpr int kDealSoundEvery = 6;  // piles

// A deal from the stock.
constexpr float kStockStep = 0.02f;
constexpr float kStockFlight = 0.4f;
constexpr float kStockTurnDelay = 0.1f;  // after landing
constexpr float kStockTurnTime = 0.25f;
constexpr float kStockRespaceDelay = 0.3f;
constexpr float kStockBlock = 0.2f;  // after the last card has left
constexpr float kStockRest = 0.6f;   // after the block
constexpr float kCollectCheckDelay = 0.2f;

constexpr float kTurnTime = 0.2f;

// The collider changes at once, while the turn and its sound wait for e.openDelay.
void FlipCard(CommonCard* card, const FlipTableLowestCardEvent& e) {
  card->UpdateFaceUp(e.down2Up, kTurnTime, e.openDelay);
  card->SetColliderEnable(e.down2Up);
  if (e.playAudio)
    tween::After(card, e.openDelay, [] { AudioKit::PlaySound(AudioRes::GAME_OPEN_CARD); });
}

}  // namespace

void SpiderGameLayer::RegisterDealEvents() {
  RegisterEvent<&SpiderGameLayer::OnCreateDealCard>(this);
  RegisterEvent<&SpiderGameLayer::OnDealCard>(this);
  RegisterEvent<&SpiderGameLayer::OnOpenTableCard>(this);
  RegisterEvent<&SpiderGameLayer::OnClickDealCard>(this);
  RegisterEvent<&SpiderGameLayer::ClickDealCards>(this);
}

// Every flight and turn is set going before the first wait, spaced by delays alone. Touch stays
// blocked for 1.97 + 0.5 = 2.47 s.
Routine SpiderGameLayer::DealActions(std::string level) {
  auto block = touchBlock_.Begin();
  SendEvent(DealStatChangeEvent{.isDealing = true});
  SendEvent<HideBlurBgEvent>();
  SendCommand<CreateDealCardForOtherCommand>();
  // Read from the end, so that the card of the first character is made last: "ABC" gives C, B, A.
  for (const char character : level | std::views::reverse) {
    CommonCard* card = CardUtillity::CreateDealCard(GetCardIdByChar(character), false);
    SendCommand<SpiderCreateDealCardCommand>(Stock, card->Handle());
  }
  for (int k = 0; k < kOpeningCards; ++k) {
    CommonCard* card = Board->Pile(Stock).DownCards.back();
    SendCommand<SpiderDealCardCommand>(kTables[k % kTablePiles], card->Handle(), k * kDealStep);
  }
  SendEvent<StartDealCardEvent>();
  Board->Arrange(Stock, kFanTime, kFanStart);
  for (const auto pile : kTables) {
    // Marked as part of the deal, because OnOpenTableCard changes the score for a turn without
    // this mark.
    SendCommand<SpiderCheckOpenTableCardCommand>(pile, /*isStack=*/true,
                                                 kTurnUpStart + kTurnUpStep * int{pile});
  }

  co_await Seconds(kTurnUpStart);
  AudioKit::PlaySound(AudioRes::GAME_CLICK_DEAL);
  co_await Seconds(kDealRest);
  block.reset();
  SendEvent(DealStatChangeEvent{.isDealing = false});
  SendEvent<SpiderReSetHintEvent>();
  CheckTable();
}

void SpiderGameLayer::OnCreateDealCard(const SpiderCreateDealCardEvent& e) {
  Board->Pile(Stock).AddDownCard(e.Card.object);
  Board->Place(e.Card.object);
  // The stock fans out only once the piles have their cards.
  e.Card.object->node()->SetLocalPosition({Board->layout().Anchor(Stock), 0});
}

void SpiderGameLayer::OnDealCard(const SpiderDealCardEvent& e) {
  CommonCard* card = e.Card.object;
  // Read before the transfer and set again after FlyHome, so the card keeps its order among those
  // still waiting in the stock.
  const int orderInStock = card->GetSortingGroup()->sortingOrder;
  Board->Transfer(card, e.To, false);
  const Tween flight = Board->FlyHome(card, kDealFlight).SetDelay(e.delay).SetEase(Ease::InSine);
  card->SetSortingOrder(orderInStock);
  if (e.To % kDealSoundEvery == 0)
    flight.OnStart([] { AudioKit::PlaySound(AudioRes::GAME_OPEN_CARD); });
}

void SpiderGameLayer::OnOpenTableCard(const FlipTableLowestCardEvent& e) {
  CommonCard* card = Board->Pile(e.To).TurnCard(e.down2Up);
  if (!card) return;
  if (!e.IsStack)
    SendCommand<ChangeScoreCommand>(/*isCollect=*/false, /*isUndo=*/!e.down2Up, e.openDelay);
  FlipCard(card, e);
}

void SpiderGameLayer::ClickDealCards(const ClickDealCardsEvent&) {
  StartRoutine(DelayClickDealCards());
}

// Touch and the deal end separately. With ten cards the block goes after 10 * 0.02 + 0.2 = 0.4 s
// and the dealing after another 0.6 s. In between, CanPlayFrom still refuses the table piles, but
// not the stock.
Routine SpiderGameLayer::DelayClickDealCards() {
  auto dealing = isDealingCard_.Begin();
  auto block = touchBlock_.Begin();
  AudioKit::PlaySound(AudioRes::GAME_OPEN_CARD);
  const int count = Rules::GetDealCardsCount(Game().GameCards);
  for (const auto to : kTables | std::views::take(count)) {
    const float delay = kStockStep * int{to};
    SendCommand<SpiderClickDealCardsCommand>(to, Board->Pile(Stock).DownCards.back()->Handle(),
                                             delay);
    StartRoutine(CheckHightAdapt(to, delay + kStockRespaceDelay));
  }
  SendCommand<SpiderTryClearStockEndEmpty>();
  SendCommand<SaveOperationCommand>(Table0, Table0, count, OPERATION_TYPE_CLICK_DEAL_CARD);
  // Update acts on this only when IsQuiet holds, so not before the dealing activity has ended.
  round_.isCheckDue = true;
  StartRoutine(CheckCanCollectCards());

  co_await Seconds(count * kStockStep + kStockBlock);
  AudioKit::PlaySound(AudioRes::GAME_CLICK_DEAL);
  block.reset();
  co_await Seconds(kStockRest);
  dealing.reset();
  SendEvent<SpiderReSetHintEvent>();
}

Routine SpiderGameLayer::CheckCanCollectCards() {
  co_await TempBlockTouch(kCollectCheckDelay);
  CollectWholeRun();
}

void SpiderGameLayer::OnClickDealCard(const SpiderClickDealCardEvent& e) {
  // The cards that leave first lie on top while they wait.
  constexpr int kAboveThePiles = 100;
  CommonCard* card = e.Card.object;
  Board->Transfer(card, e.To, true);
  card->SetColliderEnable(false);
  // The pile number is copied, because the event cannot be relied on once the card lands.
  Board->FlyHome(card, kStockFlight, [this, to = e.To] { CheckCardDarkOrLight(to); })
      .SetDelay(e.delay)
      .SetEase(Ease::InOutQuart);
  // Each higher pile number lowers the order by kTablePiles. If that is 10, index 5 gives 105 on
  // pile 0 and 95 on pile 1.
  card->SetSortingOrder(Board->Pile(e.To).TotalIndexOf(card) - kTablePiles * e.To + kAboveThePiles);
  // A card with a delay of 0.04 s lands at 0.44 s, starts to turn at 0.54 s and is done at 0.79 s.
  card->UpdateFaceUp(true, kStockTurnTime, e.delay + kStockFlight + kStockTurnDelay);
}

}  // namespace vorqa::table
