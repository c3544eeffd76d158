// Scripts: one command a line (docs/automation.md). A line is parsed when its turn comes,
// so a run stops at the first bad line after doing everything before it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::automation {

enum class CommandKind {
  Key, Type, Click, RightClick, DoubleClick, Command, ScrollThumb, ScrollLineUp,
  ScrollLineDown, ScrollPageUp, ScrollPageDown, Push, Set, Check, SelectText, SelectIndex,
  DumpPanels, DumpDialog, DumpScreen, ExpectDialog, Drag, Clipboard,
};

struct Command {
  CommandKind kind = CommandKind::Key;
  int line = 0;
  std::string source;       // the line as written, without surrounding blanks
  int key = 0;              // Key: the virtual key
  bool shift = false, ctrl = false, alt = false;
  int x = 0, y = 0;         // clicks; where a drag starts
  int x2 = 0, y2 = 0;       // where a drag ends
  int id = 0;               // command, button or control id
  int number = 0;           // thumb position, item index
  std::string text;         // UTF-8: type, set, select, dump screen's file, expect's name, clipboard
  bool state = false;       // check
};

// Parses one line; nullopt for blank and comment lines. A bad line sets `error`.
std::optional<Command> ParseLine(std::string_view line, int number, std::string& error);
// The virtual key of a key name (`F1`, `Enter`, `A`, …), 0 when unknown.
int KeyByName(std::string_view name);

class Script {
 public:
  // False with a message when the file cannot be read.
  bool Load(const std::filesystem::path& path, std::string& error);
  void LoadText(std::string_view text, std::filesystem::path folder = {});
  // The next command; nullopt at the end. A bad line prints its message and ends the run
  // with status 2.
  std::optional<Command> Next();
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::filesystem::path folder_;
};

}  // namespace tandor::automation
