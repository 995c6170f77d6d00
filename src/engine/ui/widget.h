#pragma once

#include "engine/scene/behaviour.h"

namespace vorqa::engine {

/// The finger, in logical pixels from the bottom left of the screen.
struct PointerEvent {
  Vec2 position{};
  Vec2 pressPosition{};
};

/// A behaviour that the pointer can work. Its node's rectangle stops the pointer while it is
/// running, with or without a graphic.
class Widget : public Behaviour {
 public:
  /// When off, it still stops the pointer but does not react.
  bool interactable = true;

  /// Running and interactable, like every canvas group above it.
  bool IsInteractable() const;

  void Describe(Fields& fields) override;

 protected:
  friend class PointerRouter;

  // A press goes to the nearest widget at or above what was hit.
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press is over: the finger lifted, or a drag took it away.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The finger left the widget during its press.
  virtual void OnPointerExit(const PointerEvent&) {}
  /// After OnPointerUp, when the finger lifted over the widget that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

  // Drags and the wheel go to the nearest widget at or above what was hit that takes them.
  virtual bool TakesDrags() const { return false; }
  /// A finger went down and may drag. Answering true keeps its press from the widgets below.
  virtual bool OnGrab(const PointerEvent&) { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// On every frame of the drag, also while the finger rests.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Answers whether it used the turn.
  virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace vorqa::engine
