#pragma once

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

  /// Makes a second context, which shares the textures; false when the driver cannot.
  bool AddLoadingContext();
  /// Gives that context to the calling thread, or takes it back; false when that fails.
  bool UseLoadingContext(bool use) const;

 private:
  [[noreturn]] void Fail(const char* what);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  SDL_Window* loadingWindow_ = nullptr;  // never shown; a context needs one
  void* loadingContext_ = nullptr;
};

}  // namespace vorqa::engine
