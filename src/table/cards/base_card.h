#pragma once

#include "engine/physics/physics.h"
#include "framework/core/object_pool.h"
#include "spider/board/card_id.h"
#include "table/cards/common_card_view.h"

namespace vorqa::table {

/// Which card an object shows, and how large.
struct BaseCardData {
  int cardId = kNoCard;
  int BackId = 1;
  int FaceId = 1;
  float exScaleRatio = 1;           ///< Of the whole card.
  float numAandSuitScaleRatio = 1;  ///< Of the rank and the small suit.
};

/// How a card looks: its sprites, side, scale, transparency and place in the drawing order.
class BaseCard : public Component, public IPoolable {
 public:
  const BaseCardData& GetCardData() const { return data_; }
  int GetCardId() const { return data_.cardId; }
  SortingGroup* GetSortingGroup() const { return node()->Get<SortingGroup>(); }
  BoxCollider* GetCollider2D() const { return node()->Get<BoxCollider>(); }
  /// The side that it shows, or will once it has turned.
  bool FaceUp() const { return faceUp_; }

  void UpdateView(const BaseCardData& data);
  /// Another back or face; -1 keeps the present one.
  void UpdateView(int backId, int faceId);
  void RefreshCardBack() { CardView->UpdateCardBack(data_.BackId); }
  void UpdateCardScale();
  /// Shows a side at once.
  virtual void UpdateFaceUp(bool faceUp);

  void ChangeShowState(bool show) { CardView->node()->SetActive(show); }
  /// Dims or brightens at once, and leaves the collider alone.
  virtual void SetCardMaskVisible(bool visible);
  void SetAlpha(float alpha);
  void SetColliderEnable(bool enable) { GetCollider2D()->SetEnabled(enable); }
  void SetSortingOrder(int order) { GetSortingGroup()->sortingOrder = order; }

  /// Parks it, plain and inactive. This may also be called on a card that is not given back yet.
  void OnRecycled() override;
  void Describe(Fields& fields) override;

  Ref<CommonCardView> CardView;

 protected:
  bool faceUp_ = false;

 private:
  void RefreshCardFace();

  BaseCardData data_;
};

}  // namespace vorqa::table
