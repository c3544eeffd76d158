/*
 * Connects control objects with child windows and passes their operations on to the user layer. A
 * constructor only enters the object in its parent's list; the window comes later, when the parent
 * runs Create over that list, and is either made or looked up by id in a dialog. Operations go
 * through Handle, which is empty while no window exists, so calls made too early or too late have
 * no effect and queries give a fallback value.
 */
#include "platform/framework/controls.h"

#include <algorithm>

#include "platform/user/dialogs/controls.h"
#include "platform/user/scroll_bar.h"

namespace tandor::framework {

Control::Control(Window* parent, int id, std::string className, std::string title, gdi::Rect rect,
                 std::uint32_t style)
    : parent_(parent), id_(id), made_(true), className_(std::move(className)), title_(std::move(title)),
      rect_(rect), style_(style) {
  // The list holds plain pointers in order of construction, which is also the order in which the
  // windows are created.
  if (parent_) parent_->children_.push_back(this);
}

Control::Control(Window* parent, int id) : parent_(parent), id_(id), made_(false) {
  if (parent_) parent_->children_.push_back(this);
}

Control::~Control() {
  // A parent that is destroyed first sets parent_ to null, so a control outliving it does not
  // reach into a list that is gone.
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

bool Control::Create() {
  // The parent's own window must exist first: it is the place to look up the id and the parent of
  // a new child window.
  if (!parent_ || !parent_->Handle()) return false;
  if (!made_) {
    handle_ = user::GetDlgItem(parent_->Handle(), id_);
    return static_cast<bool>(handle_);
  }
  user::RegisterControlClasses();
  // Child and visible are added here, so callers pass only the styles particular to the class.
  handle_ = user::CreateWindow({className_, title_, user::kStyleChild | user::kStyleVisible | style_, rect_,
                                parent_->Handle(), id_});
  return static_cast<bool>(handle_);
}

user::WindowHandle Control::Handle() const { return user::IsWindow(handle_) ? handle_ : user::WindowHandle{}; }
std::string Control::Text() const { return Handle() ? user::GetWindowText(handle_) : std::string(); }
// Text set before the window exists is dropped, not kept for Create, which uses the constructor's
// title. SetupWindow is the first hook that runs with the controls in place.
void Control::SetText(std::string_view ansi) {
  if (Handle()) user::SetWindowText(handle_, ansi);
}
void Control::Enable(bool enable) {
  if (Handle()) user::EnableWindow(handle_, enable);
}
void Control::Focus() {
  if (Handle()) user::SetFocus(handle_);
}
void Control::Destroy() {
  if (Handle()) user::DestroyWindow(handle_);
  // Only the window goes; the object stays in its parent's list until its destructor runs.
  handle_ = {};
}

Button::Button(Window* parent, int id, std::string title, gdi::Rect rect, bool isDefault)
    : Control(parent, id, user::kButtonClass, std::move(title), rect,
              user::kStyleTabStop | (isDefault ? user::kButtonDefault : user::kButtonPush)) {}
void Button::Click() {
  if (Handle()) user::ClickButton(Handle());
}

// 0 is also the answer without a window, so it does not prove that an unset box is there.
int CheckBox::GetCheck() const { return Handle() ? user::GetCheck(Handle()) : 0; }
void CheckBox::SetCheck(int state) {
  if (Handle()) user::SetCheck(Handle(), state);
}

void Edit::LimitText(int maxCharacters) {
  if (Handle()) user::LimitText(Handle(), maxCharacters);
}

int ListBox::Add(std::string_view ansi) { return Handle() ? user::ListAdd(Handle(), ansi) : -1; }
int ListBox::Insert(int index, std::string_view ansi) {
  return Handle() ? user::ListInsert(Handle(), index, ansi) : -1;
}
bool ListBox::Delete(int index) { return Handle() && user::ListDelete(Handle(), index); }
void ListBox::Clear() {
  if (Handle()) user::ListClear(Handle());
}
int ListBox::Count() const { return Handle() ? user::ListCount(Handle()) : 0; }
std::string ListBox::ItemText(int index) const { return Handle() ? user::ListText(Handle(), index) : std::string(); }
int ListBox::Selection() const { return Handle() ? user::ListSelection(Handle()) : -1; }
bool ListBox::Select(int index) { return Handle() && user::ListSelect(Handle(), index); }

ScrollBar::ScrollBar(Window* parent, int id, gdi::Rect rect)
    : Control(parent, id, user::kScrollBarClass, "", rect, 0) {}
void ScrollBar::SetRange(int min, int max) {
  if (Handle()) user::SetScrollRange(Handle(), min, max);
}
// The 0 given without a window can equally be a real old position.
int ScrollBar::SetPosition(int position) { return Handle() ? user::SetScrollPos(Handle(), position) : 0; }
int ScrollBar::Position() const { return Handle() ? user::GetScrollPos(Handle()) : 0; }

}  // namespace tandor::framework
