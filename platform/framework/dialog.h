// Dialog objects: a window object whose window is made from a named dialog resource,
// with control objects attached to the template's controls by their ids (an id the
// template lacks is a fault of the program: std::invalid_argument). Execute runs it
// modally and answers the result; Create makes it modeless. Commands 1 and 2 without a
// row in the command table call Ok and Cancel.
#pragma once

#include <string>

#include "platform/framework/window.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/messages.h"

namespace tandor::framework {

class Dialog : public Window {
 public:
  // The owner is the parent's window (none without a parent).
  Dialog(Window* parent, std::string resourceName);
  ~Dialog() override;

  const std::string& ResourceName() const { return resource_; }
  // Modal: the result that ended the dialog; -1 when there is no such resource.
  int Execute();
  // Modeless: shown at once; false when there is no such resource.
  bool Create() override;
  bool IsModal() const { return modal_; }

  // Ends the dialog with the result: a modal one returns it from Execute, a modeless one
  // goes away.
  void EndDialog(int result);
  // CanClose decides; then the dialog ends with 2.
  bool CloseWindow() override;

  // The framework's loop hands each message to the modeless dialogs' keys.
  static bool ModelessDialogMessage(const user::Message& m);

 protected:
  // Command 1: when CanClose agrees, the dialog ends with 1.
  virtual void Ok();
  // Command 2: a modal dialog ends with 2; a modeless one closes as CloseWindow does.
  virtual void Cancel();
  // Messages of the dialog window; true when handled (the dialog layer does the rest).
  virtual bool DialogMessage(user::MessageId id, user::WParam w, user::LParam l);

 private:
  user::DialogProc Procedure();
  bool Made(user::WindowHandle dialog);
  void AttachControls();
  user::WindowHandle Owner() const;

  std::string resource_;
  bool modal_ = false;
};

}  // namespace tandor::framework
