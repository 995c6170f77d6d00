#include "engine/runtime/runtime.h"

#include <malloc.h>

#include <atomic>
#include <random>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/device/deployment.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace vorqa::engine {
namespace {

Runtime* current = nullptr;

std::uint64_t FreshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

/// Blocks of more than this many bytes get pages of their own, which go back to the system as soon
/// as they are freed. The C library would otherwise raise this bound to the largest block freed so
/// far, and keep the room of every smaller block in the heap of the thread that freed it, so that
/// checking or decoding one large picture would cost megabytes for good.
constexpr int kOwnPagesFrom = 128 << 10;

}  // namespace

std::filesystem::path DefaultContentDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      clock_(options_.now),
      random_(options_.seed ? *options_.seed : FreshSeed()),
      scene_(std::make_unique<Scene>()) {
  if (current) throw std::logic_error("a Runtime exists already");
  current = this;
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  try {
    StartServices();
  } catch (...) {
    End();
    throw;
  }
}

Runtime::~Runtime() { End(); }

// The services that can refuse to start, or must outlive the others.
void Runtime::StartServices() {
  Service<Deployment>();
  Service<Preferences>();
  Service<Audio>();
}

void Runtime::Frame(double seconds) {
  if (covered_) return CoveredFrame(seconds);
  clock_.BeginFrame(seconds);

  mailbox_.RunPosted();
  GetHttp().Update();
  GetAudio().Update();
  Service<Input>().BeginFrame();
  Service<PointerRouter>().Update();

  scene_->StartNew();
  if (clock_.FrameNumber() == 1) scene_->NotifyPause(false);
  scene_->Update();
  scene_->routines().ResumeDue();
  AdvanceTweens(clock_.DeltaTime());
  scene_->StartNew();  // what woke in this frame is not drawn unstarted
  Animator::AdvanceAll(clock_.DeltaTime());
  scene_->LateUpdate();
  scene_->routines().ResumeAtEndOfFrame();
  ArrangeLayouts();

  scene_->FreeDestroyed();
  GetPreferences().Commit();
}

void Runtime::CoveredFrame(double seconds) {
  clock_.Skip(seconds);
  Service<Input>().BeginFrame();
  Service<PointerRouter>().Update();
  if (cover_) scene_->UpdateWithin(cover_);
  ArrangeLayouts();
  scene_->FreeDestroyed();
  if (cover_) return;
  covered_ = false;
  Service<Input>().ReturnFinger();
  if (!paused_) NotifyPause(false);
}

void Runtime::Cover(Node* cover) {
  cover_ = cover;
  Service<Input>().LendFinger();
  if (!std::exchange(covered_, true) && !paused_) NotifyPause(true);
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused && !covered_) NotifyPause(paused);
}

void Runtime::NotifyPause(bool paused) {
  GetAudio().SetPaused(paused);
  scene_->NotifyPause(paused);
  GetPreferences().Commit();  // there may be no further frame
}

void Runtime::Quit(std::string error) {
  wantsToQuit_ = true;
  if (quitError_.empty()) quitError_ = std::move(error);
}

void Runtime::End() {
  ending_ = true;
  mailbox_.Close();
  scene_->NotifyQuit();
  scene_->DestroyAll();
  // A value set for later may be made from a service, such as a model of the game's.
  if (auto* preferences = FindService<Preferences>()) preferences->MakeLaterValues();
  while (!serviceOrder_.empty()) {
    const std::size_t slot = serviceOrder_.back();
    serviceOrder_.pop_back();
    std::exchange(services_[slot], nullptr).reset();
    scene_->DestroyAll();  // whatever its destructor made
  }
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no Runtime exists");
  return *current;
}

Clock& GetClock() { return Runtime::Current().clock(); }
Random& GetRandom() { return Runtime::Current().random(); }
Scene& GetScene() { return Runtime::Current().scene(); }

void ReportFailure(std::string_view where) {
  if (current) ++current->failureCount_;
  try {
    throw;
  } catch (const std::exception& failure) {
    LogError("exception in {}: {}", where, failure.what());
  } catch (...) {
    LogError("exception in {}", where);
  }
}

std::size_t detail::NewServiceSlot() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void* detail::FindService(std::size_t slot) {
  return current && slot < current->services_.size() ? current->services_[slot].get() : nullptr;
}

void detail::AddService(std::size_t slot, std::shared_ptr<void> service) {
  Runtime& runtime = Runtime::Current();
  if (slot >= runtime.services_.size()) runtime.services_.resize(slot + 1);
  runtime.services_[slot] = std::move(service);
  runtime.serviceOrder_.push_back(slot);
}

}  // namespace vorqa::engine
