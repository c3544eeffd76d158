/*
 * Walks once through the bytes of a C++ source, collects its string literals and judges which of
 * them go unconverted. Run picks a reader or skipper by the next character, and each leaves the
 * position behind what it took. A stack of names, one per open parenthesis, tells a literal which
 * call it is handed to. Macros are not expanded; the text is judged as written.
 */
#include "tests/source_texts/literal_scan.h"

#include <algorithm>
#include <array>

namespace source_texts {
namespace {

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
 public:
  explicit Scanner(std::string_view source) : s_(source) {}

  std::vector<Literal> Run() {
    while (SkipSpaceAndComments(), pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '"') {
        ReadLiteral(false);
      } else if (IsDigit(c)) {
        // Digits are also identifier characters, so this test has to come before the one for
        // identifiers.
        SkipNumber();
      } else if (IsIdentifierChar(c)) {
        ReadIdentifier();
      } else if (c == '\'') {
        SkipCharacterLiteral();
      } else {
        // A parenthesis without a name before it pushes an empty entry, so that its closing one
        // pops the right call. In f(g("a"), "b") the g is popped before "b", which belongs to f.
        if (c == '(') calls_.push_back(afterIdentifier_ ? identifier_ : "");
        if (c == ')' && !calls_.empty()) calls_.pop_back();
        afterIdentifier_ = false;
        ++pos_;
      }
    }
    return std::move(literals_);
  }

 private:
  // Gives '\0' past the end, so looking ahead needs no bounds check of its own.
  char At(std::size_t i) const { return i < s_.size() ? s_[i] : '\0'; }

  void Advance() {
    if (s_[pos_] == '\n') ++line_;
    ++pos_;
  }

  void SkipSpaceAndComments() {
    while (pos_ < s_.size()) {
      if (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r') {
        Advance();
      } else if (s_.substr(pos_, 2) == "//") {
        while (pos_ < s_.size() && s_[pos_] != '\n') Advance();
      } else if (s_.substr(pos_, 2) == "/*") {
        pos_ += 2;
        while (pos_ < s_.size() && s_.substr(pos_, 2) != "*/") Advance();
        pos_ = std::min(pos_ + 2, s_.size());
      } else {
        return;
      }
    }
  }

  // 1'000 and 0x3F are numbers, not the start of a character literal.
  void SkipNumber() {
    // A quote belongs to the number only if an identifier character follows: 1'000 is taken whole.
    while (pos_ < s_.size() &&
           (IsIdentifierChar(s_[pos_]) || s_[pos_] == '.' || (s_[pos_] == '\'' && IsIdentifierChar(At(pos_ + 1)))))
      ++pos_;
    afterIdentifier_ = false;
  }

  void SkipCharacterLiteral() {
    ++pos_;
    while (pos_ < s_.size() && s_[pos_] != '\'') pos_ += s_[pos_] == '\\' ? 2 : 1;
    ++pos_;
    afterIdentifier_ = false;
  }

  // An identifier, or the prefix of a string literal (u8"…", R"(…)").
  void ReadIdentifier() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && IsIdentifierChar(s_[pos_])) ++pos_;
    const std::string_view word = s_.substr(start, pos_ - start);
    // The whole word must be a prefix; a name that merely ends in R does not start a raw string.
    if (At(pos_) == '"' && IsStringPrefix(word)) return ReadLiteral(word.ends_with('R'));
    identifier_ = std::string(word);
    afterIdentifier_ = true;
  }

  static bool IsStringPrefix(std::string_view word) {
    constexpr std::array<std::string_view, 9> prefixes{"u8", "u", "U", "L", "R", "u8R", "uR", "UR", "LR"};
    return std::find(prefixes.begin(), prefixes.end(), word) != prefixes.end();
  }

  // One literal at the opening quote, and the pieces after it that the compiler joins.
  void ReadLiteral(bool raw) {
    // The line is taken before any piece is read, so a literal spanning several lines reports its
    // first.
    Literal literal{"", "", calls_.empty() ? "" : calls_.back(), line_};
    for (;;) {
      literal.text += raw ? RawPiece() : Piece();
      const std::size_t suffixStart = pos_;
      while (pos_ < s_.size() && IsIdentifierChar(s_[pos_])) ++pos_;
      if (pos_ > suffixStart) literal.suffix = std::string(s_.substr(suffixStart, pos_ - suffixStart));
      SkipSpaceAndComments();
      if (!NextPieceFollows(raw)) break;
    }
    literals_.push_back(std::move(literal));
    afterIdentifier_ = false;
  }

  // Whether another piece follows; if so the position is on its opening quote.
  bool NextPieceFollows(bool& raw) {
    std::size_t end = pos_;
    while (end < s_.size() && IsIdentifierChar(s_[end])) ++end;
    const std::string_view word = s_.substr(pos_, end - pos_);
    // Any other word is the next token; the position stays before it for Run to read.
    if (At(end) != '"' || !(word.empty() || IsStringPrefix(word))) return false;
    raw = word.ends_with('R');
    pos_ = end;
    return true;
  }

  std::string Piece() {
    const std::size_t start = ++pos_;
    while (pos_ < s_.size() && s_[pos_] != '"') {
      // An escaped quote does not end the piece. Escapes stay undecoded in the text, so a written
      // \x80 is four ASCII characters.
      if (s_[pos_] == '\\') ++pos_;
      Advance();
    }
    return std::string(s_.substr(start, pos_++ - start));
  }

  std::string RawPiece() {
    const std::size_t open = s_.find('(', pos_);
    // For R"x(ab)x" the closing mark is )x", so quotes inside the text do not end it.
    const std::string closing = ")" + std::string(s_.substr(pos_ + 1, open - pos_ - 1)) + "\"";
    const std::size_t close = s_.find(closing, open);
    const std::size_t end = close == std::string_view::npos ? s_.size() : close;
    const std::string text(s_.substr(open + 1, end - open - 1));
    while (pos_ < std::min(end + closing.size(), s_.size())) Advance();
    return text;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::vector<std::string> calls_;  // one for each open parenthesis
  std::string identifier_;
  // Holds across blanks and comments, but any other token clears it; identifier_ itself keeps its
  // old value.
  bool afterIdentifier_ = false;
  std::vector<Literal> literals_;
};

}  // namespace

std::vector<Literal> Literals(std::string_view source) { return Scanner(source).Run(); }

bool ReachesProgramUnconverted(const Literal& literal) {
  // The conversions by name, and the menu builders, whose text type converts on building.
  constexpr std::array<std::string_view, 5> converting{"Utf8ToAnsi", "Utf8ToOem", "FromUtf8", "Item", "Popup"};
  // A plain char may be signed, and bytes from 0x80 up would then compare as negative without the
  // cast.
  const bool beyondAscii =
      std::any_of(literal.text.begin(), literal.text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return beyondAscii && literal.suffix != "_ansi" &&
         std::find(converting.begin(), converting.end(), literal.function) == converting.end();
}

}  // namespace source_texts
