// The application object: it makes the main window, installs the accelerator table and,
// when it goes, removes the temporary batch file of the direct DOS command.
#pragma once

#include "platform/framework/application.h"

namespace wtndr {

class MainApplication : public tandor::framework::Application {
 public:
  MainApplication() : Application("myprogram") {}
  ~MainApplication() override;

 protected:
  void InitInstance() override;
  void InitMainWindow() override;
};

}  // namespace wtndr
