// ./tandor run: sets up the default machine, installs the file manager into it when it is
// missing (C:\WINDOWS\WTNDR\ with the distribution's files and an initial wtndr.INI),
// and runs the file manager in a window, in a session of its own, until it ends.
#include <sys/wait.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "frame/configuration.h"
#include "platform/display/display.h"
#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/shell/host_programs.h"
#include "platform/shell/program_start.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kInstallDir = "C:\\WINDOWS\\WTNDR\\";
constexpr const char* kMainProgram = "C:\\WINDOWS\\WTNDR\\wtndr.EXE";

// The distribution's files, newer ones over older copies; the main program with sound
// also under the name that wtndr.INI gives it.
bool CopyDistribution(const fs::path& dist, const fs::path& target) {
  std::error_code error;
  for (const fs::directory_entry& file : fs::directory_iterator(dist, error)) {
    if (!file.is_regular_file()) continue;
    fs::copy_file(file.path(), target / file.path().filename(), fs::copy_options::update_existing, error);
    if (error) {
      std::cerr << "tandor-run: cannot copy " << file.path() << ": " << error.message() << "\n";
      return false;
    }
  }
  fs::copy_file(dist / "WTNDR31.EXE", target / "wtndr.EXE", fs::copy_options::update_existing, error);
  return !error;
}

bool Install() {
  const fs::path dist = tandor::shell::Home() / "dist";
  if (!fs::exists(dist / "WTNDR31.EXE")) {
    std::cerr << "tandor-run: no file manager in " << dist << "; build first (./tandor build)\n";
    return false;
  }
  tandor::dos::MakeDirectory("C:\\WINDOWS\\WTNDR");
  const auto target = tandor::dos::HostPath("C:\\WINDOWS\\WTNDR");
  if (!target || !CopyDistribution(dist, *target)) return false;
  const std::string settings = tandor::machine::Current().windowsDir + "\\wtndr.INI";
  const auto hostSettings = tandor::dos::HostPath(settings);
  if (hostSettings && fs::exists(*hostSettings)) return true;
  if (wtndr::WriteInitialConfiguration(kInstallDir) != tandor::dos::kOk) {
    std::cerr << "tandor-run: cannot write " << settings << "\n";
    return false;
  }
  std::cout << "Installed the file manager in " << kInstallDir << "\n";
  return true;
}

// The file manager runs inside a session, as under Windows: the session starter runs it
// as the shell of this session and ends when it ends (or restarts it on a restart).
int RunFileManager() {
  const auto session = tandor::shell::PlatformProgram("tandor-session");
  if (!session) {
    std::cerr << "tandor-run: no session starter in " << tandor::shell::Home() / "bin" << "\n";
    return 1;
  }
  tandor::shell::Launch launch;
  launch.argv = {session->string(), kMainProgram};
  std::error_code error;
  launch.directory = fs::current_path(error);
  pid_t pid = 0;
  if (tandor::shell::Spawn(launch, pid) != 0) {
    std::cerr << "tandor-run: cannot start " << kMainProgram << "\n";
    return 1;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main() {
  const fs::path folder = tandor::machine::ChosenFolder();
  const std::string created = tandor::machine::CreateDefaultIfMissing(folder);
  if (!created.empty()) std::cout << "Created the machine " << folder.string() << ":\n" << created;
  tandor::machine::UseFolder(folder);
  if (!Install()) return 1;
  if (tandor::display::ChosenName() != "sdl") {
    std::cerr << "tandor-run: no display to open a window on (set DISPLAY, or run under Xvfb)\n";
    return 1;
  }
  return RunFileManager();
}
