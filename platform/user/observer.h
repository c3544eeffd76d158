// What the window system tells the layer that keeps the transcript and the recording
// (platform/automation, which installs itself), and the little it asks of it. Until one
// is installed nobody hears, nothing is recorded, and used-up input ends the program.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::user {

class Observer {
 public:
  // The transcript's lines (docs/automation.md); texts are ANSI. owner: "main", a dialog's
  // resource name or "none"; kind: "styled" or "plain".
  virtual void Beep(int value) = 0;
  virtual void CursorShown(std::string_view name) = 0;
  virtual void CaptionChanged(std::string_view window, std::string_view caption) = 0;
  virtual void TextChanged(std::string_view window, int id, std::string_view text) = 0;
  virtual void MessageBoxShown(std::string_view caption, std::string_view text, unsigned style,
                               std::string_view kind, std::string_view owner) = 0;
  virtual void MessageBoxEnded(int button) = 0;
  virtual void DialogShown(std::string_view name, std::string_view owner) = 0;
  virtual void DialogEnded(std::string_view name, long long result) = 0;

  // The lines of `dump dialog`: the first line, one per control, the clipboard's (UTF-8)
  // text last. `checked` -1 for no check box; `selected` and `items` only when `listed`.
  virtual void DumpDialog(std::string_view name, std::string_view caption) = 0;
  virtual void DumpMessageBox(std::string_view caption, std::string_view text) = 0;
  virtual void DumpControl(int id, std::string_view kind, std::string_view text, int checked, bool listed,
                           int selected, const std::vector<std::string>& items) = 0;
  virtual void DumpClipboard(std::string_view utf8) = 0;

  // A person's input as script lines, while a session is recorded.
  virtual bool Recording() = 0;
  virtual void InputLine(const std::string& line) = 0;  // a key, a right click, a scroll
  // A left click stays open: the next press may make it a double click, its release a drag.
  virtual void Click(const std::string& line) = 0;
  virtual void AmendClick(const std::string& line) = 0;
  virtual void Typed(std::string_view ansi) = 0;
  virtual void ClipboardRead(const std::string& utf8) = 0;  // it came from outside
  virtual void Note(const std::string& note) = 0;           // what the open click did
  // The script line of a key press; empty when the key has no name.
  virtual std::string KeyLine(int virtualKey, bool shift, bool ctrl, bool alt) = 0;

  // A script's input is used up: the run ends (this does not return).
  virtual void InputUsedUp() = 0;
  // What the program does while a replay makes it wait for the other programs.
  virtual void WhileAwaiting(std::function<void()> work) = 0;

 protected:
  ~Observer() = default;
};

// nullptr puts back the silent one.
void SetObserver(Observer* observer);
Observer& TheObserver();

// Nothing more can come: the observer ends the run; without one, the program ends with
// the status of a script's end.
[[noreturn]] void EndOfInput();

}  // namespace tandor::user
