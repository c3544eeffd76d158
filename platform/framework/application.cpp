/*
 * Carries a program through start-up, message loop and the end of its main window. The application
 * constructed last is kept in a file-wide pointer, through which WindowGone recognises the main
 * window's end and posts the quit message. That message ends the loop in Run, and its w becomes
 * the exit code.
 */
#include "platform/framework/application.h"

#include "platform/framework/dialog.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/message_loop.h"

namespace tandor::framework {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application(std::string name) : name_(std::move(name)) { current = this; }

Application::~Application() {
  // reset empties the pointer before it deletes the window, so WindowGone finds no match here and
  // posts no quit message.
  mainWindow_.reset();
  if (current == this) current = nullptr;
}

Application* Application::Current() { return current; }

void Application::WindowGone(Window* w) {
  if (current && current->mainWindow_.get() == w) user::PostQuitMessage(0);
}

bool Application::Start(int showState) {
  if (!started_) {
    // Set before InitInstance, so a failed start is not tried again: a second call only reports
    // whether the main window is there.
    started_ = true;
    showState_ = showState;
    InitInstance();
  }
  return mainWindow_ && mainWindow_->Handle();
}

void Application::InitInstance() {
  InitMainWindow();
  if (!mainWindow_ || !mainWindow_->Create()) return;
  user::SetMainWindow(mainWindow_->Handle());
  mainWindow_->Show(showState_);
}

void Application::InitMainWindow() { SetMainWindow(std::make_unique<Window>(nullptr, name_)); }

void Application::SetMainWindow(std::unique_ptr<Window> window) { mainWindow_ = std::move(window); }

bool Application::LoadAccelerators(const gdi::ResourceName& name) {
  const user::AcceleratorTable* table = user::FindAccelerators(name);
  if (table) accelerators_ = table;
  return table != nullptr;
}

void Application::ProcessMessage(const user::Message& m) {
  // The first step that takes the message ends its way, so a key used as an accelerator is not
  // dispatched as well.
  if (user::TranslateMenuMessage(m)) return;
  if (Dialog::ModelessDialogMessage(m)) return;
  if (accelerators_ && mainWindow_ && user::TranslateAccelerator(mainWindow_->Handle(), *accelerators_, m)) return;
  user::TranslateMessage(m);
  user::DispatchMessage(m);
}

int Application::Run() {
  if (!Start(showState_)) return 1;
  user::Message m;
  while (user::GetMessage(m)) ProcessMessage(m);
  mainWindow_.reset();
  return static_cast<int>(m.w);
}

}  // namespace tandor::framework
