#pragma once

#include <string>
#include <vector>

#include "drive/lib/driver.h"
#include "engine/draw/list/draw_list.h"

namespace vorqa::bench {

/// What one frame cost the main thread, in milliseconds.
struct FrameCost {
  /// CPU time up to the finished draw list.
  double toList = 0;
  /// The same, and getting the list's new pictures into video memory.
  double withPictures = 0;
};

/// The frames of one thing that the player does.
struct Stretch {
  std::string name;
  std::vector<FrameCost> frames;

  /// The cost up to the draw list that this share of the frames stays within.
  double Percentile(double share) const;
  double WorstToList() const { return Percentile(1); }
  double WorstWithPictures() const;
};

/// Runs a driver's frames as a window would, short of filling in the pixels, and times them.
class FrameMeter {
 public:
  explicit FrameMeter(drive::Driver& game);
  FrameMeter(const FrameMeter&) = delete;
  ~FrameMeter() { game_.runFrame = nullptr; }

  /// The frames that follow count towards that name. With an empty one they do not count.
  void Begin(std::string name) { current_ = std::move(name); }

  /// In the order in which they first came up.
  const std::vector<Stretch>& stretches() const { return stretches_; }
  /// In the last frame.
  int DrawCalls() const { return std::ssize(list_.Batches()); }

 private:
  void RunFrame();
  void Record(FrameCost cost);

  drive::Driver& game_;
  DrawList list_;
  std::string current_;
  std::vector<Stretch> stretches_;
};

}  // namespace vorqa::bench
