/*
 * Turns script text into Commands and keeps the place reached in it. LoadText splits the text and
 * notes for each line which program owns it; Next then walks the lines of its own program, and
 * ParseLine hands each to a Reader, from which ParseCommand takes the verb and its operands.
 * lines_, owners_ and heads_ run in parallel and count from 0, while line numbers count from 1.
 * Syntax errors therefore show up when a line is reached, not at loading.
 */
#include "platform/automation/script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/input/keys.h"

namespace tandor::automation {
namespace {

namespace key = tandor::input::key;

// A cursor over one line. Its methods consume what they read from `rest` and answer false on
// failure, so that parsers can chain them with &&. It holds a view and a reference, so line and
// error text must outlive it.
struct Reader {
  std::string_view rest;
  std::string& error;

  void SkipBlanks() {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  }
  bool AtEnd() {
    SkipBlanks();
    return rest.empty();
  }
  std::string Word() {
    SkipBlanks();
    std::size_t n = 0;
    while (n < rest.size() && rest[n] != ' ' && rest[n] != '\t') ++n;
    std::string word(rest.substr(0, n));
    rest.remove_prefix(n);
    return word;
  }
  bool Fail(std::string message) {
    // The first message stays, even if a later step fails too.
    if (error.empty()) error = std::move(message);
    return false;
  }
  bool Number(int& out, const char* what) {
    std::string word = Word();
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // The whole word must be a number that fits an int: "-3" passes, while "12x", "+3" and an
    // empty word fail.
    if (word.empty() || ec != std::errc() || ptr != end) return Fail(std::string("expected ") + what);
    return true;
  }
  bool Quoted(std::string& out) {
    SkipBlanks();
    if (rest.empty() || rest.front() != '"') return Fail("expected a string in double quotes");
    rest.remove_prefix(1);
    out.clear();
    while (!rest.empty() && rest.front() != '"') {
      char c = rest.front();
      rest.remove_prefix(1);
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last character leaves the loop and is reported as a missing closing
      // quote.
      if (rest.empty()) break;
      char e = rest.front();
      rest.remove_prefix(1);
      switch (e) {
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        default: return Fail(std::string("unknown escape \\") + e);
      }
    }
    if (rest.empty()) return Fail("string without its closing quote");
    // What follows the quote is not looked at here; in `"a"b` it is End that objects to the b.
    rest.remove_prefix(1);
    return true;
  }
  // The word `screen` before a click's coordinates.
  bool OnScreen() {
    SkipBlanks();
    // Nothing is consumed when the word is missing, so `click 10 20` goes straight on to its
    // numbers.
    if (!rest.starts_with("screen ")) return false;
    Word();
    return true;
  }
  bool End() { return AtEnd() || Fail("unexpected \"" + std::string(rest) + "\""); }
};

// Peels off prefixes in any order: `Ctrl+Shift+F5` sets ctrl, then shift, and leaves F5 as the
// key.
bool ParseKey(Reader& r, Command& c) {
  std::string name = r.Word();
  for (;;) {
    auto plus = name.find('+');
    // A plus at the very end belongs to the name, so `Shift+` fails as an unknown key and not as
    // an empty one.
    if (plus == std::string::npos || plus + 1 == name.size()) break;
    std::string prefix = name.substr(0, plus);
    if (prefix == "Shift") c.shift = true;
    else if (prefix == "Ctrl") c.ctrl = true;
    else if (prefix == "Alt") c.alt = true;
    else return r.Fail("unknown key prefix \"" + prefix + "\"");
    name = name.substr(plus + 1);
  }
  c.key = KeyByName(name);
  if (!c.key) return r.Fail("unknown key \"" + name + "\"");
  return r.End();
}

bool ParseScroll(Reader& r, Command& c) {
  std::string part = r.Word();
  static const std::map<std::string, CommandKind> parts = {
      {"lineup", CommandKind::ScrollLineUp}, {"linedown", CommandKind::ScrollLineDown},
      {"pageup", CommandKind::ScrollPageUp}, {"pagedown", CommandKind::ScrollPageDown}};
  // Handled apart from the map because it alone takes a position.
  if (part == "thumb") {
    c.kind = CommandKind::ScrollThumb;
    return r.Number(c.number, "a thumb position") && r.End();
  }
  auto found = parts.find(part);
  if (found == parts.end()) return r.Fail("unknown scroll part \"" + part + "\"");
  c.kind = found->second;
  return r.End();
}

bool ParseSelect(Reader& r, Command& c) {
  if (!r.Number(c.id, "a control id")) return false;
  r.SkipBlanks();
  // The mark tells an item's number from its text: `select 5 #2` against `select 5 "Red"`.
  if (!r.rest.empty() && r.rest.front() == '#') {
    r.rest.remove_prefix(1);
    c.kind = CommandKind::SelectIndex;
    return r.Number(c.number, "an item number after #") && r.End();
  }
  c.kind = CommandKind::SelectText;
  return r.Quoted(c.text) && r.End();
}

bool ParseDump(Reader& r, Command& c) {
  std::string what = r.Word();
  if (what == "panels") c.kind = CommandKind::DumpPanels;
  else if (what == "dialog") c.kind = CommandKind::DumpDialog;
  else if (what == "screen") {
    c.kind = CommandKind::DumpScreen;
    return r.Quoted(c.text) && r.End();
  } else return r.Fail("unknown dump \"" + what + "\"");
  return r.End();
}

bool ParseCommand(Reader& r, Command& c) {
  std::string verb = r.Word();
  // The comma sets the kind first and then returns the result of the parsing; the same form recurs
  // below.
  if (verb == "key") return c.kind = CommandKind::Key, ParseKey(r, c);
  if (verb == "type") return c.kind = CommandKind::Type, r.Quoted(c.text) && r.End();
  if (verb == "click" || verb == "rclick" || verb == "dblclick") {
    c.kind = verb == "click" ? CommandKind::Click : verb == "rclick" ? CommandKind::RightClick
                                                                     : CommandKind::DoubleClick;
    c.screen = r.OnScreen();
    return r.Number(c.x, "X") && r.Number(c.y, "Y") && r.End();
  }
  if (verb == "drag") {
    c.kind = CommandKind::Drag;
    c.screen = r.OnScreen();
    return r.Number(c.x, "X") && r.Number(c.y, "Y") && r.Number(c.x2, "X") && r.Number(c.y2, "Y") && r.End();
  }
  if (verb == "clipboard") return c.kind = CommandKind::Clipboard, r.Quoted(c.text) && r.End();
  if (verb == "command") return c.kind = CommandKind::Command, r.Number(c.id, "a command id") && r.End();
  if (verb == "scroll") return ParseScroll(r, c);
  if (verb == "push") return c.kind = CommandKind::Push, r.Number(c.id, "a button id") && r.End();
  if (verb == "set")
    return c.kind = CommandKind::Set, r.Number(c.id, "a control id") && r.Quoted(c.text) && r.End();
  if (verb == "check") {
    c.kind = CommandKind::Check;
    int state = 0;
    if (!r.Number(c.id, "a control id") || !r.Number(state, "0 or 1")) return false;
    // Read as a number first, so that a 2 is refused instead of counting as set.
    if (state != 0 && state != 1) return r.Fail("expected 0 or 1");
    c.state = state == 1;
    return r.End();
  }
  if (verb == "select") return ParseSelect(r, c);
  if (verb == "dump") return ParseDump(r, c);
  if (verb == "expect") {
    c.kind = CommandKind::ExpectDialog;
    if (r.Word() != "dialog") return r.Fail("expected \"expect dialog NAME\"");
    // A bare word, so a name with a blank in it fails at End.
    c.text = r.Word();
    if (c.text.empty()) return r.Fail("expected a dialog name");
    return r.End();
  }
  return r.Fail("unknown command \"" + verb + "\"");
}

const std::map<std::string_view, int>& NamedKeys() {
  // Alt is a key in its own right here; ParseKey takes it as a prefix only when a plus and a name
  // follow.
  static const std::map<std::string_view, int> named = {
      {"Enter", key::kEnter},     {"Escape", key::kEscape},     {"Tab", key::kTab},
      {"Space", key::kSpace},     {"Insert", key::kInsert},     {"Delete", key::kDelete},
      {"Backspace", key::kBackspace}, {"Up", key::kUp},         {"Down", key::kDown},
      {"Left", key::kLeft},       {"Right", key::kRight},       {"PageUp", key::kPageUp},
      {"PageDown", key::kPageDown}, {"Home", key::kHome},       {"End", key::kEnd},
      {"Add", key::kAdd},         {"Subtract", key::kSubtract}, {"Alt", key::kAlt}};
  return named;
}

// The first word of a line, when it is a block's head `program ID …`: the ID.
std::optional<std::string> HeadId(std::string_view line) {
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || !line.substr(start).starts_with("program ")) return std::nullopt;
  // Skips the eight characters of "program ": the line `program 1.2 EDIT "x"` gives 1.2.
  line.remove_prefix(start + 8);
  start = line.find_first_not_of(" \t");
  // A head without an ID still counts as a head and opens a block with an empty owner.
  if (start == std::string_view::npos) return std::string();
  // The carriage return ends the ID too, since LoadText leaves it on the lines.
  std::size_t end = line.find_first_of(" \t\r", start);
  return std::string(line.substr(start, end == std::string_view::npos ? end : end - start));
}

}  // namespace

int KeyByName(std::string_view name) {
  const auto& named = NamedKeys();
  if (auto found = named.find(name); found != named.end()) return found->second;
  // Only capitals name a letter key; `key a` is unknown.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return key::Letter(name[0]);
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return key::Digit(name[0] - '0');
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    auto [ptr, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // Accepts F1 to F12 and refuses F0, F13, F5x and a leading zero as in F01. A lone F has
    // already been taken as the letter.
    if (ec == std::errc() && ptr == name.data() + name.size() && n >= 1 && n <= 12 && name[1] != '0')
      return key::Function(n);
  }
  return 0;
}

// The reverse of ParseKey: the letter S with ctrl gives `key Ctrl+S`. The prefixes come out in a
// fixed order, and a key without a name gives an empty string, which the caller has to expect.
std::string KeyLine(int virtualKey, bool shift, bool ctrl, bool alt) {
  std::string name;
  for (const auto& [n, vk] : NamedKeys())
    if (vk == virtualKey) name = n;
  if (virtualKey >= key::Letter('A') && virtualKey <= key::Letter('Z')) name = std::string(1, static_cast<char>('A' + virtualKey - key::Letter('A')));
  if (virtualKey >= key::Digit(0) && virtualKey <= key::Digit(9)) name = std::string(1, static_cast<char>('0' + virtualKey - key::Digit(0)));
  for (int n = 1; n <= 12; ++n)
    if (virtualKey == key::Function(n)) name = "F" + std::to_string(n);
  if (name.empty()) return "";
  return std::string("key ") + (shift ? "Shift+" : "") + (ctrl ? "Ctrl+" : "") + (alt ? "Alt+" : "") + name;
}

std::optional<Command> ParseLine(std::string_view line, int number, std::string& error) {
  // Callers tell the two empty results apart by this text: it stays empty for a blank line or a
  // comment and is filled for a line that cannot be parsed.
  error.clear();
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line[start] == '#') return std::nullopt;
  Command c;
  c.line = number;
  c.source = line.substr(start);
  Reader r{line.substr(start), error};
  if (!ParseCommand(r, c)) return std::nullopt;
  return c;
}

bool Script::Load(const std::filesystem::path& path, std::string& error, std::string self) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + path.string();
    return false;
  }
  std::stringstream content;
  content << in.rdbuf();
  LoadText(content.str(), std::filesystem::absolute(path).parent_path(), std::move(self));
  // Set after LoadText, which clears it; a script that comes from text alone thus has an empty
  // path.
  path_ = std::filesystem::absolute(path);
  return true;
}

void Script::LoadText(std::string_view text, std::filesystem::path folder, std::string self) {
  lines_.clear();
  owners_.clear();
  heads_.clear();
  hasBlocks_ = false;
  next_ = 0;
  lastLine_ = 0;
  self_ = std::move(self);
  folder_ = std::move(folder);
  path_.clear();
  std::size_t start = 0;
  // With <=, a text ending in a newline gets one more, empty line: "a\nb\n" gives three. Next
  // passes over it.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  // Lines before the first head belong to program 1, and so does a whole script without heads.
  std::string owner = "1";
  for (const std::string& line : lines_) {
    std::optional<std::string> head = HeadId(line);
    if (head) owner = *head, hasBlocks_ = true;
    owners_.push_back(owner);
    heads_.push_back(head.has_value());
  }
}

bool Script::Counts(std::size_t index) const {
  // Heads count, so that others also wait for a program that has been started but has not yet
  // asked for input: its progress is 0 until then.
  if (heads_[index]) return true;
  std::string_view line = lines_[index];
  std::size_t start = line.find_first_not_of(" \t\r");
  return start != std::string_view::npos && line[start] != '#';
}

bool Script::HasBlockOf(std::string_view id) const {
  return std::find(owners_.begin(), owners_.end(), id) != owners_.end();
}

int Script::DoneBeforeNext() const {
  for (std::size_t i = next_; i < lines_.size(); ++i)
    if (owners_[i] == self_ && !heads_[i] && Counts(i)) return static_cast<int>(i);
  return static_cast<int>(lines_.size());
}

std::vector<std::pair<std::string, int>> Script::OthersBetween(int after, int before) const {
  std::vector<std::pair<std::string, int>> others;
  for (int n = after + 1; n < before; ++n) {
    const std::string& owner = owners_[n - 1];
    if (owner == self_ || !Counts(n - 1)) continue;
    auto known = std::find_if(others.begin(), others.end(), [&](const auto& o) { return o.first == owner; });
    if (known == others.end()) others.emplace_back(owner, n);
    else known->second = n;
  }
  return others;
}

std::optional<Command> Script::Next() {
  while (next_ < lines_.size()) {
    // Moves on before the line is examined, so that no line is taken twice.
    int number = static_cast<int>(++next_);
    if (owners_[number - 1] != self_ || heads_[number - 1]) continue;
    std::string error;
    std::optional<Command> c = ParseLine(lines_[number - 1], number, error);
    if (!error.empty()) {
      std::fprintf(stderr, "script line %d: %s\n", number, error.c_str());
      // _Exit runs no exit handlers or destructors, so the message is flushed by hand.
      std::fflush(stderr);
      std::_Exit(2);
    }
    if (c) {
      // Moves only for real commands; comments and blank lines leave it, and FeedFromScript counts
      // the lines to wait for from the last command.
      lastLine_ = number;
      return c;
    }
  }
  return std::nullopt;
}

}  // namespace tandor::automation
