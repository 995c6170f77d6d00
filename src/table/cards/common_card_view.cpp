/*
 * Puts sprites on the parts of a card and shows either its back or its face. Face, rank and suit
 * sprites are looked up through CardUtillity and set at once. The back has several sources, tried
 * in order: the default for push-map levels, the player's photo, then the catalogue. A catalogue
 * back that is not local arrives through a callback, and awaitedBackUrl_ records which one is
 * still wanted.
 */
#include "table/cards/common_card_view.h"

#include <fmt/format.h>

#include "engine/template/fields.h"
#include "framework/resources/res_load.h"
#include "services/images/load_image_mgr.h"
#include "shell/models/hall_model.h"
#include "shell/models/user_model.h"
#include "spider/model/spider_game_model.h"
#include "table/cards/card_utillity.h"

namespace vorqa::table {
namespace {

using services::LoadImageMgr;

constexpr int kDefaultBack = 1;

// Backs come in two sizes, and each scale makes its size as large as a face.
constexpr float kWidestSmallBack = 145;
constexpr float kSmallBackScale = 0.72222f;
// For instance, a small back 144 wide and a large one 216 wide both come out about 104 wide.
constexpr float kLargeBackScale = 0.4824f;

std::shared_ptr<Sprite> LocalBack(int backId) {
  return ResLoad::Instance().GetAssetCache<Sprite>(
      fmt::format("card/texture/cardBack{}.png", backId));
}

}  // namespace

REGISTER_COMPONENT(CommonCardView);

void CommonCardView::Describe(Fields& fields) {
  fields("Back", Back);
  fields("Face", Face);
  fields("Value", Value);
  fields("Suit", Suit);
  fields("BigSuit", BigSuit);
  fields("Mask", Mask);
}

void CommonCardView::UpdateCardFace() {
  Face->sprite = CardUtillity::GetFaceSprite();
  Mask->sprite = CardUtillity::GetMaskSprite();
}

void CommonCardView::UpdateCardValue(int cardId) {
  // For an invalid id the previous sprite stays.
  if (IsCardIdVaild(cardId)) Value->sprite = CardUtillity::GetValueSprite(cardId);
}

void CommonCardView::UpdateCardSuit(int cardId) {
  if (!IsCardIdVaild(cardId)) return;
  Suit->sprite = CardUtillity::GetSuitSprite(cardId);
  BigSuit->sprite = CardUtillity::GetBigSuitSprite(cardId);
}

void CommonCardView::UpdateCardBack(int backId) {
  // Forgets any earlier request first, so that a late sprite cannot replace the back chosen now,
  // whichever branch supplies it.
  awaitedBackUrl_.clear();
  if (GetModel<SpiderGameModel>()->IsPushMapLevel()) return ShowBack(LocalBack(kDefaultBack));

  const std::string& photo = GetModel<UserModel>()->PlayerTempPushMapCardBack.Value();
  if (!photo.empty()) {
    // The photo's bundle may be missing, and then the chosen back stands in.
    if (auto sprite = LoadImageMgr::Instance().LoadSprite(photo, LoadImageMgr::PHOTO_CARD_BACK_CFG))
      return ShowBack(std::move(sprite));
  }

  const auto& catalogue = GetModel<HallModel>()->ThemeCardBackCfg;
  const auto found = catalogue.find(backId == -1 ? kDefaultBack : backId);
  // An id that the catalogue lacks leaves the present back in place.
  if (found == catalogue.end()) return;
  const auto& [id, config] = *found;
  if (config.isLocal) return ShowBack(LocalBack(id));

  // Set before the request, so the comparison in the callback holds even if the sprite is
  // delivered at once.
  awaitedBackUrl_ = config.url;
  ResLoad::Instance().LoadLocalSprite(
      config.url, [self = Ref(this), url = config.url](std::shared_ptr<Sprite> sprite) {
        // The card may be gone by now or may want another back. If A is requested and then B, a
        // late A no longer matches the awaited address and is dropped.
        if (self && self->awaitedBackUrl_ == url) self->ShowBack(std::move(sprite));
      });
}

void CommonCardView::ShowBack(std::shared_ptr<Sprite> sprite) {
  // A sprite that failed to load leaves the old back and its scale untouched.
  if (!sprite) return;
  // The width must be read before the sprite is moved from below. A width of exactly 145 still
  // counts as small.
  const float scale = sprite->Size().x > kWidestSmallBack ? kLargeBackScale : kSmallBackScale;
  Back->node()->SetLocalScale({scale, scale, 1});
  Back->sprite = std::move(sprite);
}

void CommonCardView::UpdateFaceUp(bool faceUp) {
  Back->node()->SetActive(!faceUp);
  Face->node()->SetActive(faceUp);
}

}  // namespace vorqa::table
