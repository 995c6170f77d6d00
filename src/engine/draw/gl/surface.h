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

 private:
  [[noreturn]] void Fail(const char* what);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace vorqa::engine
