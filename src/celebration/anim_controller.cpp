#include "celebration/anim_controller.h"

#include <utility>

#include "celebration/anims/arrow_heart_anim.h"
#include "celebration/anims/column_anims.h"
#include "celebration/anims/flight_anims.h"
#include "celebration/anims/kaleidoscope_anim.h"
#include "celebration/anims/path_anims.h"
#include "celebration/anims/spinning_anims.h"
#include "engine/core/log.h"
#include "framework/core/object_pool.h"
#include "table/cards/common_card.h"

namespace vorqa::celebration {
namespace {

std::unique_ptr<ICardCongratulationAnim> MakeAnim(CardsCongratulationAnimType type) {
  using Type = CardsCongratulationAnimType;
  // clang-format off
  switch (type) {
    case Type::SpiralAnim:          return std::make_unique<SpiralAnim>();
    case Type::GroupLoopAnim:       return std::make_unique<GroupLoopAnim>();
    case Type::GroupSwingAnim:      return std::make_unique<GroupSwingAnim>();
    case Type::RandomExplosionAnim: return std::make_unique<ExplosionAnim>();
    case Type::DropDownAnim:        return std::make_unique<DropDownAnim>();
    case Type::FourCircleAnim:      return std::make_unique<FourCircleAnim>();
    case Type::RotateCrossAnim:     return std::make_unique<RotateCrossAnim>();
    case Type::RotateEightAnim:     return std::make_unique<RotateEightAnim>();
    case Type::KaleidoscopeAnim:    return std::make_unique<KaleidoscopeAnim>();
    case Type::MeteorAnim:          return std::make_unique<MeteorAnim>();
    case Type::FountainAnim:        return std::make_unique<FountainAnim>();
    case Type::VerticalZipperAnim:  return std::make_unique<VerticalZipperAnim>();
    case Type::HelixAnim:           return std::make_unique<HelixAnim>();
    case Type::ArrowHeart:          return std::make_unique<ArrowHeartAnim>();
    default:                        return std::make_unique<PathAnim>();
  }
  // clang-format on
}

}  // namespace

void CardsCongratulationAnimController::DoAnim(const std::vector<table::CommonCard*>& cards,
                                               const CardsCongratulationAnimData& data) {
  StopAnim();
  if (const auto fault = FindFault(data, cards.size()))
    return LogError("A celebration is skipped: {}", *fault);
  _containers.assign(cards.begin(), cards.end());
  anim_ = MakeAnim(data.animType);
  anim_->DoAnim(data, this, node(), _containers);
  if (data.animType != CardsCongratulationAnimType::ArrowHeart)
    readying_ = StartRoutine(ReadyTheArrow());
}

// The arrow takes its cards on top of the table's. Made one a frame while another celebration
// plays, they wait in the card pool from the first win on: the pool then has its full size early,
// rather than at whichever win first draws the arrow, and the arrow's first frame makes none.
Routine CardsCongratulationAnimController::ReadyTheArrow() {
  auto& pool = SafeObjectPool<table::CommonCard>::Instance();
  while (pool.FillTowards(ArrowHeartAnim::kArrowCards)) co_await NextFrame();
}

void CardsCongratulationAnimController::StopAnim() {
  readying_.Stop();
  // The cards leave first, or they would be destroyed with their containers.
  for (table::CommonCard* card : std::exchange(_containers, {})) {
    if (card) card->OnRecycled();
  }
  if (const auto anim = std::move(anim_)) anim->StopAnim();
}

}  // namespace vorqa::celebration
