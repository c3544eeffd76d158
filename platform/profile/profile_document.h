// The lines of a profile (INI) file, with the lookups and changes Windows makes.
// Every line is kept as it was, line end included, so that a change touches only
// the line it is about.
//
// Reading rules: a line whose first non-blank character is '[' opens a section
// (its name runs to ']' or to the end of the line, blanks around it dropped); a
// line holding '=' and not starting with ';' is a key; key names and values lose
// their leading and trailing blanks and tabs. Sections and keys match without
// regard to case (Windows' ANSI upper-casing). When a section or a key appears
// twice, the first one counts; lines before the first section belong to none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::profile {

class ProfileDocument {
 public:
  static ProfileDocument Parse(std::string_view bytes);
  std::string Bytes() const;

  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  // Replaces the value of the first matching key, or adds the key at the end of its
  // section (after its last non-blank line), or adds the section at the end of the
  // document. nullopt removes every matching key of the section. False, and nothing
  // changed, for names or values that cannot be written as one line of their kind.
  bool Set(std::string_view section, std::string_view key,
           std::optional<std::string_view> value);

 private:
  struct Line {
    std::string text;  // without its line end
    std::string end;   // "\r\n", "\n", or "" for a last line without one
  };
  struct Range {
    std::size_t header, end;  // the header line, and one past the section's last line
  };

  std::optional<Range> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;
  void Insert(std::size_t at, std::string text);
  void ReplaceValue(std::size_t line, std::string_view value);
  void RemoveKeys(const Range& range, std::string_view key);
  void AppendSection(std::string_view section, std::string_view key, std::string_view value);

  std::vector<Line> lines_;
  std::string newLineEnd_ = "\r\n";  // the file's own style once it has one
};

// Windows' integer rules: leading blanks, an optional minus sign, then the digits up to
// the first non-digit; no digits give 0. Too many digits wrap round as in 32 bits.
int ParseProfileInt(std::string_view value);

}  // namespace tandor::profile
