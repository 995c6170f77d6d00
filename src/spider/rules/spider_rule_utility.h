#pragma once

#include <optional>
#include <vector>

#include "framework/core/roles.h"
#include "spider/board/operation.h"
#include "spider/board/pile.h"

namespace vorqa::spider {

enum class SpiderHintType { Draw, Move };

/// One suggestion: a move, or a deal from the stock.
struct SpiderHintData {
  SpiderHintType Type = SpiderHintType::Draw;
  SpiderPilesType From = Table0;
  SpiderPilesType To = Table0;
  int Count = 1;

  bool operator==(const SpiderHintData&) const = default;
};

/// Where a card lies: its pile and its whole-pile index.
struct CardPlace {
  SpiderPilesType pile;
  int index;

  bool operator==(const CardPlace&) const = default;
};

/// The rules of Spider over a pile map. It holds no state and never saves; the commands do.
class SpiderRuleUtility final : public IUtility {
 public:
  // What is allowed, and how the game stands (rules.cpp).

  static bool CanFlipTopCard(const PileMap& dic, SpiderPilesType type);
  /// Whether the last `length` cards of a table pile, headed by `headCardId`, are a run that may
  /// move onto another.
  static bool CanMoveCards(const PileMap& dic, SpiderPilesType fromType, SpiderPilesType toType,
                           int headCardId, int length);
  /// Where a tap sends a card: onto its own suit, else another, the longest run first; else to the
  /// first empty pile.
  static std::optional<SpiderPilesType> ClickCardToMoveHint(const PileMap& dic,
                                                            SpiderPilesType fromType, int cardId,
                                                            SpiderPilesType blockPile = kNoPile);
  static bool CanCollectThisPile(const PileMap& dic, SpiderPilesType from);
  /// False also for a stock of nothing but empty slots.
  static bool HasStockCards(const PileMap& dic);
  /// Whether there is a stock to deal, an empty pile, or a move that makes a longer run.
  static bool HasValidStep(const PileMap& dic);
  static bool IsGameLose(const PileMap& dic);
  static bool IsGameVictory(const PileMap& dic);
  /// Whether the board is one that `operation` can have left behind.
  static bool CanUndo(const PileMap& dic, const SpiderOperationData& operation);

  // Changes to the board (operations.cpp).

  static void CreateDealCardOperation(PileMap& dic, SpiderPilesType toType, int cardId);
  /// One card of the opening deal; the first takes all 54 off the stock.
  static void DealCardOperation(PileMap& dic, SpiderPilesType toType, int cardId);
  static void MoveCardsOperation(PileMap& dic, SpiderPilesType fromType, SpiderPilesType toType,
                                 int length);
  static void CollectThisPileOperation(PileMap& dic, SpiderPilesType type);
  static void FlipCardOperation(PileMap& dic, SpiderPilesType type, bool isDown2Up);

  // The stock, which is groups of ten slots (operations.cpp).

  /// How many cards the next deal gives. Drops the groups before it that have no card left.
  static int GetDealCardsCount(PileMap& dic);
  /// A slot's position among the stock's real cards.
  static int GetStockIgnoreEmptyIndex(const PileMap& dic, int oldIndex);
  static void ClickDealCardsOperation(PileMap& dic, SpiderPilesType toType);
  /// Drops the empty slots that are left of a dealt group.
  static void TryClearStockEndEmpty(PileMap& dic);
  /// Takes a pile's last card back, or with `canUndo` false adds an empty slot in its place.
  static void UndoClickDealCardsOperation(PileMap& dic, SpiderPilesType fromType, bool canUndo);

  // Hints and automatic collection (hints.cpp).

  /// Every suggestion, the best first.
  static std::vector<SpiderHintData> MultiStepHint(const PileMap& dic);
  static bool CanAutoCollect(const PileMap& dic);
  /// The piles to tap, in order, to finish the game.
  static std::vector<SpiderPilesType> GetAutoCollectClickList(const PileMap& dic);

  // The magic wand (magic_wand.cpp).

  /// The thirteen cards of one run, King first; empty when there is none.
  static std::vector<CardPlace> UseMagicWand(const PileMap& dic);
  /// Table piles close up; the stock keeps an empty slot for each card taken.
  static void DeleteCardsAndMoveToFoundationOperation(PileMap& dic,
                                                      const std::vector<CardPlace>& places);
};

}  // namespace vorqa::spider
