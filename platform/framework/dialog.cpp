#include "platform/framework/dialog.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/application.h"
#include "platform/framework/controls.h"
#include "platform/user/dialogs/dialog.h"

namespace tandor::framework {
namespace {

std::vector<Dialog*>& Modeless() {
  static std::vector<Dialog*> dialogs;
  return dialogs;
}

void Forget(Dialog* d) {
  auto& list = Modeless();
  list.erase(std::remove(list.begin(), list.end(), d), list.end());
}

}  // namespace

Dialog::Dialog(Window* parent, std::string resourceName)
    : Window(parent, ""), resource_(std::move(resourceName)) {}

// A dialog object that goes before its window takes the window with it, while the
// object can still answer the window's last messages.
Dialog::~Dialog() {
  if (user::IsWindow(Handle())) user::DestroyWindow(Handle());
  Forget(this);
}

user::WindowHandle Dialog::Owner() const { return Parent() ? Parent()->Handle() : user::WindowHandle{}; }

// The dialog's window exists: the object takes it and its controls, then sets itself up.
bool Dialog::Made(user::WindowHandle dialog) {
  Bind(dialog);
  AttachControls();
  SetupWindow();
  return true;
}

// A control object whose id the template lacks would take every call without a word: a
// fault of the program, as a command id given twice is.
void Dialog::AttachControls() {
  if (CreateChildren()) return;
  for (const Control* control : Children())
    if (!control->Handle())
      throw std::invalid_argument("dialog " + resource_ + ": the template has no control " +
                                  std::to_string(control->Id()));
}

user::DialogProc Dialog::Procedure() {
  return [this](user::WindowHandle d, user::MessageId id, user::WParam w, user::LParam l) {
    return id == user::msg::kInitDialog ? Made(d) : DialogMessage(id, w, l);
  };
}

int Dialog::Execute() {
  modal_ = true;
  user::LResult result = user::DialogBox(resource_, Owner(), Procedure());
  Unbind();
  return static_cast<int>(result);
}

bool Dialog::Create() {
  if (Handle()) return true;
  modal_ = false;
  user::WindowHandle made = user::CreateDialog(resource_, Owner(), Procedure());
  if (!made) return false;
  if (!Handle()) Bind(made);
  Modeless().push_back(this);
  return true;
}

bool Dialog::ModelessDialogMessage(const user::Message& m) {
  for (Dialog* d : std::vector<Dialog*>(Modeless()))
    if (d->Handle() && user::IsDialogMessage(d->Handle(), m)) return true;
  return false;
}

void Dialog::EndDialog(int result) {
  if (Handle()) user::EndDialog(Handle(), result);
}

bool Dialog::CloseWindow() {
  if (!CanClose()) return false;
  EndDialog(2);
  return true;
}

void Dialog::Ok() {
  if (CanClose()) EndDialog(1);
}

void Dialog::Cancel() {
  if (modal_) EndDialog(2);
  else CloseWindow();
}

bool Dialog::DialogMessage(user::MessageId id, user::WParam w, user::LParam l) {
  namespace msg = user::msg;
  switch (id) {
    case msg::kCommand: {
      CommandEvent e{user::CommandId(w), user::CommandNotification(l), user::CommandControl(l)};
      if (DispatchCommand(e)) return true;
      if (e.id == 1) Ok();
      else if (e.id == 2) Cancel();
      else DefaultCommand(e);
      return true;
    }
    case msg::kClose:
      Cancel();
      return true;
    case msg::kDestroy:
      Destroyed();
      Forget(this);
      Application::WindowGone(this);
      Unbind();
      return false;
    default:
      return false;
  }
}

}  // namespace tandor::framework
