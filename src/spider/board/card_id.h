#pragma once

#include <string_view>

// A card is the integer suit * 13 + rank. A deal is written as one character for each card.

namespace vorqa::spider {

enum class CardSuit { Unknow = -1, Club, Heart, Spade, Diamond };

enum class CardValue {
  Unknow = -1,
  Ace,
  Two,
  Three,
  Four,
  Five,
  Six,
  Seven,
  Eight,
  Nine,
  Ten,
  Jack,
  Queen,
  King
};

inline constexpr int SuitSize = 4;
inline constexpr int RankSize = 13;
inline constexpr int DeckSize = SuitSize * RankSize;
inline constexpr int SpiderDeckSize = 2 * DeckSize;

inline constexpr int kTablePiles = 10;
/// Card k of these goes to pile k % 10; the rest of a deal is the stock, dealt ten at a time.
inline constexpr int kOpeningCards = 54;
inline constexpr int kFullStock = SpiderDeckSize - kOpeningCards;

inline constexpr int kNoCard = -1;
/// A slot of a pile that holds no card.
inline constexpr int kEmptySlot = -2;

/// A card's character is the one at the position of its id.
inline constexpr std::string_view CHAR =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

constexpr int GetCardIdBySuitAndValue(CardSuit suit, CardValue value) {
  return static_cast<int>(suit) * RankSize + static_cast<int>(value);
}

/// kNoCard for a character outside the alphabet.
constexpr int GetCardIdByChar(char c) {
  const auto position = CHAR.find(c);
  return position == std::string_view::npos ? kNoCard : static_cast<int>(position);
}

constexpr CardSuit GetCardSuit(int cardId) { return static_cast<CardSuit>(cardId / RankSize); }
constexpr CardValue GetCardValue(int cardId) { return static_cast<CardValue>(cardId % RankSize); }
constexpr bool IsCardIdVaild(int cardId) { return cardId >= 0 && cardId < DeckSize; }
constexpr bool IsKing(int cardId) { return GetCardValue(cardId) == CardValue::King; }
constexpr bool IsSameSuit(int card1, int card2) { return GetCardSuit(card1) == GetCardSuit(card2); }

/// Whether `card2` may lie on `card1`, whatever their suits.
constexpr bool IsCardDecrease(int card1, int card2) {
  return card2 >= 0 && card1 % RankSize == card2 % RankSize + 1;
}

/// Whether `card2` lying on `card1` moves together with it.
constexpr bool ContinuesRun(int card1, int card2) {
  return IsCardDecrease(card1, card2) && IsSameSuit(card1, card2);
}

}  // namespace vorqa::spider
