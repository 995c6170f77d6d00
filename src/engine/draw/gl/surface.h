#pragma once

#include "engine/core/math.h"

struct SDL_Window;

namespace vorqa::engine {

/// The GLES 3 context and its window; a service. An off-screen Runtime's needs no display, and is
/// made only once a picture is wanted.
class Surface {
 public:
  /// Throws, with a message for the player, when there is no display or no GLES 3.
  Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  /// It starts hidden.
  SDL_Window* window() const { return window_; }

  /// Whether ShowPart works and pays: with software GL under X11.
  bool CanShowParts() const { return copySubBuffer_ != nullptr; }
  /// Shows these pixels of what has been drawn. Unlike a swap, it leaves the drawing as it is.
  void ShowPart(IVec2 origin, IVec2 size) const;

  /// Makes a second context, which shares the textures; false when the driver cannot.
  bool AddLoadingContext();
  /// Gives that context to the calling thread, or takes it back; false when that fails.
  bool UseLoadingContext(bool use) const;

 private:
  [[noreturn]] void Fail(const char* what);
  void Close();
  void FindCopySubBuffer();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  SDL_Window* loadingWindow_ = nullptr;  // never shown; a context needs one
  void* loadingContext_ = nullptr;

  // GLX_MESA_copy_sub_buffer, in types that need no X11 header.
  void* xDisplay_ = nullptr;
  unsigned long xDrawable_ = 0;
  void (*copySubBuffer_)(void*, unsigned long, int, int, int, int) = nullptr;
};

}  // namespace vorqa::engine
