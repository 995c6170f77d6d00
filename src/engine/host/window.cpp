#include "engine/host/window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/draw/gl/renderer.h"
#include "engine/draw/gl/surface.h"
#include "engine/draw/list/scene_walk.h"
#include "engine/host/display.h"
#include "engine/input/input.h"

namespace vorqa::engine {
namespace {

using namespace std::chrono_literals;

// Without input or a new picture, frames soon come only every kIdleFrame.
constexpr auto kAwakeAfterInput = 1000ms;
constexpr auto kAwakeAfterPicture = 100ms;
constexpr auto kAwakeAfterLaunch = 3000ms;  // loading goes by frames, behind a still picture
constexpr auto kIdleFrame = 80ms;           // less than Clock::kLongestFrame, so no time is lost

// Software GL pays for each frame with the CPU, so what moves while nobody plays (the automatic
// hint, an animated background) gets fewer. The time is longer than any celebration.
constexpr auto kUnattendedAfter = 14s;
constexpr int kUnattendedFrameRate = 30;

/// The share of the screen above which all of it is drawn again.
constexpr float kLargeChange = 0.6f;
constexpr int kSmallestSide = 160;

auto Now() { return std::chrono::steady_clock::now(); }

double ToSeconds(std::chrono::duration<double> span) { return span.count(); }

void SetIcon(SDL_Window* window) {
  const auto icon = LoadResource<Texture>("icon.png");
  if (!icon) return;
  std::vector<Pixel> pixels = icon->ReadPixels().Straight();
  const IVec2 size = icon->PixelSize();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), size.x, size.y, 32, size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void HandleKey(const SDL_KeyboardEvent& event) {
  if (event.repeat) return;
  const auto report = event.state == SDL_PRESSED ? &Input::PressKey : &Input::ReleaseKey;
  if (event.keysym.sym == SDLK_ESCAPE) (Service<Input>().*report)(Key::Back);
  if (event.keysym.sym == SDLK_z) (Service<Input>().*report)(Key::Z);
}

}  // namespace

Slot Letterbox(IVec2 window) {
  const Vec2 room = Vec2(window) / ScreenSize();
  const IVec2 size = glm::max(glm::round(ScreenSize() * std::min(room.x, room.y)), 1.f);
  return {(window - size) / 2, size};
}

Window::Window(Runtime& runtime, const std::string& title)
    : runtime_(runtime), window_(Service<Surface>().window()) {
  SDL_SetWindowTitle(window_, title.c_str());
  SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
  SetIcon(window_);
  SDL_StopTextInput();
  SDL_GL_SetSwapInterval(1);
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0) {
    if (mode.refresh_rate > 0) GetDisplay().refreshRate = mode.refresh_rate;
  }
  GetDevice().onMoveToBackground = [window = window_] { SDL_MinimizeWindow(window); };
}

void Window::Run() {
  SDL_ShowWindow(window_);
  lastFrame_ = nextFrame_ = lastInput_ = Now();
  StayAwake(kAwakeAfterLaunch);
  for (AwaitFrame(); !runtime_.WantsToQuit(); AwaitFrame()) {
    const Time previous = std::exchange(lastFrame_, Now());
    runtime_.Frame(ToSeconds(lastFrame_ - previous));
    Draw();
    GetDisplay().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

void Window::AwaitFrame() {
  if (nextFrame_ > awakeUntil_) {
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(lastFrame_ + kIdleFrame - Now());
    if (rest > 0ms) SDL_WaitEventTimeout(nullptr, rest.count());
  }
  std::this_thread::sleep_until(nextFrame_);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  if (runtime_.IsPaused()) AwaitReturn();

  // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
  const auto period = std::chrono::nanoseconds(1s) / FrameRate();
  nextFrame_ = std::max<Time>(nextFrame_ + period, Now());
}

int Window::FrameRate() const {
  const int target = std::max(GetDisplay().targetFrameRate, 1);
  const bool saves = Service<Surface>().CanShowParts() && Now() - lastInput_ > kUnattendedAfter;
  return saves ? std::min(target, kUnattendedFrameRate) : target;
}

void Window::AwaitReturn() {
  for (SDL_Event event; runtime_.IsPaused() && !runtime_.WantsToQuit() && SDL_WaitEvent(&event);) {
    const Time previous = std::exchange(lastFrame_, Now());
    runtime_.clock().Skip(ToSeconds(lastFrame_ - previous));
    Handle(event);
  }
}

void Window::Handle(const SDL_Event& event) {
  Input& input = Service<Input>();
  switch (event.type) {
    case SDL_QUIT:
      return runtime_.Quit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_MOUSEMOTION:
      input.PointerMove(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.TurnWheel(event.wheel.preciseY);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 point = ToScreen(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONUP) {
        input.PointerUp(point);
      } else if (Rect{{}, ScreenSize()}.Contains(point)) {
        input.PointerDown(point);
      }
      break;
    }
    default:
      return;
  }
  lastInput_ = Now();
  StayAwake(kAwakeAfterInput);
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:  // SDL would wait for the Surface's hidden window as well
      return runtime_.Quit();
    case SDL_WINDOWEVENT_MINIMIZED:
      Service<Input>().PointerCancel();
      if (!runtime_.IsPaused()) runtime_.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (runtime_.IsPaused()) runtime_.SetPaused(false);
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      mustRedraw_ = true;
      break;
  }
}

// Events count in the window's points, and drawing in its pixels, which are more on a dense screen.
Vec2 Window::ToScreen(int x, int y) const {
  IVec2 points, pixels;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  const Slot view = Letterbox(pixels);
  const Vec2 pixelCenter = Vec2(x + 0.5f, points.y - y - 0.5f) * Vec2(pixels) / Vec2(points);
  return (pixelCenter - Vec2(view.origin)) / Vec2(view.size) * ScreenSize();
}

void Window::Draw() {
  IVec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  const Slot view = Letterbox(size);
  BuildDrawList(list_, view.size);
  const bool isWhole = std::exchange(mustRedraw_, false) || size != bufferSize_;
  const std::optional<Rect> changed = isWhole ? kWholeScreen : list_.DifferenceFrom(shown_);
  if (!changed) return;

  isWhole ? DrawWhole(size, view) : Redraw(*changed, size, view);
  std::swap(list_, shown_);
  StayAwake(kAwakeAfterPicture);
}

// The window's buffer takes a new size of the window only at a swap, so a picture drawn into a
// buffer of another size, which shows it misplaced and leaves the bars as they were, is drawn again
// into the buffer that the swap has made.
void Window::DrawWhole(IVec2 windowSize, Slot view) {
  Service<Renderer>().DrawToWindow(list_, view);
  SDL_GL_SwapWindow(window_);
  if (std::exchange(bufferSize_, windowSize) != windowSize) mustRedraw_ = true;
  bufferIsCurrent_ = false;
}

// Where the window's buffer keeps its picture, what stayed the same is not drawn again, and what
// lies under a change that covers the screen, such as a fade, is copied from the Renderer's layer.
// Only a swap takes a new size of the window, and it leaves the buffer undefined, so the next
// redraw after one draws everything.
void Window::Redraw(const Rect& changed, IVec2 windowSize, Slot view) {
  const Surface& surface = Service<Surface>();
  if (!surface.CanShowParts()) return DrawWhole(windowSize, view);
  const Vec2 share = changed.Size() / kWholeScreen.Size();
  const bool isWhole = !std::exchange(bufferIsCurrent_, true) || share.x * share.y > kLargeChange;
  const Slot pixels = Service<Renderer>().RedrawInWindow(
      list_, view, isWhole ? kWholeScreen : changed, list_.SharedStart(shown_));
  if (pixels.size.x > 0 && pixels.size.y > 0) surface.ShowPart(pixels.origin, pixels.size);
}

void Window::StayAwake(std::chrono::milliseconds span) {
  awakeUntil_ = std::max<Time>(awakeUntil_, Now() + span);
}

}  // namespace vorqa::engine
