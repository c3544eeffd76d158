// How scripts see and work the dialogs and message boxes: the dialog layer puts each one
// it shows on a stack of inspectors, the topmost last.
#pragma once

#include <string>
#include <string_view>

namespace tandor::user {

class DialogInspector {
 public:
  virtual ~DialogInspector() = default;
  // The dialog's resource name, or "msgbox" for a message box.
  virtual std::string Name() const = 0;
  virtual bool Modal() const = 0;
  // Writes the dump lines (Observer::Dump...).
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

}  // namespace tandor::user
