#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "framework/json/json_record.h"
#include "spider/board/card_id.h"

namespace vorqa::spider {

/// The twelve piles. Unscoped, because a pile is also its number. The names are stored and
/// reported.
enum SpiderPilesType : int {
  Table0,
  Table1,
  Table2,
  Table3,
  Table4,
  Table5,
  Table6,
  Table7,
  Table8,
  Table9,
  Stock,
  Foundation
};

inline constexpr SpiderPilesType kNoPile = SpiderPilesType(-1);
inline constexpr std::array kTables{Table0, Table1, Table2, Table3, Table4,
                                    Table5, Table6, Table7, Table8, Table9};
inline constexpr std::array kAllPiles{Table0, Table1, Table2, Table3, Table4, Table5,
                                      Table6, Table7, Table8, Table9, Stock,  Foundation};

constexpr bool IsTable(SpiderPilesType pile) { return pile >= Table0 && pile <= Table9; }

/// One pile as card ids, the bottom card first. A whole-pile ("total") index counts the face-down
/// cards and then the face-up ones. A getter that has no card to give logs an error and answers a
/// negative number.
struct SpiderCardIdsData {
  static constexpr int kOutsidePile = -99;

  std::vector<int> down;  ///< In the stock every slot, the last dealt first; some may be empty.
  std::vector<int> up;
  std::vector<int> upShade;  ///< The first part of `up`, which cannot be moved.
  std::vector<int> upLight;  ///< The rest of `up`: its longest descending tail of one suit.
  JSON_RECORD(down, up, upShade, upLight);

  bool operator==(const SpiderCardIdsData&) const = default;

  int GetTotalCount() const { return GetDownCount() + GetUpCount(); }
  int GetDownCount() const { return std::ssize(down); }
  int GetUpCount() const { return std::ssize(up); }
  int GetUpShadeCount() const { return std::ssize(upShade); }
  int GetUpLightCount() const { return std::ssize(upLight); }
  bool IsEmpty() const { return down.empty() && up.empty(); }
  bool HasDown() const { return !down.empty(); }
  bool HasShade() const { return !upShade.empty(); }

  bool IsUpCardOfTotal(int index) const;
  bool IsUpShadeCardOfTotal(int index) const;
  bool IsTotaleIndexCardLight(int index) const;

  int GetUpLightEnd() const;
  int GetUpLightHead() const;
  int GetUpLightAt(int index) const;
  int GetCardOfTotal(int index) const;
  int GetDownCardIdByIndex(int index) const;
  int GetUpCardIdByIndex(int index) const;

  void AddToDownList(int cardId) { down.push_back(cardId); }
  void AddToUpList(int cardId);
  void AddToUpList(std::span<const int> cardIds);
  void FlipDownLastCardToUp();
  void FlipUpCardToDownLast();
  /// Removes the last `count` face-up cards, or nothing when there are fewer.
  void RemoveUpCardsFromBottom(int count);
  /// Leaves an empty slot, so that other indices stay valid until RemoveEmptySlots.
  void MakeEmptyOfTotal(int index);
  void RemoveEmptySlots();
  void TryRefreshShadeAndLight();
};

/// The board: empty between games, otherwise one record for each pile.
using PileMap = std::map<SpiderPilesType, SpiderCardIdsData>;

/// A missing pile reads as an empty one.
const SpiderCardIdsData& PileOf(const PileMap& piles, SpiderPilesType type);

}  // namespace vorqa::spider
