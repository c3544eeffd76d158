// The application object: its name, the instance initialisation that makes the main
// window, and the message loop, with the application's accelerator table, until the main
// window is gone. A program derives its own:
//
//   class MainApplication : public framework::Application {
//    public:
//     MainApplication() : Application("myprogram") {}
//    protected:
//     void InitInstance() override {
//       Application::InitInstance();          // makes and shows the main window
//       LoadAccelerators("hauptmenue");
//     }
//     void InitMainWindow() override { SetMainWindow(std::make_unique<MainWindow>()); }
//   };
//
//   MainApplication app;
//   app.Start();     // the main window exists and is shown; more start-up may follow
//   return app.Run();
//
// Run ends with the main window object destroyed, so a derived destructor runs after the
// framework's own clean-up. A program that needs nothing but its main window takes a
// WindowApplication instead:
//
//   framework::WindowApplication app("myprogram", [] { return std::make_unique<MainWindow>(); });
//   return app.Run();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/framework/window.h"
#include "platform/user/menus/accelerators.h"
#include "platform/user/window.h"

namespace tandor::framework {

class Application {
 public:
  explicit Application(std::string name);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const std::string& Name() const { return name_; }
  // The instance initialisation, once; false when there is no main window after it.
  bool Start(int showState = user::kShowNormal);
  // Start when not done yet, then the message loop until the main window is destroyed;
  // answers the exit code of the quit message (1 when no main window could be made).
  int Run();
  Window* MainWindow() const { return mainWindow_.get(); }

  static Application* Current();
  // The window system lost the window of `w` (the main one ends the loop).
  static void WindowGone(Window* w);

 protected:
  // Calls InitMainWindow, then makes and shows the main window.
  virtual void InitInstance();
  // Gives the application its main window object; the default is a plain window.
  virtual void InitMainWindow();
  void SetMainWindow(std::unique_ptr<Window> window);
  // Installs the accelerator table of that name; false when the program has none.
  bool LoadAccelerators(const gdi::ResourceName& name);
  // One message of the loop: the menu, the modeless dialogs, the accelerators, then the
  // window. Programs rarely change it.
  virtual void ProcessMessage(const user::Message& m);

 private:
  std::string name_;
  int showState_ = user::kShowNormal;
  bool started_ = false;
  std::unique_ptr<Window> mainWindow_;
  const user::AcceleratorTable* accelerators_ = nullptr;
};

// An application whose main window `make` makes, with nothing else of its own.
class WindowApplication : public Application {
 public:
  using MakeWindow = std::function<std::unique_ptr<Window>()>;
  WindowApplication(std::string name, MakeWindow make) : Application(std::move(name)), make_(std::move(make)) {}

 protected:
  void InitMainWindow() override { SetMainWindow(make_()); }

 private:
  MakeWindow make_;
};

}  // namespace tandor::framework
