/*
 * Reads shipped deals and the lines that win them. A line belongs to the deal with the same
 * position in its file.
 */
#include "support/game/proven_deals.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/engine_test.h"

namespace vorqa::test {

Line ParseLine(const std::string& text) {
  Line line;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    int from = spider::Stock, to = spider::Stock, count = 0;
    // One digit for each pile and up to two for the count: "3>5x2" gives 3, 5 and 2. A "d" keeps
    // the stock values set above.
    if (word != "d" && std::sscanf(word.c_str(), "%1d>%1dx%2d", &from, &to, &count) != 3)
      throw std::runtime_error("not a step: " + word);
    line.push_back({spider::SpiderPilesType(from), spider::SpiderPilesType(to), count});
  }
  return line;
}

std::vector<std::string> ShippedDeals(std::string_view fileName) {
  std::ifstream file(TestData(fmt::format("../../content/config/{}.json", fileName)));
  return nlohmann::json::parse(file).at("data");
}

std::vector<Line> WinningLines(std::string_view fileName) {
  std::vector<Line> lines;
  std::ifstream file(TestData(fmt::format("lines/{}.txt", fileName)));
  // An empty text line still adds an empty Line, which keeps the later ones at their positions.
  for (std::string text; std::getline(file, text);) lines.push_back(ParseLine(text));
  return lines;
}

}  // namespace vorqa::test
