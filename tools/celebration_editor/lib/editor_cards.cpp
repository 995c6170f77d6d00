/*
 * Keeps a stack of clones of one sample card for the animation to move, and replaces the whole
 * stack when asked for a fresh one.
 */
#include "celebration_editor/lib/editor_cards.h"

#include <utility>

#include "celebration/anim_data.h"
#include "engine/template/template.h"
#include "table/cards/common_card.h"

namespace vorqa::celebration {

void AnimEditorCardsBehaviour::SpawnCards() {
  ClearCards();
  for (int i = 0; i < kCelebratedCards; ++i) cards_.push_back(CopyTarget(node(), cardPos_));
}

void AnimEditorCardsBehaviour::ClearCards() {
  // The list is emptied before the first card is destroyed, so cards_ does not keep destroyed
  // cards.
  for (Node* card : std::exchange(cards_, {})) card->Destroy();
}

std::vector<table::CommonCard*> AnimEditorCardsBehaviour::Copies() const {
  std::vector<table::CommonCard*> copies;
  for (const Node* card : cards_) copies.push_back(card->Get<table::CommonCard>());
  return copies;
}

Node* AnimEditorCardsBehaviour::CopyTarget(Node* parent, Vec3 position) const {
  Node* copy = Clone(target_, parent);
  copy->SetPosition(position);
  // The sample may be switched off, as the editor's is, but a copy has to show.
  copy->SetActive(true);
  return copy;
}

}  // namespace vorqa::celebration
