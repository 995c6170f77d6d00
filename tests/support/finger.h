#pragma once

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/hit_test.h"

// A finger on the screen, in logical pixels from the bottom left. Each step runs a frame.
namespace vorqa::test::finger {

inline void Step() { Runtime::Current().Frame(1.0 / 60); }

inline void Down(Vec2 point) {
  Service<Input>().PointerDown(point);
  Step();
}

inline void Down(const Node* node) { Down(ScreenCenter(node).value()); }

inline void MoveBy(Vec2 distance, int frames = 1) {
  for (int i = 0; i < frames; ++i) {
    Service<Input>().PointerMove(Service<Input>().PointerPosition() + distance / float(frames));
    Step();
  }
}

inline void Up() {
  Service<Input>().PointerUp(Service<Input>().PointerPosition());
  Step();
}

/// Taps a point, or the middle of a node.
template <class Target>
void Tap(const Target& target) {
  Down(target);
  Up();
}

}  // namespace vorqa::test::finger
