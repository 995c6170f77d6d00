#pragma once

#include "engine/draw/camera.h"
#include "engine/scene/behaviour.h"
#include "framework/core/roles.h"
#include "table/fwd.h"

namespace vorqa::table {

/// The table as the rest of the game sees it, through SpiderGameModel::curGameLayer.
class CommonGameLayer : public Behaviour, protected IController {
 public:
  Ref<Camera> GameCamera;
};

}  // namespace vorqa::table
