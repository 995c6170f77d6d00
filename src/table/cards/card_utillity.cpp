/*
 * Supplies card objects and the sprites drawn on them. Cards come from a pool whose factory
 * instantiates the prefab under the pool's node, and CreateDealCard then gives a pooled card its
 * data, side and touch state. Sprite names come from the loaded face's configuration: a card's own
 * entry wins, and otherwise the common entry's pattern is filled with numbers worked out from the
 * card id. The constructor registers the factories, so it must run before the first card is
 * requested.
 */
#include "table/cards/card_utillity.h"

#include <fmt/format.h>

#include <initializer_list>
#include <stdexcept>

#include "engine/template/fields.h"
#include "framework/resources/res_load.h"
#include "services/images/load_image_mgr.h"
#include "shell/models/hall_model.h"
#include "spider/spider_const.h"
#include "table/cards/common_card.h"
#include "table/cards/common_object_pool.h"
#include "table/cards/placeholder_card.h"
#include "table/effects/recover_card_action.h"

namespace vorqa::table {
namespace {

using services::LoadImageMgr;

constexpr int kMostPooledCards = 200;
constexpr int kMostPooledBursts = 40;

CommonCard* CreateCard() {
  return ResLoad::Instance()
      .Instantiate("card/prefab/prefab_common_card.prefab", CommonObjectPool::Instance().node())
      ->Get<CommonCard>();
}

RecoverCardAction* GetRecoverAction() {
  return ResLoad::Instance()
      .Instantiate("common/prefab/prefab_CardFace_effect.prefab",
                   CommonObjectPool::Instance().node())
      ->Get<RecoverCardAction>();
}

/// Puts the numbers in place of {0}, {1} and so on. A pattern may be downloaded, so it is never
/// used as a format string.
std::string Fill(std::string pattern, std::initializer_list<int> numbers) {
  int index = 0;
  for (const int number : numbers) {
    // Doubled braces stand for literal ones in fmt, so index 0 gives the text {0}.
    const std::string slot = fmt::format("{{{}}}", index++);
    // A pattern such as num_{0}_{1}.png with the numbers 1 and 12 becomes num_1_12.png. A slot may
    // occur several times, and a pattern without slots comes back unchanged.
    for (auto at = pattern.find(slot); at != std::string::npos; at = pattern.find(slot, at))
      pattern.replace(at, slot.size(), std::to_string(number));
  }
  return pattern;
}

// `name` is a pointer to a member and selects which of the entry's names to use, so one lookup
// serves suits, big suits and ranks.
std::shared_ptr<Sprite> FindSprite(int cardId, std::string CardRes::*name,
                                   std::initializer_list<int> numbers) {
  const LoadImageMgr& images = LoadImageMgr::Instance();
  const auto& names = images.CardResCfg();
  // A card's own entry holds a finished name, which is used as it is, without filling in numbers.
  if (const auto own = names.find(cardId); own != names.end())
    return images.GetCardFaceSprite(own->second.*name);
  const auto common = names.find(CardUtillity::CommonKey);
  if (common == names.end()) return nullptr;
  return images.GetCardFaceSprite(Fill(common->second.*name, numbers));
}

}  // namespace

REGISTER_COMPONENT(PlaceholderCard);

CardUtillity::CardUtillity() {
  auto& cards = SafeObjectPool<CommonCard>::Instance();
  cards.SetFactoryMethod(CreateCard);
  cards.Init(kMostPooledCards, 0);
  auto& bursts = SafeObjectPool<RecoverCardAction>::Instance();
  bursts.SetFactoryMethod(GetRecoverAction);
  bursts.Init(kMostPooledBursts, 0);
}

std::shared_ptr<Sprite> CardUtillity::GetSuitSprite(int cardId) {
  return FindSprite(cardId, &CardRes::SmallSuit, {cardId / RankSize});
}

std::shared_ptr<Sprite> CardUtillity::GetBigSuitSprite(int cardId) {
  return FindSprite(cardId, &CardRes::BigSuit, {cardId / RankSize});
}

std::shared_ptr<Sprite> CardUtillity::GetValueSprite(int cardId) {
  // Suits 0 and 2 share one set of rank sprites, and 1 and 3 the other. Card 30 is in suit 30 / 13
  // = 2, so its colour is 0 and its rank 30 % 13 = 4.
  const int colour = cardId / RankSize % 2;
  return FindSprite(cardId, &CardRes::Num, {colour, cardId % RankSize});
}

std::shared_ptr<Sprite> CardUtillity::GetFaceSprite() {
  return LoadImageMgr::Instance().GetCardFaceSprite("card_face.png");
}

std::shared_ptr<Sprite> CardUtillity::GetMaskSprite() {
  return LoadImageMgr::Instance().GetCardFaceSprite("cardMask.png");
}

CommonCard* CardUtillity::CreateDealCard(const BaseCardData& data, bool faceUp) {
  CommonCard* card = CreateCommonCard();
  card->node()->name = fmt::format("Card_{}", data.cardId);
  // Recycling resets neither the view's active state nor the sorting group, so both are switched
  // on here.
  card->ChangeShowState(true);
  card->GetSortingGroup()->SetEnabled(true);
  card->UpdateView(data);
  // Turns the collider on. A recycled card is already marked as bright, so no fade starts.
  card->SetMaskEnable(false);
  card->UpdateFaceUp(faceUp);
  return card;
}

// The back and face are read from the model at each call. Cards made earlier keep theirs until
// their own UpdateView is called.
CommonCard* CardUtillity::CreateDealCard(int id, bool faceUp) {
  const HallModel& hall = *ICanGetModel::GetModel<HallModel>();
  return CreateDealCard({.cardId = id,
                         .BackId = hall.NowCardbackId,
                         .FaceId = hall.NowCardFaceId,
                         .exScaleRatio = SpiderConst::CARD_SCALE_RATIO,
                         .numAandSuitScaleRatio = SpiderConst::CARD_NUM_SUIT_RATIO},
                        faceUp);
}

CommonCard* CardUtillity::CreateCommonCard() {
  CommonCard* card = SafeObjectPool<CommonCard>::Instance().Allocate();
  // Recycling left the card inactive.
  card->node()->SetActive(true);
  return card;
}

// Instantiates a new object at each call; unlike the cards, placeholders do not come from a pool.
PlaceholderCard* CardUtillity::GetPlaceholderCards(Node* parent) {
  return ResLoad::Instance()
      .Instantiate("common/prefab/prefab_card_plcaeholder.prefab", parent)
      ->Get<PlaceholderCard>();
}

}  // namespace vorqa::table
