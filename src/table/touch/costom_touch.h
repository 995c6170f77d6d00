#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/roles.h"
#include "table/fwd.h"

namespace vorqa::table {

/// Hands the finger to the topmost card under it, from when it comes down until it lifts.
class CostomTouch final : public Behaviour, ICanSendEvent {
 public:
  /// False while a dialog is open; the bars, tips and effects leave the table playable.
  static bool IsCanTouch();

 private:
  void LateUpdate() override;
  void BeginTouch(Vec2 point);

  Ref<Node> touchObj_;
};

}  // namespace vorqa::table
