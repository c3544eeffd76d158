// Drives that go away while the drive dialog is open, as a network drive can: the test
// window shows the panels C:\WORK (left, active) and D:\ and takes
//   command 1001 / 1002   the drive dialog for the left / right panel
//   command 1100 + N      drive N (0 = A) leaves machine.ini, and the machine is read again
//   dump panels           the panels as the file manager's scripts see them
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/directory_reading.h"
#include "panels/drives.h"
#include "panels/panel_display.h"
#include "platform/automation/hooks.h"
#include "platform/dos/dos.h"
#include "platform/framework/application.h"
#include "platform/gdi/resources.h"
#include "platform/machine/machine.h"
#include "platform/startup/program.h"
#include "tests/support/file_manager_parts.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

namespace {

using namespace tandor;

constexpr int kDropDriveBase = 1100;

// Every line of the drive's section goes, up to the next section.
void DropDrive(char letter) {
  const std::filesystem::path ini = machine::Current().folder / "machine.ini";
  std::ifstream in(ini);
  const std::string section = std::string("[drive ") + letter + "]";
  std::ostringstream kept;
  bool dropping = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("[")) dropping = line == section;
    if (!dropping) kept << line << '\n';
  }
  in.close();
  std::ofstream(ini) << kept.str();
  machine::ReloadIfChanged();
}

void ReadBothPanels() {
  static_cast<void>(dos::ChangeDirectory("D:\\"));  // a wrong directory shows in the panels' dump
  wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Right);
  static_cast<void>(dos::ChangeDirectory("C:\\WORK"));
  wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Left);
  wtndr::Program().leftActive = true;
}

class DriveTestWindow : public test_support::PanelsWindow {
 public:
  DriveTestWindow() : PanelsWindow("Laufwerke") {}

 protected:
  void ReadPanels() override { ReadBothPanels(); }
  void DefaultCommand(const framework::CommandEvent& e) override {
    if (e.id == 1001) wtndr::ChooseLeftDrive(wtndr::Program());
    else if (e.id == 1002) wtndr::ChooseRightDrive(wtndr::Program());
    else if (e.id >= kDropDriveBase && e.id < kDropDriveBase + 26) DropDrive(static_cast<char>('A' + e.id - kDropDriveBase));
  }
};

}  // namespace

int main(int argc, char** argv) {
  return startup::RunProgram(argc, argv, "DRIVES", [] {
    test_support::RegisterFileManagerParts();
    // A drive goes away while the drive dialog is open.
    automation::SetTestCommands([](int id) { return id >= kDropDriveBase && id < kDropDriveBase + 26; });
    framework::WindowApplication app("drivetest", [] { return std::make_unique<DriveTestWindow>(); });
    return app.Run();
  });
}
