/*
 * Turns the order of cards in the pile lists into positions, sorting orders and colliders on
 * screen. PlaceOf derives a place from a card's pile and index, and Place, Slide and FlyHome take
 * the card there. The stock's places and the table piles' spacing are read from the game model, so
 * the model must be up to date before Rebuild or Arrange runs. A card in flight hangs under
 * AnimationLayer until ReturnToPile gives it back to its pile's node.
 */
#include "table/piles/card_board.h"

#include <algorithm>

#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "framework/util/enum_name.h"
#include "spider/model/spider_game_model.h"
#include "spider/spider_const.h"
#include "table/cards/card_utillity.h"

namespace vorqa::table {
namespace {

/// For a card whose place has moved while it was flying there.
constexpr float kCatchUpTime = 0.2f;
constexpr float kInPlace = 1e-4f;  // world units

/// On the foundation each run shows its King, and later runs lie on earlier ones.
int SortingOrder(SpiderPilesType pile, int index) {
  // Within a run the order falls, and from run to run it rises. With thirteen ranks, index 0 gets
  // 13 and index 12 gets 1; the next King, index 13, gets 26 and index 25 gets 14.
  if (pile != Foundation) return index;
  return 2 * RankSize * (index / RankSize) - index + RankSize;
}

void Straighten(CommonCard* card) {
  // Tweens go first, or one still running would overwrite the rotation and scale set below.
  KillTweens(card->node());
  card->node()->SetLocalRotation(kNoRotation);
  card->UpdateCardScale();
}

}  // namespace

REGISTER_COMPONENT(CardBoard);

void CardBoard::Describe(Fields& fields) {
  fields("Layout", Layout);
  fields("AnimationLayer", AnimationLayer);
}

void CardBoard::InitContainer() {
  for (const auto type : kAllPiles) {
    containers_[type] =
        Node::Create(std::string(EnumName(type)), node())->Add<SpiderCardsContainer>(type);
  }
}

void CardBoard::CreatePlaceHolders() {
  for (const auto type : kTables) {
    PlaceholderCard* placeholder = CardUtillity::GetPlaceholderCards(node());
    placeholder->Extra = type;
    placeholder->node()->name = "placeholder_" + std::string(EnumName(type));
    placeholder->node()->SetLocalScale(Vec3(SpiderConst::CARD_SCALE_RATIO));
    placeholders_.push_back(placeholder);
  }
}

void CardBoard::InitPos(bool leftHand) {
  layout_ = TableLayout(Layout->Size(), leftHand);
  // Index 0 gives the pile's anchor whatever its spacing, so the outlines do not depend on the
  // cards.
  for (const PlaceholderCard* placeholder : placeholders_)
    placeholder->node()->SetLocalPosition(GetTargetPos(placeholder->Extra, 0));
  for (CommonCard* card : AllCards()) Place(card);
}

void CardBoard::Rebuild(const PileMap& piles) {
  ClearAllCards();
  for (const auto& [type, ids] : piles) {
    SpiderCardsContainer& pile = Pile(type);
    for (const int id : ids.down) {
      // An empty slot gets no card object, so an index in this list can differ from the model's
      // slot. StockSlot maps it back.
      if (id != kEmptySlot) pile.AddDownCard(CardUtillity::CreateDealCard(id, false));
    }
    for (const int id : ids.up) {
      CommonCard* card = CardUtillity::CreateDealCard(id, true);
      // The up count before the card is added equals the card's own index: with two shaded cards,
      // indices 0 and 1 get the mask.
      card->SetCardMaskVisible(IsTable(type) && pile.GetUpCount() < ids.GetUpShadeCount());
      pile.AddUpCard(card);
    }
    // Places depend on the down count and the spacing, so cards are placed only once both are
    // final.
    pile.spacing = FittingSpacing(type);
    for (CommonCard* card : pile.Cards()) Place(card);
  }
}

void CardBoard::ClearAllCards() {
  // Copied before the lists are emptied, since afterwards nothing here would lead to the cards.
  const std::vector<CommonCard*> cards = AllCards();
  for (const auto& pile : containers_) {
    pile->DownCards.clear();
    pile->UpCards.clear();
    pile->spacing = {};
  }
  for (CommonCard* card : cards) SafeObjectPool<CommonCard>::Instance().Recycle(card);
}

std::vector<CommonCard*> CardBoard::AllCards() const {
  std::vector<CommonCard*> cards;
  for (const auto& pile : containers_) std::ranges::copy(pile->Cards(), std::back_inserter(cards));
  return cards;
}

void CardBoard::Transfer(CommonCard* card, SpiderPilesType to, bool faceUp) {
  // Removal comes first because adding overwrites Extra, which names the pile to remove from.
  Pile(card->Extra).RemoveCard(card);
  faceUp ? Pile(to).AddUpCard(card) : Pile(to).AddDownCard(card);
}

const SpiderCardIdsData& CardBoard::Model(SpiderPilesType pile) const {
  return PileOf(GetModel<SpiderGameModel>()->GameCards, pile);
}

// Finds the model slot of the index-th card left in the stock. For slots {empty, 40, empty, 41},
// index 1 passes 40 and returns slot 3. Without such a card the result is 0.
int CardBoard::StockSlot(int index) const {
  const std::vector<int>& slots = Model(Stock).down;
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    if (slots[slot] != kEmptySlot && index-- == 0) return slot;
  }
  return 0;
}

Vec3 CardBoard::GetTargetPos(SpiderPilesType type, int index) const {
  if (type == Stock) return {layout_.StockPos(StockSlot(index)), 0};
  if (type == Foundation) return {layout_.FoundationPos(index), 0};
  const SpiderCardsContainer& pile = Pile(type);
  return {layout_.TablePos(type, index, pile.GetDownCount(), pile.spacing), 0};
}

Vec3 CardBoard::PlaceOf(const CommonCard* card) const {
  return GetTargetPos(card->Extra, Pile(card->Extra).TotalIndexOf(card));
}

void CardBoard::Raise(CommonCard* card) {
  // Arrange skips cards with this flag, so respacing a pile does not cut a flight short.
  card->inFlight = true;
  card->node()->SetParent(AnimationLayer);
}

void CardBoard::Lift(CommonCard* card) {
  Raise(card);
  Straighten(card);
}

Tween CardBoard::FlyHome(CommonCard* card, float seconds, Tween::Callback onLanded) {
  Lift(card);
  card->SetSortingOrder(Pile(card->Extra).TotalIndexOf(card));
  return tween::LocalMove(card->node(), PlaceOf(card), seconds)
      .OnComplete([this, card, pile = card->Extra, onLanded = std::move(onLanded)] {
        // A card that changed piles on the way is left to whatever moves it now, but the callback
        // still runs.
        if (card->Extra == pile) Land(card);
        if (onLanded) onLanded();
      });
}

void CardBoard::ReturnToPile(CommonCard* card) {
  const SpiderCardsContainer& pile = Pile(card->Extra);
  card->inFlight = false;
  card->node()->SetParent(pile.node());
  Straighten(card);
  card->SetSortingOrder(SortingOrder(pile.PilesType, pile.TotalIndexOf(card)));
  const bool isMovable = pile.UpIndexOf(card) >= 0 && card->IsUpCardLight();
  // Table cards react to touch only when face up and light, stock cards in any case, and
  // foundation cards not at all.
  card->SetColliderEnable(IsTable(pile.PilesType) ? isMovable : pile.PilesType == Stock);
}

void CardBoard::Slide(CommonCard* card, float seconds, float delay) {
  ReturnToPile(card);
  const Vec3 place = PlaceOf(card);
  // A card that is already there gets no tween, so it does not hold up IsStill.
  if (glm::distance(card->node()->LocalPosition(), place) < kInPlace) {
    card->node()->SetLocalPosition(place);
  } else {
    tween::LocalMove(card->node(), place, seconds).SetDelay(delay);
  }
}

void CardBoard::Land(CommonCard* card) { Slide(card, kCatchUpTime, 0); }

void CardBoard::Place(CommonCard* card) {
  ReturnToPile(card);
  card->node()->SetLocalPosition(PlaceOf(card));
}

PileSpacing CardBoard::FittingSpacing(SpiderPilesType pile) const {
  return IsTable(pile) ? layout_.UpDateUpCardVerticalMargin(Model(pile)) : PileSpacing();
}

bool CardBoard::NeedsRespacing(SpiderPilesType pile) const {
  return Pile(pile).spacing != FittingSpacing(pile);
}

void CardBoard::Arrange(SpiderPilesType pile, float seconds, float delay) {
  // Set before the slides, because PlaceOf reads it. Cards in flight pick it up when they land.
  Pile(pile).spacing = FittingSpacing(pile);
  for (CommonCard* card : Pile(pile).Cards()) {
    if (!card->inFlight) Slide(card, seconds, delay);
  }
}

bool CardBoard::HasFlights() const {
  return std::ranges::any_of(AllCards(), &CommonCard::inFlight);
}

bool CardBoard::IsStill() const {
  return std::ranges::none_of(AllCards(), [](const CommonCard* card) {
    return card->IsFlipping() || TweenCount(card->node()) > 0;
  });
}

}  // namespace vorqa::table
