// The start and end of every program: main() hands its body to RunProgram, which loads
// the machine, opens the display, writes `start NAME "ARGS"`, connects a script when
// there is one, runs the body and writes `exit N` with the body's full exit code. It is
// the one unit that knows the machine, the display, the session, the window system and
// automation together.
//
//   int main(int argc, char** argv) {
//     return tandor::startup::RunProgram(argc, argv, "WTNDR", [] { ...; return code; });
//   }
#pragma once

#include <functional>
#include <string_view>

namespace tandor::startup {

int RunProgram(int argc, char** argv, std::string_view module, const std::function<int()>& body);

}  // namespace tandor::startup
