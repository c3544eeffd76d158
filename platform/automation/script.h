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
  bool screen = false;      // clicks: X, Y are screen coordinates (`click screen X Y`)
  int id = 0;               // command, button or control id
  int number = 0;           // thumb position, item index
  std::string text;         // UTF-8: type, set, select, dump screen's file, expect's name, clipboard
  bool state = false;       // check
};

// Parses one line; nullopt for blank and comment lines. A bad line sets `error`.
std::optional<Command> ParseLine(std::string_view line, int number, std::string& error);
// The virtual key of a key name (`F1`, `Enter`, `A`, …), 0 when unknown.
int KeyByName(std::string_view name);
// The script line of a key press (`key Shift+F7`); empty when the key has no name.
std::string KeyLine(int virtualKey, bool shift, bool ctrl, bool alt);

// A recorded session holds the blocks of several programs, each headed by
// `program ID NAME "ARGS"`; a program takes only the lines of its own id (`self`), lines
// before the first head belonging to `1`. A script without heads is wholly its own.
class Script {
 public:
  // False with a message when the file cannot be read.
  bool Load(const std::filesystem::path& path, std::string& error, std::string self = "1");
  void LoadText(std::string_view text, std::filesystem::path folder = {}, std::string self = "1");
  // The next command; nullopt at the end. A bad line prints its message and ends the run
  // with status 2.
  std::optional<Command> Next();
  const std::filesystem::path& Folder() const { return folder_; }
  const std::filesystem::path& Path() const { return path_; }

  bool HasBlocks() const { return hasBlocks_; }
  bool HasBlockOf(std::string_view id) const;
  // The line of the last command Next() gave; 0 before the first.
  int LastLine() const { return lastLine_; }
  // Waiting for its next command, the program has done every line of its own up to this
  // one (the end of the file when it has no more).
  int DoneBeforeNext() const;
  // The other programs with heads or commands between lines `after` and `before`, each
  // with the last of its lines there.
  std::vector<std::pair<std::string, int>> OthersBetween(int after, int before) const;

 private:
  std::vector<std::string> lines_;
  bool Counts(std::size_t index) const;  // a head or a command, not blank or a comment

  std::vector<std::string> owners_;  // per line: the program id
  std::vector<bool> heads_;
  std::string self_;
  bool hasBlocks_ = false;
  std::size_t next_ = 0;
  int lastLine_ = 0;
  std::filesystem::path folder_, path_;
};

}  // namespace tandor::automation
