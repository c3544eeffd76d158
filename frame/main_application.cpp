#include "frame/main_application.h"

#include <memory>

#include "frame/main_window.h"
#include "platform/dos/dos.h"

namespace wtndr {

// Runs after the framework has destroyed the main window. The file is usually not there.
MainApplication::~MainApplication() { static_cast<void>(tandor::dos::Erase("c:\\b-dummy.bat")); }

void MainApplication::InitInstance() {
  Application::InitInstance();
  LoadAccelerators("hauptmenue");
}

void MainApplication::InitMainWindow() { SetMainWindow(std::make_unique<wtndr::MainWindow>(state_)); }

}  // namespace wtndr
