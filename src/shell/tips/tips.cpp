/*
 * Fills two timed tips and schedules their closing. The work is done in OnOpen, which also serves
 * a tip that is opened again while showing, so each keeps its closing tween in order to replace
 * it.
 */
#include "shell/tips/tips.h"

#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "shell/records/tip_data.h"

namespace vorqa::shell {
namespace {

constexpr float kFadeInTime = 0.2f;

}  // namespace

void CommonTip::OnOpen(const UIData& uiData) {
  const HintData* hint = uiData.As<HintData>();
  // With nothing to say the tip closes at once instead of showing an empty box.
  if (!hint || hint->TextID.empty()) return CloseSelf();

  Text->ChangeKey(hint->TextID);
  canvas->alpha = 0;
  tween::Fade(canvas, 1, kFadeInTime);
  // A time of zero or less is replaced by the default of HintData.
  const float seconds = hint->DispleyTime > 0 ? hint->DispleyTime : HintData().DispleyTime;
  // Without this the timer of the previous text would close the new one too early.
  closing_.Kill();
  closing_ = tween::After(this, seconds, [this] { CloseSelf(); });
}

void CommonTip::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("Text", Text);
  fields("canvas", canvas);
}

void GameHintTip::OnOpen(const UIData& uiData) {
  const GameHintTipData* hint = uiData.As<GameHintTipData>();
  if (!hint || hint->Text.empty()) return;

  Num->text = hint->Text;
  closing_.Kill();
  closing_ = tween::After(this, hint->ShowTime, [this] { CloseSelf(/*isReport=*/false); });
}

void GameHintTip::Describe(Fields& fields) {
  UIPanel::Describe(fields);
  fields("Num", Num);
}

REGISTER_COMPONENT(CommonTip);
REGISTER_COMPONENT(GameHintTip);

}  // namespace vorqa::shell
