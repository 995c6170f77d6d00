#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/random.h"
#include "engine/runtime/service.h"

namespace vorqa::engine {

class Scene;

/// The `content` folder beside the running program.
std::filesystem::path DefaultContentDir();

/// What a Runtime is started with.
struct RuntimeOptions {
  std::filesystem::path dataDir;                           ///< Where the player's state is kept.
  std::filesystem::path contentDir = DefaultContentDir();  ///< What the content build made.
  std::filesystem::path deploymentFile;  ///< Overrides members of the shipped settings.
  IVec2 screenSize{720, 1280};           ///< The logical screen, in pixels.
  std::optional<std::uint64_t> seed;
  std::optional<DateTime> now;  ///< Makes the wall clock virtual, starting here.
  std::string language;         ///< Stands in for the system's, as "de".
  int topInset = 0;             ///< Pixels of the screen's top that a notch takes.
  bool offScreen = true;        ///< Nothing reaches the desktop: no sound, no links opened.
};

/// Hands work to the main thread, which runs it at the start of its next frame. Any thread may keep
/// and use a copy; work posted after the Runtime has ended is dropped.
class Mailbox {
 public:
  Mailbox();
  void Post(std::function<void()> work) const;

 private:
  friend class Runtime;
  struct Queue;

  void RunPosted();
  void Close();

  std::shared_ptr<Queue> queue_;
};

/// The one owner of the scene, the clock, the random source and every service. At most one exists
/// at a time; destroying it frees everything, and a second one over the same data folder is a
/// restart.
class Runtime {
 public:
  /// Throws, with a message for the player, when the data folder or the settings cannot be used.
  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current();

  /// Runs one frame, up to but not including drawing. `seconds` have passed since the last.
  void Frame(double seconds);

  /// Tells the behaviours that the game went to the background or came back. They are also told
  /// that it is in the foreground in the first frame.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  /// Lays something that is not the game over it, as a phone does with a full-screen ad, until that
  /// node is destroyed. To the game this is a pause. Meanwhile frames serve only the pointer and
  /// the Update of the cover's behaviours: game time, routines, tweens and posted work all wait.
  void Cover(Node* cover);
  bool IsCovered() const { return covered_; }

  /// Asks the host to end the program; with a message, it shows that and exits with an error.
  void Quit(std::string error = {});
  bool WantsToQuit() const { return wantsToQuit_; }
  const std::string& QuitError() const { return quitError_; }
  /// Whether the Runtime is being destroyed, when nothing new should be made.
  bool IsEnding() const { return ending_; }

  /// How many exceptions have escaped from callbacks.
  int FailureCount() const { return failureCount_; }

  const RuntimeOptions& options() const { return options_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Scene& scene() { return *scene_; }
  const Mailbox& mailbox() const { return mailbox_; }

 private:
  friend void ReportFailure(std::string_view where);
  friend void* detail::FindService(std::size_t slot);
  friend void detail::AddService(std::size_t slot, std::shared_ptr<void> service);

  void StartServices();
  void CoveredFrame(double seconds);
  void NotifyPause(bool paused);
  void End();

  RuntimeOptions options_;
  Clock clock_;
  Random random_;
  Mailbox mailbox_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::shared_ptr<void>> services_;  // by slot
  std::vector<std::size_t> serviceOrder_;        // slots, oldest first
  std::string quitError_;
  int failureCount_ = 0;
  Ref<Node> cover_;
  bool covered_ = false;
  bool paused_ = false;
  bool wantsToQuit_ = false;
  bool ending_ = false;
};

/// The logical screen in pixels. Screen points count from its bottom left corner.
inline Vec2 ScreenSize() { return Runtime::Current().options().screenSize; }

}  // namespace vorqa::engine
