#pragma once

#include "engine/tween/tween.h"
#include "spider/events.h"
#include "table/cards/base_card.h"
#include "table/touch/touch_target.h"

namespace vorqa::table {

/// A card of the table: it turns over, shakes and dims, and reports a touch as a click or a drag.
/// CardUtillity makes it, and SafeObjectPool<CommonCard> takes it back.
class CommonCard final : public BaseCard, public ICanTouch, public IGetExtra, ICanSendEvent {
 public:
  CardHandle Handle() { return {GetCardId(), this}; }

  void UpdateFaceUp(bool faceUp) override;
  /// Turns over in `time` seconds, after `delay`.
  void UpdateFaceUp(bool faceUp, float time, float delay = 0);
  /// From the call that turns it over, the delay included, until it has turned.
  bool IsFlipping() const { return rotateTween_.IsActive(); }

  /// Says "no".
  void ShakeAction();

  /// Fades to dimmed, when it takes no touch, or back to bright.
  void SetMaskEnable(bool enable);
  void SetCardMaskVisible(bool visible) override;
  bool IsUpCardLight() const { return !dimmed_; }

  void OnTouchStart() override;
  void OnTouchMove() override;
  void OnTouchEnd() override;
  void OnRecycled() override;

  /// An animation or the finger decides where it is, not its pile (see CardBoard).
  bool inFlight = false;

 private:
  enum class Gesture { None, Pressed, Dragging };

  Tween rotateTween_, shakeTween_;
  Gesture gesture_ = Gesture::None;
  Vec2 touchStartPos_{};
  bool dimmed_ = false;
};

/// Where the finger is in the table's world.
Vec2 TouchWorldPosition();

}  // namespace vorqa::table
