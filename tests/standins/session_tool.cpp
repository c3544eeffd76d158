// What the live tests do as another program of the machine:
//   session_tool dde COMMAND...        a conversation with the Program Manager: "ack N" per command
//   session_tool wait N                until N programs run in the session
//   session_tool end CODE              ends the session; "refused" and status 1 when refused
//   session_tool help FILE CMD [KEY]   the help service (FILE a DOS path)
// The waits follow the session folder's changes, within TANDOR_TIMEOUT (default 60 s).
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/shell/dde.h"
#include "platform/shell/help.h"
#include "platform/shell/session.h"
#include "platform/shell/session_folder.h"
#include "platform/text/text.h"

namespace {

using namespace tandor::shell;
using Clock = std::chrono::steady_clock;

Clock::time_point Deadline() {
  const char* value = std::getenv("TANDOR_TIMEOUT");
  int seconds = value ? std::atoi(value) : 0;
  return Clock::now() + std::chrono::seconds(seconds > 0 ? seconds : 60);
}

int MsUntil(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Sockets coming and going in one folder of the session.
class FolderChanges {
 public:
  explicit FolderChanges(const std::filesystem::path& folder) : fd_(::inotify_init1(IN_CLOEXEC)) {
    if (fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
    if (fd_ < 0) std::cerr << "session_tool: cannot watch " << folder << "\n";
  }
  ~FolderChanges() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderChanges(const FolderChanges&) = delete;
  FolderChanges& operator=(const FolderChanges&) = delete;

  // False when nothing changed before `deadline`.
  bool Await(Clock::time_point deadline) {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, MsUntil(deadline)) <= 0) return false;
    std::array<char, 4096> events;
    return ::read(fd_, events.data(), events.size()) > 0;
  }

 private:
  int fd_;
};

// Checks `holds` anew on every change of run/FOLDER, watched before the first check.
template <typename Predicate>
bool WaitFor(std::string_view folder, Clock::time_point deadline, Predicate holds) {
  FolderChanges changes(SessionSubfolder(folder));
  while (!holds())
    if (!changes.Await(deadline)) return false;
  return true;
}

int Dde(int argc, char** argv) {
  dde::Conversation conversation;
  if (!WaitFor("dde", Deadline(), [&] { return (conversation = dde::Conversation::Initiate("PROGMAN", "PROGMAN")).Connected(); }))
    return 1;
  for (int i = 2; i < argc; ++i) std::cout << "ack " << conversation.Execute(tandor::text::Utf8ToAnsi(argv[i])) << "\n";
  conversation.Terminate();
  return 0;
}

// A member that started but does not answer yet has until the deadline to say who it is.
int WaitForPrograms(std::size_t n) {
  auto deadline = Deadline();
  if (WaitFor("session", deadline, [&] { return RunningPrograms(MsUntil(deadline)).size() == n; })) return 0;
  std::cerr << "session_tool: " << RunningPrograms().size() << " programs run, not " << n << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string what = argc > 1 ? argv[1] : "";
  if (what == "dde") return Dde(argc, argv);
  if (what == "wait" && argc == 3) return WaitForPrograms(std::strtoul(argv[2], nullptr, 10));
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
