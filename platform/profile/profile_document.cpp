/*
 * Splits INI bytes into lines that keep their own line ends, answers lookups by scanning those
 * lines, and joins them again with only the edits made by Set(). Parse() fills lines_ and Bytes()
 * reverses it exactly, so an unedited document gives back the bytes it came from. Lookups go
 * through FindSection() and then FindKey() inside the range it returned; Set() takes the same path
 * before it replaces or inserts. Ranges and line numbers are plain positions, which an insertion
 * or removal further up makes stale.
 */
#include "platform/profile/profile_document.h"

#include <cstdint>

#include "platform/text/text.h"

namespace tandor::profile {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Trims both sides itself, so callers may pass names with blanks around them.
bool SameName(std::string_view a, std::string_view b) {
  return text::AnsiUpper(Trim(a)) == text::AnsiUpper(Trim(b));
}

// Text after the first ']' is ignored: "[Fonts] x" gives "Fonts". Without a ']' find() gives npos
// and substr() takes the whole rest. "[]" is still a header, with an empty name, and ends the
// section above it.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  return Trim(line.substr(0, line.find(']')));
}

// The views point into the parsed line and are stale once it changes. `equals` counts from the
// start of the untrimmed line, as ReplaceValue() needs.
struct KeyLine {
  std::string_view name, value;
  std::size_t equals;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  std::string_view start = Trim(line);
  if (start.empty() || start.front() == ';' || start.front() == '[') return std::nullopt;
  // The first '=' divides the line: "a=b=c" has the name "a" and the value "b=c".
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), equals};
}

bool HasLineBreakOrNul(std::string_view s) {
  // The length 3 is needed: without it the literal would end at its NUL, and that character would
  // not be searched for.
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// What Set() can write so that reading it back gives the same section, key and value.
bool Writable(std::string_view section, std::optional<std::string_view> key,
              std::optional<std::string_view> value) {
  section = Trim(section);
  if (section.empty() || HasLineBreakOrNul(section) || section.find(']') != section.npos)
    return false;
  if (key) {
    std::string_view name = Trim(*key);
    // Each of these names would read back differently: an '=' would cut the name short, and a
    // leading ';' or '[' would keep ParseKeyLine() from seeing a key at all.
    if (name.empty() || HasLineBreakOrNul(name) || name.find('=') != name.npos ||
        name.front() == ';' || name.front() == '[')
      return false;
  }
  return !value || !HasLineBreakOrNul(*value);
}

}  // namespace

ProfileDocument ProfileDocument::Parse(std::string_view bytes) {
  ProfileDocument doc;
  bool styleKnown = false;
  while (!bytes.empty()) {
    std::size_t newline = bytes.find('\n');
    Line line;
    if (newline == std::string_view::npos) {
      line.text = std::string(bytes);
      bytes = {};
    } else {
      // For "a\r\nb" the LF is at 2 and a CR stands before it, so the text is "a" and three bytes
      // go; "b" then becomes a last line with an empty end.
      bool crlf = newline > 0 && bytes[newline - 1] == '\r';
      line.text = std::string(bytes.substr(0, crlf ? newline - 1 : newline));
      line.end = crlf ? "\r\n" : "\n";
      bytes.remove_prefix(newline + 1);
      // The first line end found sets the style for inserted lines. In a mixed file the existing
      // lines still keep their own.
      if (!styleKnown) doc.newLineEnd_ = line.end;
      styleKnown = true;
    }
    doc.lines_.push_back(std::move(line));
  }
  return doc;
}

std::string ProfileDocument::Bytes() const {
  std::string out;
  for (const Line& line : lines_) out += line.text + line.end;
  return out;
}

std::optional<ProfileDocument::Range> ProfileDocument::FindSection(
    std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    auto name = SectionName(lines_[i].text);
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && !SectionName(lines_[end].text)) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> ProfileDocument::FindKey(const Range& range,
                                                    std::string_view key) const {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    auto line = ParseKeyLine(lines_[i].text);
    if (line && SameName(line->name, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> ProfileDocument::Find(std::string_view section,
                                                 std::string_view key) const {
  auto range = FindSection(section);
  // A blank key would otherwise match a line such as "=5", whose name is empty.
  if (!range || Trim(key).empty()) return std::nullopt;
  auto line = FindKey(*range, key);
  if (!line) return std::nullopt;
  return std::string(ParseKeyLine(lines_[*line].text)->value);
}

void ProfileDocument::Insert(std::size_t at, std::string text) {
  // The line before gets the end it may have lacked as the file's last line. A CR it ends
  // in would join a LF into CR LF and read back as another line, so it gets CR LF.
  if (at > 0 && lines_[at - 1].end.empty())
    lines_[at - 1].end = lines_[at - 1].text.ends_with('\r') ? "\r\n" : newLineEnd_;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                Line{std::move(text), newLineEnd_});
}

void ProfileDocument::ReplaceValue(std::size_t line, std::string_view value) {
  std::string& text = lines_[line].text;
  // Everything up to and including '=' stays, so "  Key = old" set to "new" becomes "  Key =new".
  text = text.substr(0, ParseKeyLine(text)->equals + 1) + std::string(value);
}

void ProfileDocument::RemoveKeys(const Range& range, std::string_view key) {
  // Goes backwards so that erasing a line does not shift those still to be looked at. With the
  // header at 2 and the end at 5 it visits 4 and 3 and stops before the header.
  for (std::size_t i = range.end; i-- > range.header + 1;) {
    auto line = ParseKeyLine(lines_[i].text);
    if (line && SameName(line->name, key))
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void ProfileDocument::AppendSection(std::string_view section, std::string_view key,
                                    std::string_view value) {
  // Sets the new section off by one blank line, unless the document is empty or already ends in
  // one.
  if (!lines_.empty() && !Trim(lines_.back().text).empty()) Insert(lines_.size(), "");
  Insert(lines_.size(), "[" + std::string(Trim(section)) + "]");
  Insert(lines_.size(), std::string(Trim(key)) + "=" + std::string(value));
}

bool ProfileDocument::Set(std::string_view section, std::string_view key,
                          std::optional<std::string_view> value) {
  if (!Writable(section, key, value)) return false;
  auto range = FindSection(section);
  if (!value) {
    if (range) RemoveKeys(*range, key);
    return true;
  }
  if (!range) {
    AppendSection(section, key, *value);
    return true;
  }
  if (auto line = FindKey(*range, key)) {
    ReplaceValue(*line, *value);
    return true;
  }
  std::size_t after = range->end;
  while (after > range->header + 1 && Trim(lines_[after - 1].text).empty()) --after;
  Insert(after, std::string(Trim(key)) + "=" + std::string(*value));
  return true;
}

int ParseProfileInt(std::string_view value) {
  std::size_t i = 0;
  while (i < value.size() && IsBlank(value[i])) ++i;
  bool negative = i < value.size() && value[i] == '-';
  if (negative) ++i;
  // Unsigned arithmetic wraps where signed overflow would be undefined: "4294967297" gives 1. For
  // "-5" the magnitude becomes 0 - 5 modulo 2^32, which converts to -5.
  std::uint32_t magnitude = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
    magnitude = magnitude * 10u + static_cast<std::uint32_t>(value[i] - '0');
  if (negative) magnitude = 0u - magnitude;
  return static_cast<std::int32_t>(magnitude);
}

}  // namespace tandor::profile
