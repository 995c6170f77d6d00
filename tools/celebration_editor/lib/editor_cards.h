#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "table/fwd.h"

namespace vorqa::celebration {

/// A stack of copies of one card, which stands in for the cards of a won game.
class AnimEditorCardsBehaviour final : public Component {
 public:
  AnimEditorCardsBehaviour(Node* target, Vec3 cardPos) : target_(target), cardPos_(cardPos) {}

  /// A fresh stack in place of the last one, wherever its cards have gone.
  void SpawnCards();
  void ClearCards();
  std::vector<table::CommonCard*> Copies() const;
  /// One more copy, which is the caller's.
  Node* CopyTarget(Node* parent, Vec3 position) const;

 private:
  void Awake() override { SpawnCards(); }

  Ref<Node> target_;
  Vec3 cardPos_;
  std::vector<Ref<Node>> cards_;
};

}  // namespace vorqa::celebration
