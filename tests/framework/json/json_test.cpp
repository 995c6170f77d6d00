/*
 * Checks that records turn into JSON text and back through the field list given to JSON_RECORD.
 * Writing is compared character by character, and reading is checked by writing the result again
 * or by looking at single fields. Reading is lenient about case, unknown names and absent fields,
 * but a value of the wrong shape fails the whole text.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/json/json_utils.h"
#include "framework/util/ordered_map.h"

namespace vorqa::test {
namespace {

using namespace JsonUtils;

// As a value an enum is written as its number, 10, but as a map key by its name, "Stock". Reading
// accepts the number as a key too.
enum class Pile { Left, Stock = 10 };

struct Inner {
  std::int64_t big = 0;
  JSON_RECORD(big);
};

struct Record {
  int Zeta = 7;
  unsigned count = 0;
  float ratio = 0;
  bool on = false;
  std::string text = "kept";
  Pile pile = Pile::Left;
  std::optional<Inner> maybe;
  std::vector<Inner> list;
  std::map<Pile, int> byPile;
  OrderedMap<int, bool> byNumber;
  RawJson raw;
  JSON_RECORD(Zeta, count, ratio, on, text, pile, maybe, list, byPile, byNumber, raw);
};

TEST(JsonRecord, IsWrittenInOrderAndReadsBack) {
  // The pairs 9 and 2 are out of numeric order on purpose: an OrderedMap is written in the order
  // of insertion.
  const Record record{-1,
                      2,
                      0.1f,
                      true,
                      "a\"é",
                      Pile::Stock,
                      std::nullopt,
                      {{1LL << 40}},
                      {{Pile::Stock, 3}},
                      {{9, true}, {2, false}},
                      {R"({"x":[1]})"}};
  const std::string text =
      R"({"Zeta":-1,"count":2,"ratio":0.1,"on":true,"text":"a\"é","pile":10,"maybe":null,)"
      R"("list":[{"big":1099511627776}],"byPile":{"Stock":3},"byNumber":{"9":true,"2":false},)"
      R"("raw":{"x":[1]}})";
  EXPECT_EQ(ToJson(record), text);
  EXPECT_EQ(ToJson(FormJson<Record>(text)), text);
  EXPECT_EQ(ToJson(std::vector{30.f}), "[30.0]");
  EXPECT_EQ(ToJson(std::map<int, int>()), "{}");
}

TEST(JsonRecord, ReadingIgnoresCaseAndWhatIsUnknownOrAbsent) {
  // The quoted "12" becomes a number, null leaves the text alone, 4.0 fits an int because it is
  // whole, and {} yields a present Inner with its defaults.
  const auto record =
      FormJson<Record>(R"({"COUNT":"12","other":[],"text":null,"byPile":{"10":4.0},"maybe":{}})");
  EXPECT_EQ(record.Zeta, 7);
  EXPECT_EQ(record.count, 12u);
  EXPECT_EQ(record.text, "kept");
  EXPECT_EQ(record.byPile.at(Pile::Stock), 4);
  EXPECT_TRUE(record.maybe);
}

TEST(JsonRecord, BracketsInsideATextAreNoNesting) {
  // The text starts with a backslash and a quote, which are escaped when written. A reader that
  // took the escaped quote for the end would count the 100 brackets as depth.
  const std::string text = "\\\"" + std::string(100, '[');
  EXPECT_EQ(FormJson<std::string>(ToJson(text)), text);
}

TEST(JsonRecord, WhatIsMalformedOrOfAnotherShapeFailsAndLeavesTheDefault) {
  // The numbers are chosen for their limits: 3000000000 is above the int maximum of 2147483647,
  // and 18446744073709551615 would become -1 if it were cut to 32 bits. The last case nests
  // 100,000 arrays and has to be refused, not followed to the bottom.
  const std::string cases[] = {
      "",
      "null",
      "[]",
      "3",
      R"({"Zeta":1)",
      R"({"Zeta":1} x)",
      R"({"Zeta":1,"count":-1})",
      R"({"Zeta":1.5})",
      R"({"Zeta":null})",
      R"({"Zeta":3000000000})",
      R"({"Zeta":18446744073709551615})",
      R"({"ratio":"nan"})",
      R"({"on":"yes"})",
      R"({"text":{}})",
      R"({"list":{}})",
      R"({"list":[1]})",
      R"({"byPile":{"Right":1}})",
      R"({"raw":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
  for (const std::string& text : cases) {
    Record record;
    EXPECT_FALSE(FormJson(text, record)) << text.substr(0, 40);
    // Some cases hold a valid "Zeta" of 1 before the faulty part, so the 7 shows that a failed
    // read hands over nothing it had already parsed.
    EXPECT_EQ(record.Zeta, 7);
  }
}

TEST(JsonRecord, AStackIsWrittenFromItsTop) {
  // The top of a stack is the back of the vector, hence the reversed order in the text.
  EXPECT_EQ(ToJsonOfStack(std::vector{1, 2, 3}), "[3,2,1]");
  EXPECT_EQ(FormJsonOfStack<int>("[3,2,1]").back(), 3);
}

}  // namespace
}  // namespace vorqa::test
