/*
 * Ties the window and shell layers to the automation layer. Those layers report events to an
 * observer interface, and the two classes here pass each report on to the matching record
 * function. Some calls go the other way: their return values tell the layer whether a recording or
 * script is running, or hand it a text or list. Nothing arrives here until InstallObservers has
 * run, so it belongs before the first event that a transcript should hold.
 */
#include "platform/automation/observers.h"

#include <utility>

#include "platform/automation/records.h"
#include "platform/automation/recording.h"
#include "platform/automation/replay.h"
#include "platform/automation/script.h"
#include "platform/automation/transcript.h"
#include "platform/shell/observer.h"
#include "platform/user/observer.h"

namespace tandor::automation {
namespace {

// Holds no data of its own; whatever must be remembered between two calls lives behind the
// automation functions.
class WindowSystemObserver final : public user::Observer {
 public:
  void Beep(int value) override { RecordBeep(value); }
  void CursorShown(std::string_view name) override { RecordCursor(name); }
  void CaptionChanged(std::string_view window, std::string_view caption) override { RecordCaption(window, caption); }
  void TextChanged(std::string_view window, int id, std::string_view text) override { RecordText(window, id, text); }
  void MessageBoxShown(std::string_view caption, std::string_view text, unsigned style, std::string_view kind,
                       std::string_view owner) override {
    RecordMessageBox(caption, text, style, kind, owner);
  }
  void MessageBoxEnded(int button) override { RecordMessageBoxEnd(button); }
  void DialogShown(std::string_view name, std::string_view owner) override { RecordDialog(name, owner); }
  void DialogEnded(std::string_view name, long long result) override { RecordDialogEnd(name, result); }

  void DumpDialog(std::string_view name, std::string_view caption) override { RecordDumpDialog(name, caption); }
  void DumpMessageBox(std::string_view caption, std::string_view text) override { RecordDumpMessageBox(caption, text); }
  void DumpControl(int id, std::string_view kind, std::string_view text, int checked, bool listed, int selected,
                   const std::vector<std::string>& items) override {
    RecordDumpControl(id, kind, text, checked, listed, selected, items);
  }
  void DumpClipboard(std::string_view utf8) override { RecordDumpClipboard(utf8); }

  // The namespace must be spelled out wherever the member has the same name as the function it
  // calls. A bare Recording() would find the member and call itself without end.
  bool Recording() override { return automation::Recording(); }
  void InputLine(const std::string& line) override { RecordInputLine(line); }
  void Click(const std::string& line) override { RecordClick(line); }
  void AmendClick(const std::string& line) override { automation::AmendClick(line); }
  void Typed(std::string_view ansi) override { RecordTyped(ansi); }
  void ClipboardRead(const std::string& utf8) override { RecordClipboard(utf8); }
  void Note(const std::string& note) override { RecordNote(note); }
  // Hands the text of the line back to the caller instead of recording it here.
  std::string KeyLine(int virtualKey, bool shift, bool ctrl, bool alt) override {
    return automation::KeyLine(virtualKey, shift, ctrl, alt);
  }

  void InputUsedUp() override { EndAtScriptEnd(); }
  // The work is passed on by moving, which spares a copy of the function object.
  void WhileAwaiting(std::function<void()> work) override { automation::WhileAwaiting(std::move(work)); }
};

class ShellObserver final : public shell::Observer {
 public:
  // The result is passed on unjudged, as the shell layer reported it.
  void ProgramStarted(std::string_view commandLine, int showState, int result) override {
    RecordExec(commandLine, showState, result);
  }
  void HelpAsked(std::string_view file, unsigned command, std::string_view keyword) override {
    RecordHelp(file, command, keyword);
  }
  void SoundPlayed(std::string_view path, unsigned flags) override { RecordSound(path, flags); }
  void DdeExecuted(std::string_view command) override { RecordDdeExecute(command); }
  void MouseSwapped(bool swapped) override { RecordSwapMouse(swapped); }
  void SessionEndAsked(unsigned code) override { RecordSessionEnd(code); }

  bool Scripted() override { return automation::Scripted(); }
  bool Recording() override { return automation::Recording(); }
  std::vector<std::string> ChildVariables() override { return automation::ChildVariables(); }
};

}  // namespace

// The layers are given bare addresses, so the observers must outlive this call; as statics they
// last until the program ends. A second call installs the same two objects again.
void InstallObservers() {
  static WindowSystemObserver windowSystem;
  static ShellObserver shell;
  user::SetObserver(&windowSystem);
  shell::SetObserver(&shell);
}

}  // namespace tandor::automation
