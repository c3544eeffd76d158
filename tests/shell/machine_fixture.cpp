/*
 * Gives each test its own machine folder under /tmp and runs child processes whose output the test
 * can read. SetUp creates the folder and UseMachine fills it, then announces it twice: through the
 * environment for started processes and through machine::UseFolder for this one. ChildProcess ties
 * a spawned program to an object that kills and reaps it.
 */
#include "tests/shell/machine_fixture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/machine/machine.h"

extern char** environ;

namespace tandor::shell::testing {
namespace fs = std::filesystem;

void MachineTest::SetUp() {
  char name[] = "/tmp/shell-test-XXXXXX";
  ASSERT_NE(::mkdtemp(name), nullptr);
  folder = name;
  UseMachine("[drive C]\nroot=drives/C\n");
}

void MachineTest::TearDown() {
  ::unsetenv("TANDOR_MACHINE");
  // A program that was just told to end may still be removing its socket: a file that
  // vanishes under the first pass leaves the rest to a second.
  std::error_code error;
  // The second pass takes no error code, so a failure that lasts throws instead of passing
  // unnoticed.
  if (fs::remove_all(folder, error) == static_cast<std::uintmax_t>(-1)) fs::remove_all(folder);
}

void MachineTest::UseMachine(const std::string& ini) {
  WriteFile(folder / "machine.ini", ini);
  fs::create_directories(folder / "drives" / "C" / "WINDOWS" / "SYSTEM");
  ::setenv("TANDOR_MACHINE", folder.c_str(), 1);
  machine::UseFolder(folder);
}

void MachineTest::WriteFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

std::string MachineTest::ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string MachineTest::TestProgram(const std::string& name) {
  return std::string(TANDOR_TEST_BIN) + "/" + name;
}

bool SleepABit() {
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child the pipe's write end becomes standard output, and the read end stays with the
  // parent.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so argv[0] must be a path. If it fails, pid_ stays -1 and
  // Kill and Wait do nothing.
  if (::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  // The parent's copy of the write end is closed by now; while it stayed open, ReadLine would
  // never see the end of the output.
  out_ = pipeFds[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !ended_) {
    Kill();
    Wait();
  }
  if (out_ >= 0) ::close(out_);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  // Reading byte by byte takes nothing beyond the newline, so the next call starts at the next
  // line.
  char c;
  while (::read(out_, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

void ChildProcess::Kill() {
  if (pid_ > 0 && !ended_) ::kill(pid_, SIGKILL);
}

int ChildProcess::Wait() {
  if (pid_ <= 0 || ended_) return -1;
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Once the child is reaped its pid may be reused, so this flag keeps later calls of Kill from
  // signalling a stranger.
  ended_ = true;
  // A child ended by SIGKILL, signal 9, gives 128 + 9 = 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tandor::shell::testing
