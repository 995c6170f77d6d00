#pragma once

#include "engine/draw/canvas.h"
#include "framework/core/singleton.h"
#include "framework/ui/panel_options.h"

namespace vorqa::framework {

/// The cameras and canvases of the UI, with one container for each level.
class UIRoot final : public BehaviourSingleton<UIRoot> {
 public:
  /// Draws the levels above the table, in perspective.
  Ref<Camera> UICamera;
  Ref<engine::Canvas> Canvas;
  /// Draws `BgCanvas` below the table.
  Ref<Camera> BgCamera;
  Ref<engine::Canvas> BgCanvas;

  /// The one in the scene, made from the built-in template when there is none.
  static UIRoot& Instance();

  /// The parent of a level's panels; null for a value that is no level.
  Node* Container(UILevel level) const;

  void Describe(Fields& fields) override;
};

}  // namespace vorqa::framework
