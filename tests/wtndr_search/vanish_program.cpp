// A hit that goes away while the result list is open, as another program can remove it:
// the test window shows C:\ in both panels, the left one active, and takes
//   command 1001   the search; as the result box opens, the first hit's file goes
//   command 1002   the same, but the first hit's directory goes with all it holds
//   dump panels    the panels as the file manager's scripts see them
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/panel_state.h"
#include "core/path_list.h"
#include "core/program_state.h"
#include "fileops/search.h"
#include "panels/directory_reading.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/application.h"
#include "platform/gdi/resources.h"
#include "platform/startup/program.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/dialog_template.h"
#include "resources/wtndr/dialogs.h"
#include "resources/wtndr/dialogs_search.h"
#include "tests/support/file_manager_parts.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

namespace {

using namespace tandor;

constexpr int kFileGoes = 1001;
constexpr int kDirectoryGoes = 1002;
bool directoryGoes = false;

// The first hit's file or directory, removed on the host behind the program's back.
void RemoveFirstHit() {
  const std::optional<std::string> hit = wtndr::PathAt(1);
  if (!hit) return;
  const wtndr::FoundPath found = wtndr::SplitFoundPath(*hit);
  const std::optional<std::filesystem::path> host =
      dos::HostPath(directoryGoes ? wtndr::DirectoryToEnter(found) : *hit);
  if (host) std::filesystem::remove_all(*host);
}

user::LResult Vanisher(user::WindowHandle w, user::MessageId id, user::WParam wp, user::LParam lp) {
  if (id == user::msg::kCreate) RemoveFirstHit();
  return user::DefWindowProc(w, id, wp, lp);
}

// The search's dialogs, the result box with a hidden control that removes the hit.
void RegisterSearchDialogsWithVanisher() {
  user::RegisterWindowClass({"Vanisher", 0, Vanisher, std::nullopt});
  std::vector<user::DialogTemplate> dialogs = wtndr::SearchDialogs();
  for (user::DialogTemplate& dialog : dialogs) {
    if (dialog.name != "GEFUNDENBOX") continue;
    user::ControlTemplate vanisher;
    vanisher.kind = user::ControlKind::Custom;
    vanisher.className = "Vanisher";
    vanisher.rect = {0, 0, 1, 1};
    dialog.controls.push_back(vanisher);
  }
  user::RegisterDialogTemplates(dialogs);
}

class VanishWindow : public test_support::PanelsWindow {
 public:
  VanishWindow() : PanelsWindow("Verschwinden") {}

 protected:
  void ReadPanels() override {
    static_cast<void>(dos::ChangeDirectory("C:\\"));  // a wrong directory shows in the panels' dump
    wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Right);
    wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Left);
    wtndr::Program().leftActive = true;
  }
  void DefaultCommand(const framework::CommandEvent& e) override {
    if (e.id != kFileGoes && e.id != kDirectoryGoes) return;
    directoryGoes = e.id == kDirectoryGoes;
    wtndr::SearchCommand(wtndr::Program());
  }
};

}  // namespace

int main(int argc, char** argv) {
  return startup::RunProgram(argc, argv, "VANISH", [] {
    test_support::RegisterFileManagerParts();
    RegisterSearchDialogsWithVanisher();
    framework::WindowApplication app("vanish", [] { return std::make_unique<VanishWindow>(); });
    return app.Run();
  });
}
