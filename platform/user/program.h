// The program's command line as the window system hands it on: the start-up unit
// (platform/startup) sets it before the program's body runs.
#pragma once

#include <string>

namespace tandor::user {

// The command-line tail in ANSI: the arguments after the program, joined by blanks.
const std::string& CommandLineTail();
void SetCommandLineTail(std::string ansi);

}  // namespace tandor::user
