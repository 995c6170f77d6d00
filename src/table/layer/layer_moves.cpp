/*
 * Turns taps, drags and undo into commands, and animates the moves that come back. CanPlayFrom
 * guards taps and drags, and OnMoveCards separates collected runs from the other moves, which go
 * through CommonMoveCards. There the cards change piles at once and only their pictures take time
 * to fly, so the checks after the loop already work with the new piles. A drag that finds no pile
 * ends in RecoverDragCard instead.
 */
#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/audio/audio_kit.h"
#include "shell/tables/audio_res.h"
#include "spider/commands/counter_commands.h"
#include "spider/commands/move_commands.h"
#include "spider/commands/undo_commands.h"
#include "table/layer/spider_game_layer.h"

namespace vorqa::table {
namespace {

// Seconds.
constexpr float kMoveTime = 2.f / 7;
constexpr float kTurnDownTime = 0.2f;
// Slightly longer than kMoveTime, about 0.286 s, so the cards are back in the stock when this
// block ends.
constexpr float kUndoDealBlock = 0.3f;
constexpr float kRespaceTime = 0.2f;
constexpr float kRespaceBlock = 0.4f;

constexpr float kMovePulse = 1.25f;
constexpr float kMoveLean = 3;  // degrees

}  // namespace

void SpiderGameLayer::RegisterMoveEvents() {
  RegisterEvent<&SpiderGameLayer::OnCardClick>(this);
  RegisterEvent<&SpiderGameLayer::OnCardDrag>(this);
  RegisterEvent<&SpiderGameLayer::OnCardDragEnd>(this);
  RegisterEvent<&SpiderGameLayer::OnCardsShake>(this);
  RegisterEvent<&SpiderGameLayer::OnUndoEvent>(this);
  RegisterEvent<&SpiderGameLayer::OnMoveCards>(this);
  RegisterEvent<&SpiderGameLayer::OnResetMoveCards>(this);
  RegisterEvent<&SpiderGameLayer::OnCardCheckLightOrDarkEvent>(this);
}

// A deal from the stock closes the table piles only; the stock itself does not wait for
// isDealingCard_. Piles that are neither table nor stock are refused.
bool SpiderGameLayer::CanPlayFrom(SpiderPilesType pile) const {
  if (!CheckCanTouch() || IsWon()) return false;
  if (IsTable(pile)) return !isDealingCard_ && !Board->Pile(pile).isCollecting;
  // The stock waits while a pile that is empty by now still shows its run.
  return pile == Stock && std::ranges::none_of(kTables, [this](auto type) {
           return Board->Pile(type).isCollecting && Board->Pile(type).GetTotalSize() == 0;
         });
}

void SpiderGameLayer::OnCardClick(const CommonCardClickEvent& e) {
  if (!CanPlayFrom(e.Card->Extra)) return;
  // Before the move, which may win the game and so stop the clock and end a journey deal.
  StartCorePlayTimer();
  FirstClick();
  ClickCard(e.Card);
}

void SpiderGameLayer::ClickCard(CommonCard* card) {
  const auto blocked = std::ranges::find_if(kTables, [this](auto type) {
    return Board->Pile(type).isCollecting && Board->Pile(type).GetTotalSize() > 0;
  });
  const SpiderCardsContainer& pile = Board->Pile(card->Extra);
  const int index = pile.UpIndexOf(card);
  // Takes the card and all that lie on it: with 6 cards up and index 4, that is 2.
  SendCommand<ClickCardCommand>(card->Extra, index, card->Handle(), pile.GetUpCount() - index,
                                blocked == kTables.end() ? kNoPile : *blocked);
}

void SpiderGameLayer::OnCardDrag(const CommonCardDragEvent& e) {
  if (CanPlayFrom(e.Card->Extra)) Drag->SetDragCard(e.Card, e.Pos);
}

void SpiderGameLayer::OnCardDragEnd(const CommonCardDragEndEvent&) {
  // The end of a drag that CanPlayFrom had refused can find nothing to drop.
  if (Drag->dragGroup().empty()) return;
  const SpiderPilesType to = Drag->DragCollisionResult();
  // A pile under collection takes cards only once it has no low card left.
  if (to == kNoPile || (Board->Pile(to).isCollecting && Board->Pile(to).GetLow()))
    return SendEvent<ResetMoveCardsEvent>();
  CommonCard* card = Drag->dragGroup().front();
  FirstClick();
  SendCommand<MoveCardsCommand>(card->Extra, to, card->Handle(), Drag->dragGroup().size(),
                                MOVE_CARDS_TYPE_DRAG);
}

void SpiderGameLayer::OnResetMoveCards(const ResetMoveCardsEvent&) { Drag->RecoverDragCard(); }

void SpiderGameLayer::OnCardsShake(const CardsShakeEvent& e) {
  const SpiderCardsContainer& pile = Board->Pile(e.From);
  AudioKit::PlaySound(AudioRes::CARD_SHAKE);
  for (CommonCard* card : pile.LastUpCards(pile.GetUpCount() - e.Index)) card->ShakeAction();
}

void SpiderGameLayer::OnUndoEvent(const GameUndoEvent&) {
  if (!CheckCanTouch() || isDealingCard_ || collects_ || IsWon() || Game().opList.empty()) return;
  // Cards in the hand go back first, so that the undo does not move cards that are still being
  // dragged.
  Drag->RecoverDragCard();
  AudioKit::PlaySound(AudioRes::GAME_UNDO);
  SendCommand<ChangeMoveStepCommand>();
  SendCommand<SpiderUndoCommand>();
}

void SpiderGameLayer::OnMoveCards(const MoveCardsEvent& e) {
  StartCorePlayTimer();
  if (e.type == MOVE_CARDS_TYPE_COLLECT) {
    StartRoutine(DoCollectCardMove(e.Form));
  } else {
    CommonMoveCards(e);
  }
}

void SpiderGameLayer::CommonMoveCards(const MoveCardsEvent& e) {
  const bool isUndo = e.type == MOVE_CARDS_TYPE_UNDO;
  Drag->ClearPlayOpts();
  if (!isUndo) AudioKit::PlaySound(AudioRes::GAME_OPEN_CARD);
  for (CommonCard* card : Board->Pile(e.Form).LastUpCards(e.Count)) MoveCard(card, e.To);
  if (e.To == Stock) StartRoutine(TempBlockTouch(kUndoDealBlock));

  // Has to follow the loop, since the card to turn is uncovered only when the others have left.
  SendCommand<SpiderCheckOpenTableCardCommand>(e.Form);
  for (const auto pile : {e.To, e.Form}) {
    CheckCardDarkOrLight(pile);
    StartRoutine(CheckHightAdapt(pile, SpiderConst::COMMON_CARD_MOVE_TIME));
  }
  // An undo can bring a whole run back to a pile, which must not be collected again at once.
  if (!isUndo && Rules::CanCollectThisPile(Game().GameCards, e.To))
    SendCommand<CheckCollectCardsCommand>(e.To);
  // Between the halves of undoing a collect its whole run lies on a pile, which puts this off.
  CheckTable();
}

void SpiderGameLayer::MoveCard(CommonCard* card, SpiderPilesType to) {
  Node* node = card->node();
  Board->Transfer(card, to, to != Stock);
  Board->FlyHome(card, kMoveTime).SetEase(Ease::InOutQuad);
  // The card grows by a quarter in the first half of the flight, about 0.143 s, and returns to
  // this size in the second.
  const Vec3 scale = node->LocalScale();
  tween::Scale(node, scale * kMovePulse, kMoveTime / 2);
  tween::Scale(node, scale, kMoveTime / 2).SetDelay(kMoveTime / 2);
  // Compared while the card still stands at its old place; a move straight down or to the left
  // leans by -3.
  const bool goesRight = Board->PlaceOf(card).x > node->LocalPosition().x;
  tween::PunchRotation(node, {0, 0, goesRight ? kMoveLean : -kMoveLean}, kMoveTime, 1, 0);
  if (to == Stock) card->UpdateFaceUp(false, kTurnDownTime);
}

void SpiderGameLayer::CheckCardDarkOrLight(SpiderPilesType type) {
  if (!IsTable(type)) return;
  const SpiderCardsContainer& pile = Board->Pile(type);
  // Up cards are numbered after the down cards: with 3 down, the first is index 3.
  for (int index = pile.GetDownCount(); CommonCard * card : pile.UpCards)
    SendCommand<CheckCardLightOrDarkCommand>(type, index++, card->Handle());
}

void SpiderGameLayer::OnCardCheckLightOrDarkEvent(const CardCheckLightOrDarkEvent& e) {
  e.card.object->SetMaskEnable(!e.isLight);
}

/// Fits a pile that has grown or shrunk, after `delay`, and takes no touch until it has.
Routine SpiderGameLayer::CheckHightAdapt(SpiderPilesType pile, float delay) {
  // Decided before the block is taken, so a pile that fits does not hold up the player.
  if (!Board->NeedsRespacing(pile)) co_return;
  const auto block = touchBlock_.Begin();
  co_await Seconds(delay);
  Board->Arrange(pile, kRespaceTime);
  // Twice as long as the respacing, so with a delay of 0.3 s this block lasts 0.7 s in all.
  co_await Seconds(kRespaceBlock);
}

}  // namespace vorqa::table
