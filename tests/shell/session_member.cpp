// A running program of a test session. "member yes|no LOG": answers the close query so
// and notes in LOG when it was asked, started and ended. "ender CODE LOG": a member that
// asks for the session to end with CODE and notes "refused" when that fails.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/shell/session.h"

namespace {

void Note(const std::string& log, const std::string& line) {
  std::ofstream(log, std::ios::app) << line << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  std::string mode = argv[1], value = argv[2], log = argv[3];
  using namespace tandor::shell;
  bool agrees = mode == "ender" || value == "yes";
  JoinSession({[&] {
                 Note(log, "asked");
                 return agrees;
               },
               [&](unsigned code) {
                 Note(log, "ended " + std::to_string(code));
                 std::exit(0);
               }});
  Note(log, "started");
  std::puts("ready");
  std::fflush(stdout);
  if (mode == "ender") {
    EndSession(static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 0)));
    Note(log, "refused");
    return 1;
  }
  for (;;) PollSession(1000);
}
