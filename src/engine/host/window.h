#pragma once

#include <chrono>
#include <string>

#include "engine/draw/list/draw_list.h"
#include "engine/runtime/runtime.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace vorqa::engine {

/// The largest part of a window of that many pixels, centred, that has the shape of the logical
/// screen; the rest of it is black.
Slot Letterbox(IVec2 window);

/// Shows a Runtime on the desktop and runs its frames. The left mouse button is the finger, Escape
/// the back key, and minimising the pause.
class Window {
 public:
  /// Throws, with a message for the player, when there is no display.
  Window(Runtime& runtime, const std::string& title);

  /// Returns when the player closes the window or the game quits.
  void Run();

 private:
  using Time = std::chrono::steady_clock::time_point;

  void AwaitFrame();
  int FrameRate() const;
  void AwaitReturn();
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  Vec2 ToScreen(int x, int y) const;
  void Draw();
  void DrawWhole(IVec2 windowSize, Slot view);
  void Redraw(const Rect& changed, IVec2 windowSize, Slot view);
  void StayAwake(std::chrono::milliseconds span);

  Runtime& runtime_;
  SDL_Window* window_;
  DrawList list_, shown_;
  bool mustRedraw_ = true;
  bool bufferIsCurrent_ = false;  // the window's back buffer holds the picture of `shown_`
  IVec2 bufferSize_{};            // the size that the window had at the last swap, in pixels
  Time lastFrame_, nextFrame_, lastInput_, awakeUntil_;
};

}  // namespace vorqa::engine
