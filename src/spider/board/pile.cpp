/*
 * Implements a pile as two stored lists, face-down and face-up cards, plus two lists derived from
 * the face-up one. Methods that add or remove face-up cards finish by rebuilding the derived
 * lists, and the getters rely on that. MakeEmptyOfTotal leaves them as they were until
 * RemoveEmptySlots.
 */
#include "spider/board/pile.h"

#include "engine/core/log.h"

namespace vorqa::spider {
namespace {

// Shared bounds check of the getters; each passes its own name for the log and its own answer for
// a missing card.
int CardAt(const std::vector<int>& cards, int index, std::string_view getter, int otherwise) {
  if (index >= 0 && index < std::ssize(cards)) return cards[index];
  LogError("{} 返回值异常", getter);
  return otherwise;
}

}  // namespace

const SpiderCardIdsData& PileOf(const PileMap& piles, SpiderPilesType type) {
  // One static empty pile serves all misses, so the returned reference stays valid.
  static const SpiderCardIdsData kMissing;
  const auto found = piles.find(type);
  return found == piles.end() ? kMissing : found->second;
}

bool SpiderCardIdsData::IsUpCardOfTotal(int index) const {
  return index >= GetDownCount() && index < GetTotalCount();
}

bool SpiderCardIdsData::IsUpShadeCardOfTotal(int index) const {
  // With 3 cards down and 4 up, 2 of them shaded, the indices 3 and 4 are shaded, 5 and 6 light,
  // and 7 is outside the pile.
  return IsUpCardOfTotal(index) && index - GetDownCount() < GetUpShadeCount();
}

bool SpiderCardIdsData::IsTotaleIndexCardLight(int index) const {
  return IsUpCardOfTotal(index) && !IsUpShadeCardOfTotal(index);
}

int SpiderCardIdsData::GetUpLightEnd() const {
  // An empty list gives index -1, which CardAt logs and answers with kEmptySlot.
  return CardAt(upLight, GetUpLightCount() - 1, __func__, kEmptySlot);
}

int SpiderCardIdsData::GetUpLightHead() const { return CardAt(upLight, 0, __func__, kEmptySlot); }

int SpiderCardIdsData::GetUpLightAt(int index) const {
  return CardAt(upLight, index, __func__, kNoCard);
}

int SpiderCardIdsData::GetCardOfTotal(int index) const {
  if (IsUpCardOfTotal(index)) return up[index - GetDownCount()];
  // An index past the whole pile is also past the face-down cards, so this one check catches both
  // ends.
  return CardAt(down, index, __func__, kOutsidePile);
}

int SpiderCardIdsData::GetDownCardIdByIndex(int index) const {
  return CardAt(down, index, __func__, kEmptySlot);
}

int SpiderCardIdsData::GetUpCardIdByIndex(int index) const {
  return CardAt(up, index, __func__, kEmptySlot);
}

void SpiderCardIdsData::AddToUpList(int cardId) { AddToUpList(std::span(&cardId, 1)); }

// The span must not view `up` itself, because inserting may move its storage.
void SpiderCardIdsData::AddToUpList(std::span<const int> cardIds) {
  up.insert(up.end(), cardIds.begin(), cardIds.end());
  TryRefreshShadeAndLight();
}

void SpiderCardIdsData::FlipDownLastCardToUp() {
  if (down.empty()) return;
  // The id is passed by value, so it is still good after the card leaves `down`.
  AddToUpList(down.back());
  down.pop_back();
}

void SpiderCardIdsData::FlipUpCardToDownLast() {
  if (up.empty()) return;
  // Takes the first face-up card, the one next to the face-down cards, which undoes a flip even
  // when other cards lie on it.
  down.push_back(up.front());
  up.erase(up.begin());
  TryRefreshShadeAndLight();
}

void SpiderCardIdsData::RemoveUpCardsFromBottom(int count) {
  if (count < 0 || count > GetUpCount()) return;
  up.resize(GetUpCount() - count);
  TryRefreshShadeAndLight();
}

void SpiderCardIdsData::MakeEmptyOfTotal(int index) {
  if (index < 0 || index >= GetTotalCount()) return;
  (IsUpCardOfTotal(index) ? up[index - GetDownCount()] : down[index]) = kEmptySlot;
}

void SpiderCardIdsData::RemoveEmptySlots() {
  std::erase(down, kEmptySlot);
  std::erase(up, kEmptySlot);
  TryRefreshShadeAndLight();
}

void SpiderCardIdsData::TryRefreshShadeAndLight() {
  // Walks back from the last card while each pair continues a run. For up = 25, 11, 10 the pair
  // 11, 10 does, but 25 is of another suit, so 25 is shaded and 11, 10 are light. An empty `up`
  // leaves both lists empty.
  auto head = up.empty() ? up.end() : up.end() - 1;
  while (head != up.begin() && ContinuesRun(head[-1], head[0])) --head;
  upShade.assign(up.begin(), head);
  upLight.assign(head, up.end());
}

}  // namespace vorqa::spider
