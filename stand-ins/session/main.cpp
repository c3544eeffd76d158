// tandor-session [COMMAND LINE]: starts the session of the machine. It runs the shell
// named in SYSTEM.INI [boot] shell (a program on a drive, or the Program Manager for
// "progman.exe"), or the command line given, which may also name a host program by its
// path. When the session restarts it starts the shell again; when the session ends, or
// the shell ends by itself, it ends.
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/profile/profile.h"
#include "platform/shell/host_programs.h"
#include "platform/shell/program_start.h"
#include "platform/shell/session.h"
#include "platform/shell/session_folder.h"
#include "platform/text/text.h"

namespace {

using namespace tandor;

constexpr int kLateEndMs = 1000;

std::string ShellCommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) line += (i > 1 ? " " : "") + text::Utf8ToAnsi(argv[i]);
  if (line.empty()) line = profile::GetString("SYSTEM.INI", "boot", "shell", "progman.exe", 200);
  return line;
}

// A host program named by its path runs as it is; anything else is a DOS command line.
int Prepare(const std::string& commandLine, shell::Launch& launch) {
  auto words = shell::SplitAtBlanks(text::AnsiToUtf8(commandLine));
  if (!words.empty() && words[0].find('/') != std::string::npos && shell::FindHostProgram(words[0])) {
    launch.argv = words;
    std::error_code error;
    launch.directory = std::filesystem::current_path(error);
    return 0;
  }
  return shell::PrepareLaunch(commandLine, 1, launch);
}

// Answers the session's requests until the shell `pid` ends; its wait status.
int AwaitShell(pid_t pid) {
  int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));  // readable once it ended
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (ended >= 0) {
      std::vector<int> watched = shell::SessionDescriptors();
      watched.push_back(ended);
      shell::WaitReadable(watched);
    }
    shell::PollSession(ended >= 0 ? 0 : 50);  // a kernel without process descriptors: now and then
  }
  if (ended >= 0) ::close(ended);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  auto commandLine = ShellCommandLine(argc, argv);
  bool ended = false, restart = false;
  shell::JoinSession({[] { return true; }, [&](unsigned code) {
                        ended = true;
                        restart = code == shell::kRestartSession;
                      }});
  for (;;) {
    shell::Launch launch;
    pid_t pid = 0;
    int result = Prepare(commandLine, launch);
    if (result == 0) result = shell::Spawn(launch, pid);
    if (result != 0) {
      std::cerr << "tandor-session: " << text::AnsiToUtf8(commandLine)
                << " cannot be started (" << result << ")\n";
      return 1;
    }
    ended = restart = false;
    int status = AwaitShell(pid);
    // The shell may have been told of the session's end just before this program.
    for (int waited = 0; !ended && waited < kLateEndMs; waited += 50) shell::PollSession(50);
    if (!restart) return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  }
}
