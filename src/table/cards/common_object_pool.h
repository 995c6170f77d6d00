#pragma once

#include "framework/core/singleton.h"
#include "table/fwd.h"

namespace vorqa::table {

/// The parent of recycled cards and effects, far outside every camera's view.
class CommonObjectPool final : public BehaviourSingleton<CommonObjectPool> {
  void Awake() override { node()->SetPosition({1000, 1000, 0}); }
};

}  // namespace vorqa::table
