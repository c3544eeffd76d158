// tandor-progman: the Program Manager of the machine. It answers DDE conversations on
// the PROGMAN topic and keeps its groups; it ends with the session. (Its window comes
// with the window layer; until then it runs without one.)
#include <cstdlib>

#include "platform/shell/dde.h"
#include "platform/shell/session.h"
#include "stand-ins/progman/groups.h"

int main() {
  using namespace tandor;
  auto groups = progman::Groups::Load();
  shell::dde::Server server("PROGMAN", "PROGMAN", [&](std::string_view commands) {
    return groups.Execute(commands) && groups.Save();
  });
  if (!server.Serving()) return 0;  // one runs already
  shell::JoinSession({[] { return true; }, [](unsigned) { std::exit(0); }});
  for (;;) {
    server.Poll(50);
    shell::PollSession(0);
  }
}
