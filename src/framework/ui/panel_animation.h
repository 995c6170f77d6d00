#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "framework/fwd.h"

namespace vorqa::framework {

/// Fades a panel in and out.
class PanelAnimation : public Component {
 public:
  /// Starts from the beginning, also in the middle of an earlier opening.
  virtual void Open();
  virtual void Close(Tween::Callback onEnd);

 private:
  Tween FadeTo(float alpha);

  Tween fade_;
};

/// The fade alone.
class PanelOpenFade final : public PanelAnimation {};

/// Pops a panel up as it fades in, and shrinks it away as it fades out.
class PanelOpenScale final : public PanelAnimation {
 public:
  /// What is scaled; the whole panel when null. A dialog names its frame, so that its backdrop
  /// stays in place.
  Ref<Node> Container;

  void Open() override;
  void Close(Tween::Callback onEnd) override;
  void Describe(Fields& fields) override;

 private:
  Node* Scaled() const { return Container ? Container.get() : node(); }
  void ScaleTo(float scale, float seconds, Ease ease);

  Tween scale_;
};

}  // namespace vorqa::framework
