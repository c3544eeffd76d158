// ./tandor run: sets up the default machine, installs the file manager into it with the
// distribution's installer when it is missing or older than the build, and runs it in a
// window, in a session of its own, until it ends.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/machine/machine.h"
#include "platform/shell/host_programs.h"
#include "platform/shell/program_start.h"
#include "platform/text/text.h"
#include "tools/run/drive_options.h"
#include "tools/run/installation.h"

namespace {

namespace fs = std::filesystem;
namespace run = tandor::run;

constexpr const char* kUsage =
    "usage: tandor-run [--install-only] [--record FILE] [--drive X:=FOLDER[,readonly][,removable]]...\n"
    "\n"
    "Sets up the default machine ($TANDOR_MACHINE, else $XDG_DATA_HOME/tandor, else\n"
    "~/.local/share/tandor) with drive C: and drive D: over your home folder, installs the\n"
    "file manager into C:\\WINDOWS\\WTNDR\\ by running the distribution's installer from\n"
    "drive A: when it is missing or differs from the build, and starts it in a window.\n"
    "\n"
    "  --drive X:=FOLDER[,readonly][,removable]\n"
    "                  drive X: shows the host folder FOLDER (write-protected, or a\n"
    "                  removable drive); kept in machine.ini for later runs\n"
    "  --install-only  install when needed, then stop without opening a window\n"
    "  --record FILE   record what you do in the window as a script that replays it\n"
    "                  (the same as TANDOR_RECORD=FILE)\n"
    "  --help          print this and change nothing\n";

struct Arguments {
  bool help = false;
  bool installOnly = false;
  std::string record;
  std::vector<run::DriveOption> drives;
};

// False, with the reason told, for arguments that are not understood.
bool ReadArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::string error;
    if (argument == "--help" || argument == "-h") {
      arguments.help = true;
    } else if (argument == "--install-only") {
      arguments.installOnly = true;
    } else if (argument == "--record" || argument.starts_with("--record=")) {
      std::string_view value = argument.substr(std::string_view("--record").size());
      if (value.empty() && ++i < argc) value = argv[i];
      if (value.starts_with('=')) value.remove_prefix(1);
      if (value.empty()) {
        std::cerr << "tandor-run: --record needs a FILE\n";
        return false;
      }
      arguments.record = value;
    } else if (argument == "--drive" || argument.starts_with("--drive=")) {
      std::string_view value = argument.substr(std::string_view("--drive").size());
      if (value.empty() && ++i < argc) value = argv[i];
      if (value.starts_with('=')) value.remove_prefix(1);
      auto option = run::ParseDriveOption(value, error);
      if (!option) {
        std::cerr << "tandor-run: " << error << "\n";
        return false;
      }
      arguments.drives.push_back(*option);
    } else {
      std::cerr << "tandor-run: unknown argument \"" << argument << "\" (see tandor-run --help)\n";
      return false;
    }
  }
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
  const std::string mainProgram = tandor::text::AnsiToUtf8(run::InstallDirectory() + "WTNDR.EXE");
  tandor::shell::Launch launch;
  launch.argv = {session->string(), mainProgram};
  std::error_code error;
  launch.directory = fs::current_path(error);
  pid_t pid = 0;
  if (tandor::shell::Spawn(launch, pid) != 0) {
    std::cerr << "tandor-run: cannot start " << mainProgram << "\n";
    return 1;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The drives of the arguments, checked against the machine as it is or will be; nothing
// is written when one is wrong.
bool SetUpMachine(const fs::path& folder, const std::vector<run::DriveOption>& drives) {
  if (std::string problem = run::CheckDriveOptions(drives, tandor::machine::LoadOrDefault(folder));
      !problem.empty()) {
    std::cerr << "tandor-run: " << problem << "\n";
    return false;
  }
  const std::string created = tandor::machine::CreateDefaultIfMissing(folder);
  if (!created.empty()) std::cout << "Created the machine " << folder.string() << ":\n" << created;
  if (!run::ApplyDriveOptions(drives, folder)) {
    std::cerr << "tandor-run: cannot write " << (folder / "machine.ini").string() << "\n";
    return false;
  }
  for (const auto& drive : drives)
    std::cout << "Drive " << drive.letter << ": shows " << drive.folder.string() << "\n";
  // Programs of the machine started from the host, without this run, still find the platform.
  const fs::path home = tandor::shell::Home();
  if (tandor::machine::LoadOrDefault(folder).platformHome != home) tandor::machine::WritePlatformHome(folder, home);
  tandor::machine::UseFolder(folder);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ReadArguments(argc, argv, arguments)) return 2;
  if (arguments.help) {
    std::cout << kUsage;
    return 0;
  }
  const fs::path folder = tandor::machine::ChosenFolder();
  if (!SetUpMachine(folder, arguments.drives)) return 2;
  if (!run::EnsureInstalled(tandor::shell::Home() / "dist")) return 1;
  if (arguments.installOnly) return 0;
  if (tandor::display::ChosenName() != "sdl") {
    std::cerr << "tandor-run: no display to open a window on (set DISPLAY, or run under Xvfb)\n";
    return 1;
  }
  // The file manager starts in another folder: it gets the recording's whole path.
  if (arguments.record.empty() && std::getenv("TANDOR_RECORD")) arguments.record = std::getenv("TANDOR_RECORD");
  if (!arguments.record.empty()) setenv("TANDOR_RECORD", fs::absolute(arguments.record).c_str(), 1);
  return RunFileManager();
}
