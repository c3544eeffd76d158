/*
 * Ties C++ objects to windows through one map from handle value to object. Create passes the
 * object along in the creation data, Route binds it when kCreate arrives, and from then on
 * messages for that handle go to the object's virtual WindowProc, which calls an operation, the
 * command table or the default treatment. The tie ends in the kDestroy case or in the destructor,
 * whichever comes first. Neither the map nor the list of children owns the objects it points to.
 */
#include "platform/framework/window.h"

#include <stdexcept>

#include "platform/framework/application.h"
#include "platform/framework/controls.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/message_loop.h"

namespace tandor::framework {
namespace {

std::map<std::uint32_t, Window*>& Objects() {
  static std::map<std::uint32_t, Window*> objects;
  return objects;
}

}  // namespace

Window::Window(Window* parent, std::string title) : parent_(parent), title_(std::move(title)) {}

Window::~Window() {
  user::WindowHandle w = handle_;
  // Unbound before DestroyWindow, so the last messages go to DefWindowProc and not to the virtual
  // operations of a half-destroyed object; Destroyed is therefore not called on this path. The
  // copy in w is needed because Unbind clears handle_.
  Unbind();
  // Children that outlive this object must not take themselves out of its list later.
  for (Control* child : children_) child->parent_ = nullptr;
  if (user::IsWindow(w)) user::DestroyWindow(w);
}

Window* Window::FromHandle(user::WindowHandle w) {
  auto found = Objects().find(w.value);
  return found == Objects().end() ? nullptr : found->second;
}

void Window::Bind(user::WindowHandle w) {
  handle_ = w;
  Objects()[w.value] = this;
}

void Window::Unbind() {
  if (handle_) Objects().erase(handle_.value);
  handle_ = {};
}

void Window::GetWindowClass(user::WindowClass& cls) {
  cls.style = user::kClassVRedraw | user::kClassHRedraw;
  cls.background = gdi::brushes::kWhite;
}

user::LResult Window::Route(user::WindowHandle w, user::MessageId id, user::WParam wp, user::LParam lp) {
  if (id == user::msg::kCreate) {
    // For kCreate, lp points to the parameters given to CreateWindow, whose data is the object
    // itself. Messages that arrive before this one find no object and get the default treatment.
    auto* params = reinterpret_cast<const user::CreateParams*>(lp);
    if (auto* self = static_cast<Window*>(params->data)) self->Bind(w);
  }
  Window* self = FromHandle(w);
  return self ? self->WindowProc(id, wp, lp) : user::DefWindowProc(w, id, wp, lp);
}

bool Window::Create() {
  if (handle_) return true;
  std::string className = ClassName();
  // The first window of a class name settles its description. A derived window that changes
  // GetWindowClass needs a ClassName of its own, or it gets the class registered earlier.
  if (!user::FindWindowClass(className)) {
    user::WindowClass cls;
    GetWindowClass(cls);
    cls.name = className;
    cls.proc = &Window::Route;
    user::RegisterWindowClass(std::move(cls));
  }
  // The visible style is held back until the menu, the children and SetupWindow are done, so that
  // the window does not appear unfinished.
  bool visible = attr_.style & user::kStyleVisible;
  user::CreateParams params{className, title_, attr_.style & ~user::kStyleVisible, attr_.rect,
                            parent_ ? parent_->Handle() : user::WindowHandle{}, 0, this};
  // The returned handle is only tested; handle_ was already set by Route during the call.
  if (!user::CreateWindow(params)) return false;
  ApplyMenu();
  if (!CreateChildren()) return false;
  SetupWindow();
  if (visible) Show(user::kShowNormal);
  return true;
}

bool Window::CreateChildren() {
  bool all = true;
  // Create stands left of the &&, so the remaining children are still made after one has failed.
  for (Control* child : children_) all = child->Create() && all;
  return all;
}

void Window::Show(int state) {
  if (handle_) user::ShowWindow(handle_, state);
}

void Window::SetCaption(std::string_view ansi) {
  title_ = ansi;
  if (handle_) user::SetWindowText(handle_, ansi);
}

bool Window::AssignMenu(const gdi::ResourceName& name) {
  if (!user::LoadMenu(name)) return false;
  menuName_ = name.Shown();
  // Without a window yet, as in a constructor, this does nothing; the stored name is applied by
  // Create.
  ApplyMenu();
  return true;
}

void Window::ApplyMenu() {
  if (handle_ && !menuName_.empty()) user::SetMenu(handle_, menuName_);
}

bool Window::CloseWindow() {
  if (!CanClose()) return false;
  Destroy();
  return true;
}

void Window::Destroy() {
  if (user::IsWindow(handle_)) user::DestroyWindow(handle_);
}

void Window::AddCommand(int id, std::function<void(const CommandEvent&)> operation) {
  // emplace leaves an existing row alone and reports false, so the second row for an id throws and
  // the first one stays.
  if (!commands_.emplace(id, std::move(operation)).second)
    throw std::invalid_argument("command " + std::to_string(id) + " is in the table twice");
}

bool Window::DispatchCommand(const CommandEvent& e) {
  auto found = commands_.find(e.id);
  if (found == commands_.end()) return false;
  found->second(e);
  return true;
}

user::LResult Window::DefaultProc(user::MessageId id, user::WParam w, user::LParam l) {
  return user::DefWindowProc(handle_, id, w, l);
}

user::LResult Window::WindowProc(user::MessageId id, user::WParam w, user::LParam l) {
  namespace msg = user::msg;
  switch (id) {
    case msg::kPaint: {
      user::PaintSession session = user::BeginPaint(handle_);
      Paint(session.dc, session.paint);
      user::EndPaint(handle_, session);
      return 0;
    }
    case msg::kSize: {
      gdi::Point size = user::UnpackPoint(l);
      Size(static_cast<int>(w), {size.x, size.y});
      return 0;
    }
    case msg::kLButtonDown: LeftButtonDown(user::UnpackPoint(l), static_cast<unsigned>(w)); return 0;
    case msg::kLButtonDoubleClick: LeftButtonDoubleClick(user::UnpackPoint(l), static_cast<unsigned>(w)); return 0;
    case msg::kRButtonDown: RightButtonDown(user::UnpackPoint(l), static_cast<unsigned>(w)); return 0;
    case msg::kVScroll:
      VerticalScroll(static_cast<int>(w), user::ScrollPosition(l), user::ScrollBar(l));
      return 0;
    case msg::kCommand: {
      CommandEvent e{user::CommandId(w), user::CommandNotification(l), user::CommandControl(l)};
      // DefaultCommand gets just the ids without a row; a command found in the table does not
      // reach it.
      if (!DispatchCommand(e)) DefaultCommand(e);
      return 0;
    }
    case msg::kClose: CloseWindow(); return 0;
    case msg::kQueryEndSession: return QueryEndSession() ? 1 : 0;
    case msg::kEndSession: EndSession(w != 0); return 0;
    // The order matters: Destroyed may still use the handle and DefaultProc needs it, so Unbind
    // comes last. WindowGone posts the quit message if this was the main window.
    case msg::kDestroy: {
      Destroyed();
      user::LResult result = DefaultProc(id, w, l);
      Application::WindowGone(this);
      Unbind();
      return result;
    }
    default: return DefaultProc(id, w, l);
  }
}

}  // namespace tandor::framework
