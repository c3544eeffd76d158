// What the live tests do as another program of the machine:
//   session_tool dde COMMAND...        a conversation with the Program Manager: "ack N" per command
//   session_tool wait N                until N programs run in the session (at most 10 s)
//   session_tool end CODE              ends the session; "refused" and status 1 when refused
//   session_tool help FILE CMD [KEY]   the help service (FILE a DOS path)
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "platform/shell/dde.h"
#include "platform/shell/help.h"
#include "platform/shell/session.h"
#include "platform/text/text.h"

namespace {

using namespace tandor::shell;

template <typename Predicate>
bool WaitFor(Predicate predicate) {
  for (int waited = 0; waited < 10000; waited += 20) {
    if (predicate()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

int Dde(int argc, char** argv) {
  dde::Conversation conversation;
  if (!WaitFor([&] { return (conversation = dde::Conversation::Initiate("PROGMAN", "PROGMAN")).Connected(); }))
    return 1;
  for (int i = 2; i < argc; ++i) std::cout << "ack " << conversation.Execute(tandor::text::Utf8ToAnsi(argv[i])) << "\n";
  conversation.Terminate();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string what = argc > 1 ? argv[1] : "";
  if (what == "dde") return Dde(argc, argv);
  if (what == "wait" && argc == 3) {
    auto n = std::strtoul(argv[2], nullptr, 10);
    return WaitFor([&] { return RunningPrograms().size() == n; }) ? 0 : 1;
  }
  if (what == "end" && argc == 3) {
    EndSession(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 0)));
    std::cout << "refused\n";
    return 1;
  }
  if (what == "help" && argc >= 4)
    return Help(argv[2], static_cast<unsigned>(std::strtoul(argv[3], nullptr, 0)), argc > 4 ? argv[4] : "") ? 0 : 1;
  std::cerr << "usage: session_tool dde|wait|end|help ...\n";
  return 2;
}
