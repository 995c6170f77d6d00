#pragma once

#include <memory>

#include "engine/draw/texture.h"
#include "framework/core/roles.h"
#include "table/fwd.h"

namespace vorqa::table {

class PlaceholderCard;
struct BaseCardData;

/// Makes card objects, and finds their sprites in the card face that is loaded.
class CardUtillity final : public IUtility {
 public:
  /// The entry of a face's configuration whose patterns name the sprites of all cards without one.
  static constexpr int CommonKey = 999;

  /// Sets up the pool of cards.
  CardUtillity();

  // Null when the face has no such sprite.
  static std::shared_ptr<Sprite> GetSuitSprite(int cardId);
  static std::shared_ptr<Sprite> GetBigSuitSprite(int cardId);
  static std::shared_ptr<Sprite> GetValueSprite(int cardId);
  static std::shared_ptr<Sprite> GetFaceSprite();
  static std::shared_ptr<Sprite> GetMaskSprite();

  /// An active, bright card from the pool, still in the pool's park until it is given a parent.
  static CommonCard* CreateDealCard(const BaseCardData& data, bool faceUp);
  /// The same in the table's size, with the back and face that the player has chosen.
  static CommonCard* CreateDealCard(int id, bool faceUp);
  /// An active card from the pool, showing whatever it showed last.
  static CommonCard* CreateCommonCard();
  static PlaceholderCard* GetPlaceholderCards(Node* parent);
};

}  // namespace vorqa::table
