// A help topic laid out for a width: lines of a paragraph run together and break at
// blanks where the width ends; an empty line ends a paragraph, and a line of nothing but
// references stands by itself, indented, as in a list. [[TITLE]] shows TITLE as a reference.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::help {

struct Piece {
  int x = 0, width = 0;
  std::string text;        // ANSI
  std::string reference;   // the topic it refers to; empty for plain text
};

using Row = std::vector<Piece>;

// `measure` answers the width of a text in pixels.
std::vector<Row> LayoutTopic(const std::vector<std::string>& lines, int width,
                             const std::function<int(std::string_view)>& measure);

}  // namespace tandor::help
