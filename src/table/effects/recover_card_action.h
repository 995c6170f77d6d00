#pragma once

#include <memory>
#include <vector>

#include "engine/draw/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/core/object_pool.h"

namespace vorqa::table {

/// A burst of suit symbols on the table, which returns to its pool afterwards.
class RecoverCardAction final : public Component, public IPoolable {
 public:
  /// `suit` is a card id's, from 0 to 3.
  void ShowSuit(int suit, Vec3 pos);

  void OnRecycled() override;
  void Describe(Fields& fields) override;

 private:
  std::vector<std::shared_ptr<Sprite>> SuitMaterials;
  Ref<ParticleSystem> Partic;
  Tween seq;
};

}  // namespace vorqa::table
