#pragma once

#include <vector>

#include "celebration/anim_data.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "table/fwd.h"

namespace vorqa::celebration {

using Cards = std::vector<Ref<table::CommonCard>>;

/// One playing of a celebration.
class ICardCongratulationAnim {
 public:
  virtual ~ICardCongratulationAnim() = default;

  /// `behaviour` runs its routines. It may move `containerParent`, and owns all that is below it.
  virtual void DoAnim(const CardsCongratulationAnimData& data, Behaviour* behaviour,
                      Node* containerParent, Cards targetObjs) = 0;
  /// Destroys the containers, so the cards must have been taken out.
  virtual void StopAnim() = 0;
};

/// A celebration that lays out empty containers, puts card i into container i, and then moves the
/// containers.
///
/// Stopping ends every routine given to Start and every tween of ContainerParent or of a node below
/// it. A subclass that keeps to those has nothing to clean up.
class AbstractCardCongratulationAnim : public ICardCongratulationAnim {
 public:
  void DoAnim(const CardsCongratulationAnimData& data, Behaviour* behaviour, Node* containerParent,
              Cards targetObjs) final;
  void StopAnim() final;

 protected:
  /// How the cards come into their containers.
  struct Entry {
    bool needRotate = false;       ///< They turn as their containers do.
    bool isOrderIncrease = false;  ///< The last one is on top, rather than the first.
  };

  virtual void InitContainers() = 0;
  /// The main routine; it may Start others beside it.
  virtual Routine Play() = 0;
  virtual void Stop() {}

  int CardCount() const { return static_cast<int>(TargetObjs.size()); }
  int ContainerCount() const { return static_cast<int>(Containers.size()); }
  Vec3 CardScale() const { return Vec3(Data.scaleSize); }
  void Start(Routine routine);

  /// A node below ContainerParent that carries a group of containers.
  Node* AddCentre(Vec2 position = {});
  /// The next card's container.
  Node* AddContainer(Node* parent, Vec2 position = {}, float angle = 0);
  /// Containers on a circle round `centre`, the first at its right, each with its top outward.
  void AddRing(Node* centre, int count, float radius, float angleStep);

  /// The cards fly in one after another. It ends as the last one sets off.
  Routine MoveCardToContainerAnim(Entry entry);
  /// Sends card i on its way into its container, and returns that move.
  Tween SendToContainer(int i, int sortingOrder);
  /// The cards fade away where they are and reappear in their containers.
  Routine MeteorMoveCardsAnim();

  CardsCongratulationAnimData Data;
  Ref<Node> ContainerParent;
  Cards TargetObjs;
  std::vector<Ref<Node>> Containers;

 private:
  Ref<Behaviour> behaviour_;
  std::vector<RoutineHandle> Routines;
};

}  // namespace vorqa::celebration
