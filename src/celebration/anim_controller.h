#pragma once

#include <memory>
#include <vector>

#include "celebration/anim_data.h"
#include "celebration/anims/card_congratulation_anim.h"
#include "framework/core/singleton.h"

namespace vorqa::celebration {

/// Plays one celebration at a time, below its own node, with cards that it only borrows. Meanwhile
/// it readies the arrow's cards in the card pool.
class CardsCongratulationAnimController final
    : public BehaviourSingleton<CardsCongratulationAnimController> {
 public:
  /// A configuration that FindFault objects to is logged and not played.
  void DoAnim(const std::vector<table::CommonCard*>& cards,
              const CardsCongratulationAnimData& data);
  /// Parks the cards, which are still their owner's to give back to the pool. The owner calls this
  /// before it uses them for anything else; it does nothing when no celebration plays.
  void StopAnim();
  bool IsPlaying() const { return anim_ != nullptr; }

 private:
  Routine ReadyTheArrow();

  std::unique_ptr<ICardCongratulationAnim> anim_;
  RoutineHandle readying_;
  Cards _containers;  // the borrowed cards
};

}  // namespace vorqa::celebration
