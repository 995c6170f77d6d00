/*
 * Moves whole runs to the foundation, whether they were found on a pile, drawn out by the magic
 * wand or brought together by auto collection. The rules judge the model's cards and commands act
 * on the game, while the routines here move the cards on the Board, with showTime keeping score,
 * flips and victory in step with the flight. Scopes such as collects_ and touchBlock_ are held by
 * the routines and mark the table as busy meanwhile. Both kinds of collect look for a further
 * whole run, since one can follow from another.
 */
#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "shell/tables/audio_res.h"
#include "spider/commands/check_commands.h"
#include "spider/commands/counter_commands.h"
#include "spider/commands/move_commands.h"
#include "spider/commands/undo_commands.h"
#include "table/effects/table_effects.h"
#include "table/layer/spider_game_layer.h"
#include "table/piles/collect_flights.h"

namespace vorqa::table {
namespace {

using SpiderConst::COMMON_CARD_MOVE_TIME;

// Seconds.
constexpr float kCollectDelay = 0.2f;  // for the last card to arrive
constexpr float kCollectRespaceDelay = 0.1f;
constexpr float kWandSpreadStart = 1.4f;
constexpr float kWandSpreadStep = 0.1f;
// With 13 cards the last one starts at 1.4 + 12 * 0.1 = 2.6 s, which leaves 0.6 s for its slide
// before the collect begins.
constexpr float kWandCollectStart = 3.2f;
constexpr float kAutoMoveTime = 0.3f;

}  // namespace

void SpiderGameLayer::RegisterCollectEvents() {
  RegisterEvent<&SpiderGameLayer::OnUseMagicWand>(this);
  RegisterEvent<&SpiderGameLayer::OnMagicWand>(this);
  RegisterEvent<&SpiderGameLayer::OnShowAutoCollect>(this);
  RegisterEvent<&SpiderGameLayer::OnAutoCollection>(this);
}

SpiderPilesType SpiderGameLayer::PileWithWholeRun() {
  const auto found = std::ranges::find_if(
      kTables, [](auto pile) { return Rules::CanCollectThisPile(Game().GameCards, pile); });
  return found == kTables.end() ? kNoPile : *found;
}

/// Collects the first whole run that lies on a pile; false when there is none.
bool SpiderGameLayer::CollectWholeRun(bool canUndo) {
  const SpiderPilesType pile = PileWithWholeRun();
  if (pile == kNoPile) return false;
  const auto& held = Drag->dragGroup();
  // The run is later read from the pile's cards on the Board, so cards held from that pile go back
  // first.
  if (!held.empty() && held.front()->Extra == pile) Drag->RecoverDragCard();
  round_.isCheckDue = true;
  // Has to take the run out of the model before it returns: the loop in DoMagicCollectCardAni
  // calls again at once and would find the same pile for ever.
  SendCommand<CheckCollectCardsCommand>(pile, canUndo);
  SendEvent<SpiderReSetHintEvent>();
  return true;
}

/// The cards stay where they are, out of their piles' hands, until they fly.
void SpiderGameLayer::SendToFoundation(const std::vector<CommonCard*>& run) {
  for (CommonCard* card : run) {
    Board->Transfer(card, Foundation, true);
    card->inFlight = true;
    card->SetColliderEnable(false);
  }
}

Routine SpiderGameLayer::DoCollectCardMove(SpiderPilesType from) {
  const auto collect = collects_.Begin();
  auto fromIsBusy = Board->Pile(from).isCollecting.Begin();
  // Kept in a vector of its own, because SendToFoundation takes these cards out of the pile.
  const std::vector<CommonCard*> run = Board->Pile(from).LastUpCards(RankSize);
  SendToFoundation(run);

  // Drawn once, as both the times below and the flight depend on it.
  const CARD_COLLECT_ANI_TYPE type = RandomCollectType();
  const float showTime = SCALE_ANI_TIME + CollectTime(type);
  SendCommand<ChangeScoreCommand>(/*isCollect=*/true, /*isUndo=*/false,
                                  COMMON_CARD_MOVE_TIME + showTime);
  SendCommand<SpiderCheckOpenTableCardCommand>(from, /*isStack=*/false, showTime,
                                               /*playAudio=*/true);
  SendCommand<CheckIsVictoryCommand>(COMMON_CARD_MOVE_TIME + showTime);

  const RoutineHandle flight = StartRoutine(FlyToFoundation(Board, run, type, kCollectDelay));
  co_await Seconds(kCollectDelay + showTime);
  // The pile is released once the show time is over, while `collect` lasts until the flight has
  // ended.
  fromIsBusy.reset();
  CheckCardDarkOrLight(from);
  StartRoutine(CheckHightAdapt(from, kCollectRespaceDelay));
  CollectWholeRun();
  co_await flight;
}

void SpiderGameLayer::OnUseMagicWand(const UseMagicWandEvent&) { StartRoutine(UseMagicWand()); }

/// A granted wand is never lost: it waits until the table can show it.
Routine SpiderGameLayer::UseMagicWand() {
  auto request = wandRequest_.Begin();
  co_await Until([this] { return IsQuiet(); });
  request.reset();
  // Tested after the wait, during which the game may have been won or auto collection begun.
  if (IsWon() || isAutoCollection_) co_return;
  FirstClick();
  SendCommand<SpiderUseMagicWandCommand>();
}

void SpiderGameLayer::OnMagicWand(const MagicWandEvent& e) {
  StartCorePlayTimer();
  Hints->OnCutHintEvent();
  std::vector<CommonCard*> run;
  // The indices count places in piles that are still whole on the Board, so all cards are looked
  // up before one is transferred.
  for (const auto& [pile, indices] : e.magicWandData) {
    const std::vector<CommonCard*> cards = Board->Pile(pile).Cards();
    for (const int index : indices) run.push_back(cards.at(index));
  }
  std::ranges::sort(run, std::greater{},
                    [](const CommonCard* card) { return GetCardValue(card->GetCardId()); });
  ShowMagicWand(run.front()->node()->Position());
  // Must come before the transfer, as it reads each card's pile from Extra and measures the
  // smallest pile.
  SpreadWandRun(run);
  SendToFoundation(run);
  StartRoutine(DoMagicCollectCardAni(run));
}

SpiderPilesType SpiderGameLayer::getTotalCountMinTabel() const {
  // Equal sizes give the first in the order of kTables: of 6, 4 and 4 cards, the second pile.
  return std::ranges::min(kTables, {},
                          [this](auto pile) { return Board->Pile(pile).GetTotalSize(); });
}

/// Draws the cards out of their piles, one by one, into a fan below the smallest pile.
void SpiderGameLayer::SpreadWandRun(const std::vector<CommonCard*>& run) {
  const SpiderCardsContainer& below = Board->Pile(getTotalCountMinTabel());
  for (int k = 0; k < std::ssize(run); ++k) {
    CommonCard* card = run[k];
    const Vec2 slot = Board->layout().WandPos(below.PilesType, below.GetTotalSize(),
                                              below.GetDownCount(), below.spacing, k);
    tween::LocalMove(card->node(), {slot, 0}, 2 * COMMON_CARD_MOVE_TIME)
        .SetDelay(kWandSpreadStart + k * kWandSpreadStep)
        .OnStart([this, card, k, from = card->Extra] {
          if (k % 2 == 0) AudioKit::PlaySound(AudioRes::GAME_OPEN_CARD);
          card->UpdateFaceUp(true);
          card->SetCardMaskVisible(false);
          card->SetSortingOrder(k);
          Board->Raise(card);
          // `from` was captured when the tween was made, since the card is already the
          // foundation's by the time it starts to slide.
          CheckCardDarkOrLight(from);
        });
  }
}

// `run` is taken by value because the routine outlives the caller's vector.
Routine SpiderGameLayer::DoMagicCollectCardAni(std::vector<CommonCard*> run) {
  const auto block = touchBlock_.Begin();
  const auto collect = collects_.Begin();
  round_.isCheckDue = true;
  AudioKit::PlaySound(AudioRes::MAGIC_WAND);
  const CARD_COLLECT_ANI_TYPE type = RandomCollectType();
  const float showTime = kWandCollectStart + SCALE_ANI_TIME + AceFlightTime(type);
  // Several piles may have a card to flip; only the first command asks for the sound.
  bool playAudio = true;
  for (const auto pile : kTables) {
    if (!Rules::CanFlipTopCard(Game().GameCards, pile)) continue;
    SendCommand<SpiderCheckOpenTableCardCommand>(pile, /*isStack=*/false, showTime, playAudio);
    playAudio = false;
  }
  SendCommand<ChangeScoreCommand>(/*isCollect=*/true, /*isUndo=*/false,
                                  showTime + COMMON_CARD_MOVE_TIME);
  SendCommand<CheckIsVictoryCommand>(showTime + COMMON_CARD_MOVE_TIME);

  const RoutineHandle flight = StartRoutine(FlyToFoundation(Board, run, type, kWandCollectStart));
  co_await Seconds(showTime);
  for (const auto pile : kTables) Board->Arrange(pile, COMMON_CARD_MOVE_TIME);
  Board->Arrange(Stock, COMMON_CARD_MOVE_TIME);
  // The shading is judged once the piles have closed up.
  co_await Seconds(COMMON_CARD_MOVE_TIME);
  for (const auto pile : kTables) CheckCardDarkOrLight(pile);
  co_await flight;

  // Closing up can join whole runs. They go before input returns, as no undo reaches past the wand.
  while (CollectWholeRun(/*canUndo=*/false)) {
  }
  SendEvent<SpiderReSetHintEvent>();
}

void SpiderGameLayer::OnShowAutoCollect(const ShowAutoCollectEvent&) {
  FirstClick();
  Hints->PauseHint();
}

void SpiderGameLayer::OnAutoCollection(const AutoCollectionEvent&) {
  if (!CheckCanTouch() || IsWon()) return;
  // Taken before the routine starts, so its own taps are not in this figure.
  Game().ValidMovesFinal.SetValue(Game().ValidMoves);
  SendEvent<HideAutoCollectEvent>();
  Hints->PauseHint();
  Drag->RecoverDragCard();
  autoCollection_ = StartRoutine(AutoCollection());
}

/// Taps the runs together or, when a move since the offer has spoilt that, takes them all with the
/// wand. The victory stops it.
Routine SpiderGameLayer::AutoCollection() {
  const auto running = isAutoCollection_.Begin();
  const auto isReady = [this] { return IsQuiet() && PileWithWholeRun() == kNoPile; };
  co_await Until(isReady);
  bool canTap = true;
  while (!IsWon()) {
    // Once tapping is ruled out it stays out, and the wand does the rest.
    canTap = canTap && Rules::CanAutoCollect(Game().GameCards);
    const auto clicks =
        canTap ? Rules::GetAutoCollectClickList(Game().GameCards) : std::vector<SpiderPilesType>();
    if (clicks.empty()) {
      // Sent directly, because UseMagicWand gives up while isAutoCollection_ is set.
      SendCommand<SpiderUseMagicWandCommand>();
    } else {
      // Just the first click is used, as the list is worked out anew from the board that each tap
      // leaves.
      ClickCard(Board->Pile(clicks.front()).UpCards.front());
    }
    co_await Seconds(kAutoMoveTime);
    co_await Until(isReady);
  }
}

}  // namespace vorqa::table
