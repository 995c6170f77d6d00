/*
 * Plays a short particle burst with a suit's sprite and hands the object back to its pool when the
 * time is up.
 */
#include "table/effects/recover_card_action.h"

#include "engine/template/fields.h"
#include "engine/tween/tweens.h"
#include "table/cards/common_object_pool.h"

namespace vorqa::table {
namespace {

constexpr float kBurstTime = 1.2f;

}  // namespace

void RecoverCardAction::ShowSuit(int suit, Vec3 pos) {
  // A recycle still pending from an earlier burst would otherwise cut this one short.
  seq.Kill();
  Partic->sprite = SuitMaterials.at(suit);
  node()->SetLocalPosition(pos);
  node()->SetActive(true);
  Partic->Play();
  seq = tween::After(this, kBurstTime,
                     [this] { SafeObjectPool<RecoverCardAction>::Instance().Recycle(this); });
}

void RecoverCardAction::OnRecycled() {
  node()->SetParent(CommonObjectPool::Instance().node());
  // Set after the change of parent, so that the next burst starts from a local scale of 1.
  node()->SetLocalScale(Vec3(1));
  node()->SetActive(false);
}

void RecoverCardAction::Describe(Fields& fields) {
  fields("SuitMaterials", SuitMaterials);
  fields("Partic", Partic);
}

REGISTER_COMPONENT(RecoverCardAction);

}  // namespace vorqa::table
