// Window objects: a window of the window system with a C++ object behind it, whose
// virtual operations answer its messages and whose command table maps command and
// control ids to member operations. A program derives its windows from it:
//
//   class MainWindow : public framework::Window {
//    public:
//     MainWindow() : Window(nullptr, "Tandor for Windows") {
//       Commands(this, {
//           {1005, &MainWindow::CopyCommand},
//           {905, &MainWindow::CopyCommand},          // the button repeats the key
//           {1020, &MainWindow::MarkCommand},         // may take the CommandEvent
//       });
//       AssignMenu("generic");
//     }
//     bool CanClose() override;                       // the close query
//    protected:
//     void Paint(gdi::DeviceContext& dc, const gdi::Rect& area) override;
//    private:
//     void CopyCommand();
//     void MarkCommand(const framework::CommandEvent& e);
//   };
//
// Child objects (controls) made in the constructor are created with the window.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/resources.h"
#include "platform/user/window.h"

namespace tandor::framework {

class Control;

// A msg::kCommand taken apart.
struct CommandEvent {
  int id = 0;
  int notification = 0;        // 0 menus and buttons, 1 accelerators, else the control's
  user::WindowHandle control;  // none for menus and accelerators
};

// One row of a command table: an id and a member operation of T, with or without the event.
template <typename T>
struct CommandRow {
  CommandRow(int commandId, void (T::*operation)())
      : id(commandId), run([operation](T& self, const CommandEvent&) { (self.*operation)(); }) {}
  CommandRow(int commandId, void (T::*operation)(const CommandEvent&))
      : id(commandId), run([operation](T& self, const CommandEvent& e) { (self.*operation)(e); }) {}
  int id;
  std::function<void(T&, const CommandEvent&)> run;
};

class Window {
 public:
  // `title` is ANSI. A window with a parent object is owned by the parent's window.
  Window(Window* parent, std::string title);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // What Create uses; change it before.
  struct Attributes {
    std::uint32_t style = user::kStyleOverlappedWindow;
    gdi::Rect rect{0, 0, 400, 300};  // screen pixels
  };
  Attributes& Attr() { return attr_; }

  // Makes the window and its child objects' windows; false when that was refused.
  virtual bool Create();
  void Show(int state);
  user::WindowHandle Handle() const { return handle_; }
  Window* Parent() const { return parent_; }
  const std::string& Title() const { return title_; }
  void SetCaption(std::string_view ansi);

  // The menu of that resource name, now or at Create; false when there is none.
  bool AssignMenu(const gdi::ResourceName& name);

  // The close query: may the window close now? Asked by CloseWindow, on msg::kClose and
  // at the end of the session.
  virtual bool CanClose() { return true; }
  // Closes the window when CanClose agrees; answers whether it did.
  virtual bool CloseWindow();
  // Destroys the window without asking.
  void Destroy();

  // The routing of the window system's messages to the operations below; derived windows
  // override it for other messages and call it for the rest.
  virtual user::LResult WindowProc(user::MessageId id, user::WParam w, user::LParam l);
  // Runs the command table's row for the id; false when the table has none.
  bool DispatchCommand(const CommandEvent& e);

  // The object of a window made by the framework, nullptr for any other.
  static Window* FromHandle(user::WindowHandle w);

 protected:
  // The window class: its name and description (registered once per name).
  virtual std::string ClassName() const { return "AppWindow"; }
  virtual void GetWindowClass(user::WindowClass& cls);

  // After the window and its children exist, before the window is shown.
  virtual void SetupWindow() {}
  virtual void Paint(gdi::DeviceContext& dc, const gdi::Rect& area) { (void)dc, (void)area; }
  virtual void Size(int sizeKind, gdi::Size client) { (void)sizeKind, (void)client; }
  virtual void LeftButtonDown(gdi::Point p, unsigned flags) { (void)p, (void)flags; }
  virtual void LeftButtonDoubleClick(gdi::Point p, unsigned flags) { (void)p, (void)flags; }
  virtual void RightButtonDown(gdi::Point p, unsigned flags) { (void)p, (void)flags; }
  virtual void VerticalScroll(int code, int position, user::WindowHandle bar) {
    (void)code, (void)position, (void)bar;
  }
  // May the session end? The default asks CanClose.
  virtual bool QueryEndSession() { return CanClose(); }
  virtual void EndSession(bool ending) { (void)ending; }
  // A command without a row in the table.
  virtual void DefaultCommand(const CommandEvent& e) { (void)e; }
  // The window is going; the handle is still valid.
  virtual void Destroyed() {}

  // Adds rows to the command table; an id given twice is a fault of the program
  // (std::invalid_argument).
  template <typename T>
  void Commands(T* self, std::initializer_list<std::type_identity_t<CommandRow<T>>> rows) {
    for (const CommandRow<T>& row : rows)
      AddCommand(row.id, [self, run = row.run](const CommandEvent& e) { run(*self, e); });
  }
  void AddCommand(int id, std::function<void(const CommandEvent&)> operation);

  // What the window system does with the message.
  user::LResult DefaultProc(user::MessageId id, user::WParam w, user::LParam l);
  // Takes the handle of a window made elsewhere (a dialog) for this object.
  void Bind(user::WindowHandle w);
  void Unbind();
  std::vector<Control*>& Children() { return children_; }
  bool CreateChildren();

 private:
  friend class Control;
  static user::LResult Route(user::WindowHandle w, user::MessageId id, user::WParam wp, user::LParam lp);
  void ApplyMenu();

  Window* parent_;
  std::string title_;
  Attributes attr_;
  user::WindowHandle handle_;
  std::string menuName_;
  std::map<int, std::function<void(const CommandEvent&)>> commands_;
  std::vector<Control*> children_;
};

}  // namespace tandor::framework
