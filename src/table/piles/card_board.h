#pragma once

#include <array>
#include <vector>

#include "table/cards/placeholder_card.h"
#include "table/piles/spider_cards_container.h"

namespace vorqa::table {

/// The twelve piles on screen. It alone says where a card belongs, from the card's index in its
/// pile. A card is either with its pile, which keeps it in place, or `inFlight` for an animation or
/// the finger; every flight ends in Land, which takes it to wherever it belongs by then.
class CardBoard final : public Component, ICanGetModel {
 public:
  SpiderCardsContainer& Pile(SpiderPilesType type) const { return *containers_.at(type); }
  std::vector<CommonCard*> AllCards() const;
  /// Whether the piles have been made, which the first game does.
  bool HasPiles() const { return containers_.front() != nullptr; }
  const TableLayout& layout() const { return layout_; }

  /// Makes the outlines of the table piles, once; InitPos puts them in place.
  void CreatePlaceHolders();
  /// Lays the piles out for one hand, and puts the cards there at once.
  void InitPos(bool leftHand);
  /// Makes the cards of a saved table, in place.
  void Rebuild(const PileMap& piles);
  /// Gives every card back to the pool.
  void ClearAllCards();

  /// Moves a card from its pile's lists to the end of another's. On screen it stays where it is.
  void Transfer(CommonCard* card, SpiderPilesType to, bool faceUp);
  /// The place of a whole-pile index, which may lie beyond a table pile's last card.
  Vec3 GetTargetPos(SpiderPilesType pile, int index) const;
  Vec3 PlaceOf(const CommonCard* card) const;

  /// Ends whatever moved the card, and starts a flight above the piles.
  void Lift(CommonCard* card);
  /// The same, but a motion that is under way goes on.
  void Raise(CommonCard* card);
  /// Lifts the card and moves it to its place, where it lands unless it has changed piles since.
  Tween FlyHome(CommonCard* card, float seconds, Tween::Callback onLanded = nullptr);
  void Land(CommonCard* card);
  /// Puts a card in its place at once.
  void Place(CommonCard* card);

  bool NeedsRespacing(SpiderPilesType pile) const;
  /// Takes the spacing that fits the model's pile, and slides the cards that are with it there.
  void Arrange(SpiderPilesType pile, float seconds, float delay = 0);

  bool HasFlights() const;
  /// Whether no card slides or turns.
  bool IsStill() const;

  void Describe(Fields& fields) override;

 private:
  void Awake() override { InitContainer(); }
  void InitContainer();
  const SpiderCardIdsData& Model(SpiderPilesType pile) const;
  PileSpacing FittingSpacing(SpiderPilesType pile) const;
  int StockSlot(int index) const;
  void ReturnToPile(CommonCard* card);
  void Slide(CommonCard* card, float seconds, float delay);

  // These nodes and the piles' share the origin of `Layout`.
  Ref<GameLayout> Layout;
  Ref<Node> AnimationLayer;

  TableLayout layout_;
  std::array<Ref<SpiderCardsContainer>, kAllPiles.size()> containers_;
  std::vector<Ref<PlaceholderCard>> placeholders_;
};

}  // namespace vorqa::table
