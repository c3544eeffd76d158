// The start and end of every program: main() hands its body to RunProgram, which loads
// the machine, opens the display, writes `start NAME "ARGS"`, connects a script when
// there is one, runs the body and writes `exit N` with the body's full exit code.
//
//   int main(int argc, char** argv) {
//     return tandor::user::RunProgram(argc, argv, "WTNDR", [] { ...; return code; });
//   }
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tandor::user {

int RunProgram(int argc, char** argv, std::string_view module, const std::function<int()>& body);

// The command-line tail in ANSI: the arguments after the program, joined by blanks.
const std::string& CommandLineTail();

}  // namespace tandor::user
