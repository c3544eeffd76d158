// The Program Manager's groups and the DDE commands that change them. The groups are
// kept in PROGMAN.INI of the Windows directory (our own format: a [Group] section per
// group with Name=, File=, Show= and one Item= line per item, its fields as in AddItem).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::progman {

struct Item {
  std::string command, title, iconFile;   // ANSI
  int iconIndex = 0;
  std::optional<int> x, y;                // none: placed by the Program Manager
  bool operator==(const Item&) const = default;
};

struct Group {
  std::string name, file;
  int showCommand = 1;
  std::vector<Item> items;
  bool operator==(const Group&) const = default;
};

struct Command {
  std::string name;
  std::vector<std::string> arguments;
};
// "[Name(arg,arg)][Name]": nothing when the string is not of that form. Arguments in
// double quotes may hold commas and brackets.
std::optional<std::vector<Command>> ParseCommands(std::string_view text);

class Groups {
 public:
  static Groups Load();   // from the Windows directory; empty when there is no file
  bool Save() const;

  // Runs every command of a DDE execute string (CreateGroup, ShowGroup, AddItem). False,
  // and nothing changed, when one of them is not understood or cannot be carried out, or
  // when an argument holds a control character.
  bool Execute(std::string_view commands);

  const std::vector<Group>& All() const { return groups_; }
  int Current() const { return current_; }   // the group AddItem adds to; -1: none

 private:
  bool Run(const Command& command);
  bool CreateGroup(const std::vector<std::string>& arguments);
  bool ShowGroup(const std::vector<std::string>& arguments);
  bool AddItem(const std::vector<std::string>& arguments);
  int Find(std::string_view name) const;

  std::vector<Group> groups_;
  int current_ = -1;
};

}  // namespace tandor::progman
