/*
 * Pins the launcher's decisions: from which Windows version it offers the user menu, and the
 * command line it gives the main program. Its dialog templates are validated as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/launcher.h"
#include "resources/wtndrst/dialogs.h"

namespace wtndrst {
namespace {

// The version word has the minor version in its high byte: 3.1 reports 10.
TEST(Launcher, UserMenuFromWindows31On) {
  // The low byte is the major version, 3 throughout. Only minor version 0 is refused; 0x0103 with
  // minor 1 already offers the menu.
  const std::pair<std::uint16_t, bool> cases[] = {{0x0003, false}, {0x0A03, true}, {0x0103, true}, {0x5F03, true}};
  for (const auto& [version, offers] : cases) EXPECT_EQ(OffersUserMenu(version), offers) << std::hex << version;
}

TEST(Launcher, MainProgramGetsOneBlankBeforeOhne) {
  EXPECT_EQ(MainProgramCommandLine("C:\\WINDOWS\\WTNDR\\wtndr.EXE"), "C:\\WINDOWS\\WTNDR\\wtndr.EXE ohne");
  EXPECT_EQ(MainProgramCommandLine("NIX"), "NIX ohne");
}

TEST(Launcher, DialogTemplatesAreComplete) {
  EXPECT_EQ(tandor::user::ValidateDialogTemplates(WtndrstDialogs(), {"STARTDIALOG1", "STARTDIALOG2", "ANWENDERMENUEBOX"}),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace wtndrst
