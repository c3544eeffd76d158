// tandor-batch FILE: runs the DOS batch file FILE (a DOS path) in the terminal it was
// started in, with the drives and directories of the program that started it.
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <iostream>

#include "platform/dos/dos.h"
#include "platform/text/text.h"
#include "stand-ins/batch/batch_runner.h"
#include "stand-ins/batch/batch_window.h"

extern char** environ;

namespace {

// Waits for one byte on standard input. When that is no terminal, no modes are touched, and at end
// of input the read returns at once.
void WaitForKey() {
  char key = 0;
  termios saved{};
  bool terminal = ::isatty(0) && ::tcgetattr(0, &saved) == 0;
  if (terminal) {
    termios raw = saved;
    // Without ICANON the read ends at the first key instead of at Enter; without ECHO the key is
    // not shown.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // One byte is enough, and with a VTIME of 0 there is no time limit.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(0, TCSANOW, &raw);
  }
  [[maybe_unused]] auto got = ::read(0, &key, 1);
  if (terminal) ::tcsetattr(0, TCSANOW, &saved);
}

void RunOnHost(const std::string& commandLine, const std::string& folder) {
  const char* argv[] = {"/bin/sh", "-c", commandLine.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The folder is changed in the child only; the runner's own working directory stays as it was.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = 0;
  if (::posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) == 0)
    ::waitpid(pid, nullptr, 0);
  posix_spawn_file_actions_destroy(&actions);
}

// The terminal's title, as the batch window's settings name it.
void ShowTitle(const std::string& ansiTitle) {
  // Written only to a terminal, so that redirected output stays free of the escape sequence.
  if (::isatty(1)) std::cout << "\033]0;" << tandor::text::AnsiToUtf8(ansiTitle) << "\007" << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tandor-batch FILE.BAT\n";
    return 2;
  }
  std::vector<std::string> lines;
  if (tandor::dos::ReadTextFile(tandor::text::Utf8ToAnsi(argv[1]), lines) != tandor::dos::kOk) {
    std::cout << "Batchdatei nicht gefunden: " << argv[1] << "\n" << std::flush;
    // Holds the message on the screen until a key is pressed, since the window may close with the
    // program.
    WaitForKey();
    return 1;
  }
  auto window = tandor::batch::BatchWindowFor(tandor::text::Utf8ToAnsi(argv[1]));
  ShowTitle(window.title);
  tandor::batch::BatchRunner runner(std::cout, {WaitForKey, RunOnHost});
  runner.RunLines(lines);
  if (!window.closeAtEnd) {
    std::cout << "\nBeendet. Eine beliebige Taste schließt das Fenster." << std::flush;
    WaitForKey();
  }
  return 0;
}
