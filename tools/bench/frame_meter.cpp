#include "bench/frame_meter.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/draw/gl/renderer.h"
#include "engine/draw/list/scene_walk.h"

namespace vorqa::bench {
namespace {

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

double Stretch::Worst() const {
  return std::ranges::max(frames, {}, &FrameCost::withPictures).withPictures;
}

FrameMeter::FrameMeter(drive::Driver& game) : game_(game) {
  game_.runFrame = [this] { RunFrame(); };
}

void FrameMeter::RunFrame() {
  Renderer& renderer = Service<Renderer>();
  const double start = ThreadMilliseconds();
  game_.runtime().Frame(drive::Driver::kFrame);
  BuildDrawList(list_, ScreenSize());
  const double listed = ThreadMilliseconds();
  renderer.Prepare(list_);
  Record({listed - start, ThreadMilliseconds() - start});
}

void FrameMeter::Record(FrameCost cost) {
  if (current_.empty()) return;
  auto stretch = std::ranges::find(stretches_, current_, &Stretch::name);
  if (stretch == stretches_.end()) stretch = stretches_.insert(stretch, {current_});
  stretch->frames.push_back(cost);
}

}  // namespace vorqa::bench
