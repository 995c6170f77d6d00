#include "engine/runtime/loading.h"

#include <chrono>
#include <thread>

#include "engine/runtime/service.h"
#include "engine/runtime/worker.h"

namespace vorqa::engine {
namespace {

/// Files are read, checked and encoded by this many threads at once. Such work is seldom, and
/// pictures to be drawn have threads of their own.
constexpr int kLoadingThreads = 2;
/// How often AwaitLoadingThreads looks.
constexpr auto kPatience = std::chrono::microseconds(100);

/// The threads of one Runtime that do work for LoadAside. Being a service, they end with the
/// Runtime, after its mailbox has closed, and finish the jobs that they have begun.
struct LoadingThreads {
  Worker worker{nullptr, kLoadingThreads};
};

}  // namespace

void AwaitLoadingThreads() {
  if (const auto* threads = FindService<LoadingThreads>()) {
    while (threads->worker.IsBusy()) std::this_thread::sleep_for(kPatience);
  }
}

void detail::AddLoadingJob(std::function<void()> job) {
  Service<LoadingThreads>().worker.Add(std::move(job));
}

}  // namespace vorqa::engine
