/*
 * Parses strings of bracketed commands, applies them to the groups and keeps these as lines of
 * PROGMAN.INI. Execute works on a copy and takes it over once the last command has succeeded;
 * saving is left to the caller. CreateGroup and ShowGroup set current_, the group AddItem adds to,
 * so the order of commands matters, and the choice lasts from one Execute to the next. Load reads
 * item lines back through SplitArguments and AddItem, so ItemLine has to write what those two
 * accept.
 */
#include "stand-ins/progman/groups.h"

#include <charconv>

#include "platform/dos/dos.h"
#include "platform/shell/queries.h"
#include "platform/text/text.h"

namespace tandor::progman {

namespace {

constexpr int kMaxShowCommand = 8;   // the show states of Windows' ShowWindow

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Case does not count, for command names as well as group names.
bool SameName(std::string_view a, std::string_view b) {
  return text::AnsiUpper(a) == text::AnsiUpper(b);
}

// Splits at commas outside quotes; the quotes themselves are dropped.
std::optional<std::vector<std::string>> SplitArguments(std::string_view text) {
  // Starting with one argument makes "()" yield a single empty one, and a comma at the end yields
  // an empty last one: a,"b,c", becomes a / b,c / nothing.
  std::vector<std::string> arguments(1);
  bool quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      arguments.emplace_back();
    } else {
      arguments.back() += c;
    }
  }
  if (quoted) return std::nullopt;
  // The quotes are gone by now, so blanks just inside them are trimmed too.
  for (auto& argument : arguments) argument = std::string(Trim(argument));
  return arguments;
}

// The closing ")]" of a command, outside quotes.
std::size_t CloseOfArguments(std::string_view text, std::size_t from) {
  bool quoted = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (!quoted && text[i] == ')') return i;
  }
  return std::string_view::npos;
}

// The whole text must be a number: "-1" passes, while "", "+5", "12x" and a value too large for
// int give nothing.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Only a comma calls for quotes. The value holds none itself, because SplitArguments dropped them
// when the item was made.
std::string Field(const std::string& value) {
  return value.find(',') == std::string::npos ? value : "\"" + value + "\"";
}

// Six fields in AddItem's order; an item without icon file or position reads
// C:\WRITE.EXE,Write,,0,, and the empty fields load as unset again.
std::string ItemLine(const Item& item) {
  auto number = [](const std::optional<int>& n) { return n ? std::to_string(*n) : std::string(); };
  return Field(item.command) + "," + Field(item.title) + "," + Field(item.iconFile) + "," +
         std::to_string(item.iconIndex) + "," + number(item.x) + "," + number(item.y);
}

// What is stored becomes lines of the group file: a control character could end its line
// and add lines of its own.
bool HoldsControlCharacter(const std::vector<std::string>& arguments) {
  // The characters are taken as unsigned, or ANSI letters from 0x80 up could be negative and pass
  // for control characters.
  for (const auto& argument : arguments)
    for (unsigned char c : argument)
      if (c < 0x20 || c == 0x7F) return true;
  return false;
}

std::string FilePath() { return shell::WindowsDirectory() + "\\PROGMAN.INI"; }

}  // namespace

std::optional<std::vector<Command>> ParseCommands(std::string_view text) {
  std::vector<Command> commands;
  std::size_t at = 0;
  auto skipBlanks = [&] {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  };
  for (skipBlanks(); at < text.size(); skipBlanks()) {
    if (text[at] != '[') return std::nullopt;
    // In "[ShowGroup(Main,1)]" the name ends at the "(" at 10, the ")" is at 17, and the six
    // characters between them are split into arguments. A "]" found first means a command without
    // arguments.
    auto nameEnd = text.find_first_of("(]", ++at);
    if (nameEnd == std::string_view::npos) return std::nullopt;
    Command command{std::string(Trim(text.substr(at, nameEnd - at))), {}};
    at = nameEnd;
    if (text[at] == '(') {
      auto close = CloseOfArguments(text, at + 1);
      if (close == std::string_view::npos) return std::nullopt;
      auto arguments = SplitArguments(text.substr(at + 1, close - at - 1));
      if (!arguments) return std::nullopt;
      command.arguments = std::move(*arguments);
      at = close + 1;
      skipBlanks();
    }
    // Both forms meet here, with `at` on what should be the "]". The length is tested first
    // because the text may end right after the ")".
    if (at >= text.size() || text[at] != ']' || command.name.empty()) return std::nullopt;
    ++at;
    commands.push_back(std::move(command));
  }
  // An empty or blank string is refused, not taken as a success with nothing to do.
  if (commands.empty()) return std::nullopt;
  return commands;
}

bool Groups::Execute(std::string_view text) {
  auto commands = ParseCommands(text);
  if (!commands) return false;
  // The copy includes current_, so a command failing halfway leaves the choice of group as it was,
  // too.
  Groups changed = *this;
  for (const auto& command : *commands)
    if (!changed.Run(command)) return false;
  *this = std::move(changed);
  return true;
}

bool Groups::Run(const Command& command) {
  if (HoldsControlCharacter(command.arguments)) return false;
  if (SameName(command.name, "CreateGroup")) return CreateGroup(command.arguments);
  if (SameName(command.name, "ShowGroup")) return ShowGroup(command.arguments);
  if (SameName(command.name, "AddItem")) return AddItem(command.arguments);
  return false;
}

int Groups::Find(std::string_view name) const {
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (SameName(groups_[i].name, name)) return static_cast<int>(i);
  return -1;
}

// An existing group of that name becomes the current one, as a new one does.
bool Groups::CreateGroup(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.size() > 2 || arguments[0].empty()) return false;
  // An existing group keeps its file and items, and no second one of that name is added. Find's -1
  // for an unknown name is replaced below by the index of the new group.
  current_ = Find(arguments[0]);
  if (current_ >= 0) return true;
  groups_.push_back({arguments[0], arguments.size() > 1 ? arguments[1] : "", 1, {}});
  current_ = static_cast<int>(groups_.size()) - 1;
  return true;
}

bool Groups::ShowGroup(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) return false;
  int group = Find(arguments[0]);
  auto show = Number(arguments[1]);
  // All checks come before the first change; the show state must lie in 1 to 8, so hiding a group
  // with 0 is refused.
  if (group < 0 || !show || *show < 1 || *show > kMaxShowCommand) return false;
  groups_[group].showCommand = *show;
  current_ = group;
  return true;
}

bool Groups::AddItem(const std::vector<std::string>& arguments) {
  // The arguments are command, title, icon file, icon index, x and y; only the command is
  // required, and a group must have been chosen before.
  if (current_ < 0 || arguments.empty() || arguments.size() > 6 || arguments[0].empty()) return false;
  // Arguments left off at the end count as empty ones.
  auto argument = [&](std::size_t i) { return i < arguments.size() ? arguments[i] : std::string(); };
  Item item{argument(0), argument(1), argument(2), 0, std::nullopt, std::nullopt};
  if (item.title.empty()) {  // the program's file name, as the Program Manager shows it
    auto slash = item.command.find_last_of("\\:");
    item.title = item.command.substr(slash == std::string::npos ? 0 : slash + 1);
    item.title = item.title.substr(0, item.title.find(' '));
  }
  if (!argument(3).empty()) {
    auto index = Number(argument(3));
    if (!index) return false;
    item.iconIndex = *index;
  }
  // A position needs both halves: with "5" for x and nothing for y, Number gives no y and the item
  // is refused.
  if (!argument(4).empty() || !argument(5).empty()) {
    item.x = Number(argument(4));
    item.y = Number(argument(5));
    if (!item.x || !item.y) return false;
  }
  groups_[current_].items.push_back(std::move(item));
  return true;
}

bool Groups::Save() const {
  std::vector<std::string> lines;
  for (const auto& group : groups_) {
    // This line comes first because Load opens a group at it and gives the lines that follow to
    // that group.
    lines.push_back("[Group]");
    lines.push_back("Name=" + group.name);
    lines.push_back("File=" + group.file);
    lines.push_back("Show=" + std::to_string(group.showCommand));
    for (const auto& item : group.items) lines.push_back("Item=" + ItemLine(item));
    lines.push_back("");
  }
  return dos::WriteTextFile(FilePath(), lines) == dos::kOk;
}

Groups Groups::Load() {
  Groups loaded;
  std::vector<std::string> lines;
  // A file that cannot be read gives no groups, not an error.
  if (dos::ReadTextFile(FilePath(), lines) != dos::kOk) return loaded;
  for (const auto& line : lines) {
    if (line == "[Group]") {
      loaded.groups_.emplace_back();
      continue;
    }
    auto equals = line.find('=');
    // Lines before the first [Group] and lines without "=" are skipped.
    if (loaded.groups_.empty() || equals == std::string::npos) continue;
    // Cut at the first "=", so a value may hold more of them.
    auto key = line.substr(0, equals), value = line.substr(equals + 1);
    auto& group = loaded.groups_.back();
    if (key == "Name") group.name = value;
    if (key == "File") group.file = value;
    if (key == "Show") group.showCommand = Number(value).value_or(1);
    if (key == "Item") {
      // AddItem adds to current_, which therefore has to follow the group being read.
      loaded.current_ = static_cast<int>(loaded.groups_.size()) - 1;
      // Unbalanced quotes become an empty argument list, which AddItem refuses: that item is
      // dropped and loading goes on.
      loaded.AddItem(SplitArguments(value).value_or(std::vector<std::string>{}));
    }
  }
  // No group is chosen after loading, so an AddItem is refused until a CreateGroup or ShowGroup
  // has run.
  loaded.current_ = -1;
  return loaded;
}

}  // namespace tandor::progman
