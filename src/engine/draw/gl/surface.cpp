#include "engine/draw/gl/surface.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/runtime/runtime.h"

#ifdef __SANITIZE_ADDRESS__
// SDL talks to the desktop through D-Bus, whose library loses a buffer that we never see.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// The GL driver keeps thread-local data on the heap. When that happens to lie 16 bytes into a page,
// g++ 12's sanitizer takes what is before it for its size, and the leak check crashes at exit.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace vorqa::engine {
namespace {

/// Leaves room for the title bar and for panels that the desktop does not declare.
constexpr float kLargestShareOfDesktop = 0.88f;

void StartVideo(bool offScreen) {
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Only a window reads the event that SDL turns a signal into.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("there is no display to draw on ({})", SDL_GetError()));
  }

  // Left to itself, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool showsNothing = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  if (showsNothing && !offScreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on (is DISPLAY set?)");
  }
}

IVec2 SizeThatFitsDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return ScreenSize();
  const Vec2 room = Vec2(desktop.w, desktop.h) * kLargestShareOfDesktop / ScreenSize();
  return glm::round(ScreenSize() * std::min({room.x, room.y, 1.f}));
}

/// A GL driver that is unloaded with its context leaks its tables, and is slow to load again for
/// the next Runtime. Which libraries make it up differs between machines, so all of them stay.
void KeepLibrariesLoaded() {
  std::vector<std::string> names;
  const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

template <class Signature>
Signature* GlFunction(const char* name) {
  return reinterpret_cast<Signature*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

Surface::Surface() {
  const bool offScreen = Runtime::Current().options().offScreen;
  StartVideo(offScreen);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  const IVec2 size = offScreen ? IVec2(1) : SizeThatFitsDesktop();
  window_ = SDL_CreateWindow(
      "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) Fail("cannot open a window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("OpenGL ES 3 is not available");
  KeepLibrariesLoaded();
  FindCopySubBuffer();
}

Surface::~Surface() { Close(); }

void Surface::FindCopySubBuffer() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer.starts_with("llvmpipe") || SDL_GetCurrentVideoDriver() != std::string_view("x11"))
    return;
  const auto currentContext = GlFunction<void*()>("glXGetCurrentContext");
  if (!currentContext || currentContext() != context_) return;  // it is EGL's

  xDisplay_ = GlFunction<void*()>("glXGetCurrentDisplay")();
  xDrawable_ = GlFunction<unsigned long()>("glXGetCurrentDrawable")();
  const char* extensions =
      GlFunction<const char*(void*, int)>("glXQueryExtensionsString")(xDisplay_, 0);
  if (!extensions || !SDL_strstr(extensions, "GLX_MESA_copy_sub_buffer")) return;
  copySubBuffer_ =
      GlFunction<std::remove_pointer_t<decltype(copySubBuffer_)>>("glXCopySubBufferMESA");
}

void Surface::ShowPart(IVec2 origin, IVec2 size) const {
  glFinish();
  copySubBuffer_(xDisplay_, xDrawable_, origin.x, origin.y, size.x, size.y);
}

bool Surface::AddLoadingContext() {
  loadingWindow_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, true);
  if (loadingWindow_) loadingContext_ = SDL_GL_CreateContext(loadingWindow_);
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, false);
  SDL_GL_MakeCurrent(window_, context_);
  return loadingContext_ != nullptr;
}

bool Surface::UseLoadingContext(bool use) const {
  return SDL_GL_MakeCurrent(loadingWindow_, use ? loadingContext_ : nullptr) == 0;
}

void Surface::Fail(const char* what) {
  const std::string message = fmt::format("{} ({})", what, SDL_GetError());
  Close();
  throw std::runtime_error(message);
}

void Surface::Close() {
  if (loadingContext_) SDL_GL_DeleteContext(loadingContext_);
  if (loadingWindow_) SDL_DestroyWindow(loadingWindow_);
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace vorqa::engine
