// How the layers above let scripts see and work their windows: the dialog layer puts
// each dialog and message box it shows on a stack of inspectors; a program with panels
// registers its panel dump.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tandor::automation {

class DialogInspector {
 public:
  virtual ~DialogInspector() = default;
  // The dialog's resource name, or "msgbox" for a message box.
  virtual std::string Name() const = 0;
  virtual bool Modal() const = 0;
  // Writes the dump lines (see RecordDump... in records.h).
  virtual void Dump() = 0;
  // Each does what a person's click or typing would; false when there is no such control
  // (or it cannot take that), which ends the run with expect-failed.
  virtual bool PushButton(int id) = 0;
  virtual bool SetText(int id, std::string_view ansi) = 0;
  virtual bool Check(int id, bool checked) = 0;
  virtual bool SelectText(int id, std::string_view ansi) = 0;
  virtual bool SelectIndex(int id, int index) = 0;
};

// A dialog or message box appeared (it is now the topmost) / went away.
void PushDialog(DialogInspector* dialog);
void RemoveDialog(DialogInspector* dialog);
// The topmost one, or nullptr; TopModalDialog skips modeless dialogs.
DialogInspector* TopDialog();
DialogInspector* TopModalDialog();

// The program's `dump panels`; an empty function removes it.
void SetPanelsDump(std::function<void()> dump);
const std::function<void()>& PanelsDump();

// A test program's commands that stand for no person's choice but for what happens
// around the program (a drive that goes away, the next step of an operation): a script's
// `command` with such an id reaches the main window even while a modal window has
// disabled it. The programs themselves name none.
void SetTestCommands(std::function<bool(int id)> isTestCommand);
bool IsTestCommand(int id);

}  // namespace tandor::automation
