// A scripted run: its start and end lines, the script, the time limit, and the commands
// taken each time the program waits for input.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/automation/script.h"

namespace tandor::automation {

// What the script's input commands do to the program; the window system provides it.
// Each answers false when the command does not fit the moment (no main window, no
// scroll bar, a file that cannot be written).
class InputActions {
 public:
  virtual ~InputActions() = default;
  virtual bool Key(const Command& key) = 0;
  virtual bool Type(std::string_view utf8) = 0;
  // button 0 left, 1 right; X, Y in the main window's client area, or on the screen.
  virtual bool Click(int x, int y, int button, bool twice, bool screen) = 0;
  virtual bool Drag(int x1, int y1, int x2, int y2, bool screen) = 0;  // with the left button
  virtual bool MenuCommand(int id) = 0;
  virtual bool Scroll(CommandKind kind, int position) = 0;
  virtual bool DumpScreen(const std::filesystem::path& file) = 0;
};

// Records `start MODULE "ARGS"`; with TANDOR_SCRIPT (or TANDOR_REPLAY, a block handed on by
// the starter), reads the script (an unreadable one ends the run with status 2) and starts
// the time limit of TANDOR_TIMEOUT (default 60 s); with TANDOR_RECORD, starts recording.
void BeginRun(std::string_view module, std::string_view ansiArgs);
// The script of this run, or nullptr.
Script* RunScript();
// Makes `script` the run's script (tests).
void UseScript(Script* script);

// Takes commands until one of them gave the program input (answering true) or the script
// is used up (false). Dumps and expectations are done on the way; one that fails ends the
// run with expect-failed.
bool FeedFromScript(Script& script, InputActions& actions);

}  // namespace tandor::automation
