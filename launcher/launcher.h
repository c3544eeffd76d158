// The launcher wtndrst: a dialog window that starts the file manager, ends itself or, from
// Windows 3.1 on, opens the user application menu of wtndr.INI. Texts are ANSI.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wtndrst {

// STARTDIALOG1 with the user menu's button when the Windows minor version is 1 or more
// (3.1 reports 10), else STARTDIALOG2 without it.
bool OffersUserMenu(std::uint16_t windowsVersion);
// The file manager's command line: its path and the argument that says the launcher
// started it.
std::string MainProgramCommandLine(std::string_view mainProgram);

// The program's body: 0 when its window was closed, 1 when another copy runs already.
int RunLauncher();

}  // namespace wtndrst
