/*
 * Applies card data to the view and brings a card back to a plain state for the pool. The data is
 * stored first, since the refresh steps read it from there and not from arguments.
 */
#include "table/cards/base_card.h"

#include "engine/template/fields.h"
#include "table/cards/common_object_pool.h"

namespace vorqa::table {

void BaseCard::Describe(Fields& fields) { fields("CardView", CardView); }

void BaseCard::UpdateView(const BaseCardData& data) {
  data_ = data;
  RefreshCardFace();
  RefreshCardBack();
  UpdateCardScale();
}

void BaseCard::UpdateView(int backId, int faceId) {
  if (faceId != -1) {
    data_.FaceId = faceId;
    RefreshCardFace();
  }
  if (backId != -1) {
    data_.BackId = backId;
    RefreshCardBack();
  }
}

// Only the card id is passed on. The sprites come from the face that is loaded, so calling this
// after another has loaded redraws the card with it.
void BaseCard::RefreshCardFace() {
  CardView->UpdateCardSuit(data_.cardId);
  CardView->UpdateCardValue(data_.cardId);
  CardView->UpdateCardFace();
}

void BaseCard::UpdateCardScale() {
  node()->SetLocalScale(Vec3(data_.exScaleRatio));
  CardView->Value->node()->SetLocalScale(Vec3(data_.numAandSuitScaleRatio));
  CardView->Suit->node()->SetLocalScale(Vec3(data_.numAandSuitScaleRatio));
}

void BaseCard::UpdateFaceUp(bool faceUp) {
  faceUp_ = faceUp;
  CardView->UpdateFaceUp(faceUp);
}

void BaseCard::SetCardMaskVisible(bool visible) { CardView->Mask->node()->SetActive(visible); }

void BaseCard::SetAlpha(float alpha) {
  // Replaces the whole colour, so a tint set on one of these sprites is lost.
  for (auto* renderer : CardView->node()->GetAllBelow<SpriteRenderer>())
    renderer->color = Color().WithAlpha(alpha);
}

void BaseCard::OnRecycled() {
  node()->SetParent(CommonObjectPool::Instance().node(), Keep::Local);
  node()->SetLocalScale(Vec3(1));
  node()->SetLocalRotation(kNoRotation);
  SetAlpha(1);
  // This call and the next are virtual, so a derived card's versions run and can stop their own
  // animations. Deactivation comes last, after everything is reset.
  SetCardMaskVisible(false);
  UpdateFaceUp(false);
  node()->SetActive(false);
}

}  // namespace vorqa::table
