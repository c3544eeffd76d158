// The Program Manager group "Tandor for Windows" with the installer, the launcher and the
// file manager, made through a DDE conversation. Texts are ANSI.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wtsetup {

// The execute strings, in the order they are sent, for the target directory (ending in
// "\").
std::vector<std::string> ProgramGroupCommands(std::string_view target);

// Initiates with the Program Manager, sends the commands and terminates. When none
// answers: the stop box, the commands are still sent (to nobody), and false: the
// installer is to end after this run.
bool CreateProgramGroup(std::string_view target);

}  // namespace wtsetup
