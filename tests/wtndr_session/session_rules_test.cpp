/*
 * Pins the rules for starting and configuring a session: how a list of startup programs is cut
 * into command lines and which control panel program belongs to a Windows version. The session
 * dialog is validated too.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "frame/session_control.h"
#include "platform/user/dialogs/dialog_template.h"
#include "resources/wtndr/dialogs_session.h"

namespace wtndr {
namespace {

using Lines = std::vector<std::string>;

// Every command line keeps the blank that closed it; a doubled blank is a line of its own.
TEST(StartupCommandLines, SplitAfterEveryBlank) {
  // The end of the list counts as one more blank, so "CLOCK.EXE " yields a second line of a single
  // blank. A comma does not separate.
  const struct {
    std::string_view list;
    Lines lines;
  } cases[] = {
      {"CLOCK.EXE", {"CLOCK.EXE "}},
      {"CLOCK.EXE CALC.EXE", {"CLOCK.EXE ", "CALC.EXE "}},
      {"CLOCK.EXE  CALC.EXE", {"CLOCK.EXE ", " ", "CALC.EXE "}},
      {" CLOCK.EXE", {" ", "CLOCK.EXE "}},
      {"CLOCK.EXE ", {"CLOCK.EXE ", " "}},
      {"C:\\WIN\\A.EXE,B.EXE", {"C:\\WIN\\A.EXE,B.EXE "}},
  };
  for (const auto& c : cases) EXPECT_EQ(StartupCommandLines(c.list), c.lines) << c.list;
}

// Minor version 10 is what Windows 3.1 reports.
TEST(ControlPanelProgram, ByWindowsMinorVersion) {
  EXPECT_EQ(ControlPanelProgram(0), "SYSTEMST.EXE");
  EXPECT_EQ(ControlPanelProgram(1), "SYSTEMST.EXE");
  EXPECT_EQ(ControlPanelProgram(10), "control.EXE");
}

TEST(SessionDialogs, TemplatesAreComplete) {
  EXPECT_EQ(tandor::user::ValidateDialogTemplates(SessionDialogs(), {"VELLOSHELLBOX"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace wtndr
