/*
 * Collects lines under the current frame number; older ones may stay stored but are not handed
 * out.
 */
#include "engine/draw/debug_lines.h"

#include "engine/runtime/clock.h"
#include "engine/runtime/service.h"

namespace vorqa::engine {

void DebugLines::Add(const Line& line) {
  // Must come before frame_ changes, or an earlier frame's lines would pass for new ones.
  if (OfThisFrame().empty()) lines_.clear();
  frame_ = GetClock().FrameNumber();
  lines_.push_back(line);
}

std::span<const DebugLines::Line> DebugLines::OfThisFrame() const {
  if (frame_ != GetClock().FrameNumber()) return {};
  return lines_;
}

void DrawDebugLine(Vec3 from, Vec3 to, Color color) {
  Service<DebugLines>().Add({from, to, color});
}

}  // namespace vorqa::engine
