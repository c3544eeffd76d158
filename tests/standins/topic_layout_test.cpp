#include "stand-ins/help/topic_layout.h"

#include <gtest/gtest.h>

namespace tandor::help {
namespace {

// Every character is 10 pixels wide.
int Measure(std::string_view s) { return static_cast<int>(s.size()) * 10; }

// Each row as its pieces' texts joined by blanks, references in brackets, with the x of the first.
std::vector<std::string> Shown(const std::vector<Row>& rows) {
  std::vector<std::string> shown;
  for (const Row& row : rows) {
    std::string line = row.empty() ? "" : std::to_string(row.front().x) + ":";
    for (const Piece& piece : row)
      line += " " + (piece.reference.empty() ? piece.text : "[" + piece.text + "]");
    shown.push_back(line);
  }
  return shown;
}

TEST(TopicLayout, ParagraphsRunTogetherAndBreakAtTheWidth) {
  // 16 characters fit a row of 160 pixels.
  auto rows = LayoutTopic({"eins zwei drei", "vier fuenf", "", "sechs"}, 160, Measure);
  EXPECT_EQ(Shown(rows), (std::vector<std::string>{"0: eins zwei drei", "0: vier fuenf", "", "0: sechs"}));
}

TEST(TopicLayout, AWordLongerThanTheRowStandsAlone) {
  auto rows = LayoutTopic({"ab Donaudampfschiff cd"}, 60, Measure);
  EXPECT_EQ(Shown(rows), (std::vector<std::string>{"0: ab", "0: Donaudampfschiff", "0: cd"}));
}

TEST(TopicLayout, LinesOfReferencesStandAloneAndReferencesCarryTheirTopic) {
  auto rows = LayoutTopic({"Siehe:", "[[Ein Thema]]", "[[Suchen]] und mehr"}, 400, Measure);
  EXPECT_EQ(Shown(rows), (std::vector<std::string>{"0: Siehe:", "40: [Ein] [Thema]", "0: [Suchen] und mehr"}));
  const Piece& first = rows[1][0];
  EXPECT_EQ(first.reference, "Ein Thema");
  EXPECT_EQ(first.width, 40) << "the underline spans the blank to the next word of the reference";
  EXPECT_EQ(rows[1][1].x, 80);
}

}  // namespace
}  // namespace tandor::help
