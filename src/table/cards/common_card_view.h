#pragma once

#include <memory>
#include <string>

#include "engine/draw/sprite_renderer.h"
#include "framework/core/roles.h"
#include "table/fwd.h"

namespace vorqa::table {

/// The six sprites of a card. All but `Back` are on or below the node of `Face`.
class CommonCardView final : public Component, ICanGetModel {
 public:
  // These take their sprites from the card face that is loaded.
  void UpdateCardFace();
  void UpdateCardValue(int cardId);
  void UpdateCardSuit(int cardId);

  /// A journey deal and a chosen journey photo override the id. An unknown id changes nothing.
  void UpdateCardBack(int backId);
  void UpdateFaceUp(bool faceUp);

  void Describe(Fields& fields) override;

  Ref<SpriteRenderer> Back, Face, Value, Suit, BigSuit, Mask;

 private:
  void ShowBack(std::shared_ptr<Sprite> sprite);

  std::string awaitedBackUrl_;  // a download that arrives after another choice is ignored
};

}  // namespace vorqa::table
