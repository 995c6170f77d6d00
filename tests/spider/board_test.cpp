/*
 * Checks the card alphabet, the pile's derived views and the test for a valid deal string. Piles
 * are written as text, with face-down cards before the bar, and compared as whole values, so a
 * stray change to any compared part shows up.
 */
#include <gtest/gtest.h>

#include "spider/board/deck.h"
#include "support/engine_test.h"
#include "support/game/boards.h"

namespace vorqa::spider {
namespace {

using namespace test;

TEST(CardId, CharactersSpellSuitAndRank) {
  // Digits come first, then capitals, then small letters, in blocks of thirteen per suit: 'R' is
  // 10 + 17 = 27, the second card of the third block.
  EXPECT_EQ(GetCardIdByChar('0'), Card("Ac"));
  EXPECT_EQ(GetCardIdByChar('D'), Card("Ah"));
  EXPECT_EQ(GetCardIdByChar('R'), Card("2s"));
  EXPECT_EQ(GetCardIdByChar('p'), Card("Kd"));
  EXPECT_EQ(GetCardIdByChar('?'), kNoCard);
}

TEST(Pile, LightPartIsTheSameSuitDescendingTail) {
  const struct {
    // A repeated rank ends the light part, and so does a king after an ace, since ranks do not
    // wrap.
    const char *up, *shade, *light;
  } cases[] = {{"Ks Qh-Th", "Ks", "Qh-Th"}, {"5c 4c 4c", "5c 4c", "4c"}, {"Ad Kd", "Ad", "Kd"},
               {"Ah Kc", "Ah", "Kc"},       {"Ks-As", "", "Ks-As"},      {"", "", ""}};
  for (const auto& [up, shade, light] : cases) {
    EXPECT_EQ(Pile(up).upShade, Cards(shade)) << up;
    EXPECT_EQ(Pile(up).upLight, Cards(light)) << up;
  }
}

TEST(Pile, WholePileIndexCountsFaceDownCardsFirst) {
  const auto pile = Pile("2c 3c | 9d 5s 4s");
  EXPECT_EQ(pile.GetCardOfTotal(1), Card("3c"));
  EXPECT_EQ(pile.GetCardOfTotal(2), Card("9d"));
  // The range runs one past each end, where the answer must be false and not a bad read.
  for (int index = -1; index <= 5; ++index)
    EXPECT_EQ(pile.IsTotaleIndexCardLight(index), index == 3 || index == 4) << index;
}

TEST(Pile, AskingForAMissingCardLogsAndChangesNothing) {
  const LogCapture log;
  auto pile = Pile("2c | 9d");
  EXPECT_EQ(pile.GetCardOfTotal(-1), -99);
  EXPECT_EQ(pile.GetCardOfTotal(2), -99);
  EXPECT_EQ(Pile("").GetUpLightEnd(), -2);
  EXPECT_TRUE(log.Contains("GetUpLightEnd 返回值异常"));
  pile.RemoveUpCardsFromBottom(2);
  pile.MakeEmptyOfTotal(2);
  EXPECT_EQ(pile, Pile("2c | 9d"));
}

TEST(Deck, AValidDealIsEightWholeRuns) {
  std::string seven;
  for (int run = 0; run < 7; ++run) seven += "QRSTUVWXYZabc";
  EXPECT_TRUE(IsValidDeal(seven + "QRSTUVWXYZabc"));
  EXPECT_TRUE(IsValidDeal(seven + "CBA9876543210"));
  // The total must be eight runs: too few cards, a doubled card, a card of another suit, an
  // unknown character and a ninth run each spoil it.
  for (const char* rest : {"", "QRSTUVWXYZab", "QRSTUVWXYZabb", "DRSTUVWXYZabc", "QRSTUVWXYZab?",
                           "QRSTUVWXYZabq", "QRSTUVWXYZabcQRSTUVWXYZabc"})
    EXPECT_FALSE(IsValidDeal(seven + rest)) << rest;
}

}  // namespace
}  // namespace vorqa::spider
