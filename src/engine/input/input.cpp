/*
 * Collects what the host reports between frames and, in BeginFrame, turns it into a state that
 * holds still for the whole frame. Keys and wheel are handed over all at once, but touch events
 * wait in a queue that gives up one per frame, so a press and a release reported together still
 * show in separate frames. The reported members run ahead of what the game sees.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace vorqa::engine {

bool Input::WasPressed(Key key) const { return std::ranges::find(keys_, key) != keys_.end(); }

bool Input::WasReleased(Key key) const { return std::ranges::count(releases_, key) > 0; }

void Input::PointerDown(Vec2 position) {
  PointerCancel();  // in case the last release was lost
  reported_.push_back({TouchPhase::Began, position});
  reportedPointer_ = position;
  reportedDown_ = true;
}

void Input::PointerMove(Vec2 position) {
  // The position is stored before the test, so a hovering mouse is followed too, though it queues
  // nothing.
  if (std::exchange(reportedPointer_, position) == position || !reportedDown_) return;
  // Successive moves merge into the latest: Began, Moved to 2, Moved to 3 leaves Began, Moved to
  // 3. Otherwise the one-per-frame queue would lag behind the finger.
  if (!reported_.empty() && reported_.back().phase == TouchPhase::Moved) reported_.pop_back();
  reported_.push_back({TouchPhase::Moved, position});
}

void Input::PointerUp(Vec2 position) {
  PointerMove(position);
  if (std::exchange(reportedDown_, false)) reported_.push_back({TouchPhase::Ended, position});
}

void Input::PointerCancel() {
  if (!std::exchange(reportedDown_, false)) return;
  reported_.push_back({TouchPhase::Canceled, reportedPointer_});
}

void Input::PressKey(Key key) { reportedKeys_.push_back(key); }

void Input::ReleaseKey(Key key) { reportedReleases_.push_back(key); }

void Input::TurnWheel(float notches) { reportedWheel_ += notches; }

void Input::LendFinger() {
  if (touch_) lent_ = {TouchPhase::Canceled, touch_->position};
  PointerCancel();
}

void Input::ReturnFinger() {
  if (!lent_) return;
  PointerCancel();
  // At the front, so that the game sees the old touch cancelled before anything reported since.
  reported_.push_front(*std::exchange(lent_, std::nullopt));
}

void Input::BeginFrame() {
  keys_ = std::exchange(reportedKeys_, {});
  releases_ = std::exchange(reportedReleases_, {});
  wheel_ = std::exchange(reportedWheel_, 0);
  AdvanceTouch();
  pointer_ = touch_ ? touch_->position : reportedPointer_;
}

void Input::AdvanceTouch() {
  if (!reported_.empty()) {
    touch_ = reported_.front();
    reported_.pop_front();
  } else if (reportedDown_) {
    // With the finger down and the queue empty, its Began has already been taken, so touch_ holds
    // a value here.
    touch_->phase = TouchPhase::Stationary;
  } else {
    // An Ended or Canceled touch has had its one frame.
    touch_.reset();
  }
}

}  // namespace vorqa::engine
