// The application object: it makes the main window on the run's state, installs the
// accelerator table and, when it goes, removes the temporary batch file of the direct DOS
// command.
#pragma once

#include "core/program_state.h"
#include "platform/framework/application.h"

namespace wtndr {

class MainApplication : public tandor::framework::Application {
 public:
  explicit MainApplication(ProgramState& state) : Application("myprogram"), state_(state) {}
  ~MainApplication() override;

 protected:
  void InitInstance() override;
  void InitMainWindow() override;

 private:
  ProgramState& state_;
};

}  // namespace wtndr
