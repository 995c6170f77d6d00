#include "bench/frame_meter.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <thread>

#include "engine/draw/gl/renderer.h"
#include "engine/draw/gl/video_memory.h"
#include "engine/draw/list/scene_walk.h"

namespace vorqa::bench {
namespace {

auto Now() { return std::chrono::steady_clock::now(); }

/// Other programs on the machine hardly show in this, as they would on the wall clock.
double ThreadMilliseconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double Stretch::Percentile(double share) const {
  std::vector<FrameCost> sorted = frames;
  std::ranges::sort(sorted, {}, &FrameCost::toList);
  return sorted.at(std::ceil(share * sorted.size()) - 1).toList;
}

double Stretch::WorstWithPictures() const {
  return std::ranges::max(frames, {}, &FrameCost::withPictures).withPictures;
}

FrameMeter::FrameMeter(drive::Driver& game) : game_(game) {
  game_.runFrame = [this] { RunFrame(); };
}

void FrameMeter::RunFrame() {
  Renderer& renderer = Service<Renderer>();
  const auto due = Now() + std::chrono::duration<double>(drive::Driver::kFrame);
  const double start = ThreadMilliseconds();
  game_.runtime().Frame(drive::Driver::kFrame);
  BuildDrawList(list_, ScreenSize());
  const double toList = ThreadMilliseconds() - start;

  // By the wall clock, since it may wait for the thread that preloads pictures.
  const auto listed = Now();
  renderer.Prepare(list_);
  Record({toList, toList + std::chrono::duration<double, std::milli>(Now() - listed).count()});

  // That thread gets the time that it has between a window's frames, and no more.
  while (Service<VideoMemory>().IsPreloading() && Now() < due)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void FrameMeter::Record(FrameCost cost) {
  if (current_.empty()) return;
  auto stretch = std::ranges::find(stretches_, current_, &Stretch::name);
  if (stretch == stretches_.end()) stretch = stretches_.insert(stretch, {current_});
  stretch->frames.push_back(cost);
}

}  // namespace vorqa::bench
