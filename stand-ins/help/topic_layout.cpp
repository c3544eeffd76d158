/*
 * Turns the lines of a topic into rows of words with pixel positions. AddWords cuts a line into
 * words; LayoutTopic gathers those of ordinary lines into one paragraph and has Place break it
 * into rows at an empty line, a line of references or the end of the text. Widths come from the
 * caller's `measure` alone.
 */
#include "stand-ins/help/topic_layout.h"

namespace tandor::help {
namespace {

constexpr int kListIndent = 4;  // blanks before a line of references

struct Word {
  std::string text, reference;
};

// The words of a line; the words of a reference carry its title.
void AddWords(std::string_view line, std::vector<Word>& words) {
  while (!line.empty()) {
    auto open = line.find("[[");
    auto close = open == std::string_view::npos ? open : line.find("]]", open + 2);
    // "See [[Open File]] now" gives the plain text "See " and the reference "Open File", and
    // leaves " now" for the next round. A "[[" that is never closed makes the rest of the line
    // plain text, brackets included.
    auto plain = line.substr(0, close == std::string_view::npos ? line.size() : open);
    std::string reference(close == std::string_view::npos ? "" : line.substr(open + 2, close - open - 2));
    auto split = [&](std::string_view text, const std::string& ref) {
      for (std::size_t at = 0; at < text.size();) {
        auto blank = text.find(' ', at);
        if (blank == std::string_view::npos) blank = text.size();
        // Runs of blanks give no empty words.
        if (blank > at) words.push_back({std::string(text.substr(at, blank - at)), ref});
        at = blank + 1;
      }
    };
    split(plain, "");
    if (close == std::string_view::npos) break;
    split(reference, reference);
    line.remove_prefix(close + 2);
  }
}

bool OnlyReferences(const std::vector<Word>& words) {
  for (const Word& word : words)
    if (word.reference.empty()) return false;
  // A line of blanks has no words and must not count as a list line.
  return !words.empty();
}

// One paragraph into rows, starting each row at `indent`.
void Place(const std::vector<Word>& words, int indent, int width,
           const std::function<int(std::string_view)>& measure, std::vector<Row>& rows) {
  int space = measure(" ");
  rows.emplace_back();
  int x = indent;
  for (const Word& word : words) {
    int w = measure(word.text);
    // With width 50, words of 20 and a blank of 5, words start at 0 and 25; the third would end at
    // 70 and opens a new row. A word wider than the row stays at the indent, as breaking before it
    // would gain nothing.
    if (x > indent && x + w > width) {
      rows.emplace_back();
      x = indent;
    }
    // Fetched after the break above, since adding a row may move the others.
    Row& row = rows.back();
    // A reference of several words is one piece per word, joined by its blank.
    if (!row.empty() && !word.reference.empty() && row.back().reference == word.reference)
      row.back().width += space;
    row.push_back({x, w, word.text, word.reference});
    x += w + space;
  }
}

}  // namespace

std::vector<Row> LayoutTopic(const std::vector<std::string>& lines, int width,
                             const std::function<int(std::string_view)>& measure) {
  std::vector<Row> rows;
  std::vector<Word> paragraph;
  auto endParagraph = [&] {
    // Place opens a row even for no words, so an empty paragraph must not reach it.
    if (!paragraph.empty()) Place(paragraph, 0, width, measure, rows);
    paragraph.clear();
  };
  for (const std::string& line : lines) {
    if (line.empty()) {
      endParagraph();
      rows.emplace_back();
      continue;
    }
    std::vector<Word> words;
    AddWords(line, words);
    if (OnlyReferences(words)) {
      // The text gathered so far comes before the list line.
      endParagraph();
      Place(words, kListIndent * measure(" "), width, measure, rows);
    } else {
      paragraph.insert(paragraph.end(), words.begin(), words.end());
    }
  }
  endParagraph();
  return rows;
}

}  // namespace tandor::help
