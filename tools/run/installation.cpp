/*
 * Shows the distribution as drive A:, compares the files its installer would copy with those
 * already in the machine, and runs that installer headless when they differ. EnsureInstalled
 * drives the whole path: A: has to be in place first, because the install table and the installer
 * both name their sources there. A run works in a temporary folder with its script, transcript and
 * logs, and success is judged from the transcript together with the exit status. The person's
 * settings are copied aside before the installer starts and put back only after it has succeeded.
 * Guard objects undo the drive, the folder and the helper process when their scope ends.
 */
#include "tools/run/installation.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "core/configuration.h"
#include "platform/automation/transcript.h"
#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/shell/dde.h"
#include "platform/shell/host_programs.h"
#include "platform/shell/queries.h"
#include "platform/text/text.h"
#include "setup/install_rules.h"
#include "tools/run/installer_transcript.h"

// POSIX leaves this declaration to the program; StartHeadless filters these entries into the
// child's environment.
extern char** environ;

namespace tandor::run {
namespace fs = std::filesystem;

namespace {

constexpr char kDistributionDrive = 'A';
constexpr const char* kDistributionLabel = "TANDOR";
constexpr const char* kInstaller = "A:\\SETUP.EXE";
// When this runs out the installer is started all the same, without a Program Manager that
// answers.
constexpr auto kProgramManagerWait = std::chrono::seconds(20);

// The distribution as the disk in drive A: for as long as this lives; the drive A: the
// machine had before comes back afterwards.
class DistributionDisk {
 public:
  explicit DistributionDisk(const fs::path& dist)
      : folder_(machine::Current().folder), before_(machine::ReadDriveSection(folder_, kDistributionDrive)) {
    machine::Drive disk;
    disk.letter = kDistributionDrive;
    disk.type = machine::DriveType::Removable;
    disk.root = fs::absolute(dist).lexically_normal();
    disk.label = kDistributionLabel;
    disk.readOnly = true;
    const std::string section = machine::DriveSectionBody(disk);
    // An equal section counts as no former drive, so the destructor gets an empty optional and
    // does not write the distribution back as if the person had set it up.
    if (before_ == section) before_.reset();  // left by a run that was ended half-way
    machine::WriteDriveSection(folder_, kDistributionDrive, section);
    // The section went to the folder's configuration; choosing the folder again makes the path
    // lookups that follow see the new A:.
    machine::UseFolder(folder_);
  }
  ~DistributionDisk() {
    machine::WriteDriveSection(folder_, kDistributionDrive, before_);
    machine::UseFolder(folder_);
  }
  // A copy would put the former drive back a second time, possibly while A: is still needed.
  DistributionDisk(const DistributionDisk&) = delete;
  DistributionDisk& operator=(const DistributionDisk&) = delete;

 private:
  // Must stay declared ahead of before_, whose initializer reads the section through it.
  fs::path folder_;
  std::optional<std::string> before_;
};

wtsetup::InstallPlaces Places() {
  return {"A:\\", InstallDirectory(), shell::WindowsDirectory(), shell::SystemDirectory()};
}

// The files the installer copies with its preset options, in its order.
std::vector<wtsetup::InstallFile> InstalledFiles() {
  const auto presets = wtsetup::PresetOptions(shell::WindowsVersion());
  auto files = wtsetup::ProgramFiles(Places(), presets.multimedia);
  // These follow the program files; FailedFile reports the first mismatch in this order.
  if (presets.updateWindows)
    for (auto& file : wtsetup::WindowsFiles(Places())) files.push_back(std::move(file));
  return files;
}

// These are DOS paths in ANSI: file system calls need dos::HostPath first, and messages need
// AnsiToUtf8.
std::string SettingsFile() { return shell::WindowsDirectory() + "\\wtndr.INI"; }
std::string KeptSettingsFile() { return shell::WindowsDirectory() + "\\WTNDR.OLD"; }

// Rebuilds the initial text with CR LF line ends and compares it byte for byte, so a single
// changed setting is enough to make the file count as the person's own.
bool IsFreshSettings(const fs::path& settings) {
  std::string fresh;
  for (const std::string& line : wtndr::InitialConfigurationLines(InstallDirectory())) fresh += line + "\r\n";
  std::ifstream in(settings, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return content == fresh;
}

// The installer writes a fresh wtndr.INI; a newer build must not cost the person their
// settings. They wait in WTNDR.OLD while the installer runs (a fresh file that a failed
// attempt left holds none) and go back in place once it has succeeded.
void SetSettingsAside() {
  auto settings = dos::HostPath(SettingsFile()), kept = dos::HostPath(KeptSettingsFile());
  std::error_code error;
  // Skipping a fresh file protects an older WTNDR.OLD. Suppose one run saves the settings and its
  // installer fails after writing a fresh wtndr.INI: the next run finds that fresh file, leaves
  // WTNDR.OLD alone, and can still restore the real settings.
  if (!settings || !kept || !fs::is_regular_file(*settings, error) || IsFreshSettings(*settings)) return;
  fs::copy_file(*settings, *kept, fs::copy_options::overwrite_existing, error);
}

void PutSettingsBack() {
  auto settings = dos::HostPath(SettingsFile()), kept = dos::HostPath(KeptSettingsFile());
  std::error_code error;
  if (!settings || !kept || !fs::is_regular_file(*kept, error)) return;
  // The copy goes to a neighbouring name and is then renamed over wtndr.INI, so a copy that is cut
  // short does not leave half a settings file under the real name.
  fs::path next = *settings;
  next += ".new";
  if (!fs::copy_file(*kept, next, fs::copy_options::overwrite_existing, error)) return;
  fs::rename(next, *settings, error);
  if (error) {
    fs::remove(next, error);
    std::cout << "Your settings of the installation before are in " << text::AnsiToUtf8(KeptSettingsFile())
              << "\n";
    return;
  }
  // Removed only after the rename succeeded, so one full copy of the settings exists throughout.
  // Its absence tells a later PutSettingsBack that there is nothing to restore.
  fs::remove(*kept, error);
  std::cout << "Your settings of the installation before are kept.\n";
}

// Looks at directory data only, not at contents. A file missing on either side counts as
// different, which is how a target not yet copied leads to an installation.
bool SameFile(const std::string& source, const std::string& target) {
  dos::FindData a, b;
  if (dos::FindFirst(source, 0x07, a) != dos::kOk || dos::FindFirst(target, 0x07, b) != dos::kOk) return false;
  return a.size == b.size && a.date == b.date && a.time == b.time;
}

// Works only while A: shows the distribution. wtndr.INI is tested apart from the table and just
// for being there, since its contents change with use.
bool IsInstalledFromDisk() {
  for (const auto& file : InstalledFiles())
    if (!SameFile(file.source, file.target)) return false;
  dos::FindData settings;
  return dos::FindFirst(SettingsFile(), 0x07, settings) == dos::kOk;
}

// Our variables are set anew for each child; the person's other variables pass.
bool Passed(std::string_view entry) {
  // The "=" keeps each match to the whole name: TANDOR_HOME=/x is held back, TANDOR_HOMES=/x
  // passes.
  for (std::string_view name : {"TANDOR_SCRIPT=", "TANDOR_TRANSCRIPT=", "TANDOR_EXEC=", "TANDOR_DISPLAY=",
                                "TANDOR_MODULE=", "TANDOR_DOS_STATE=", "TANDOR_MACHINE=", "TANDOR_HOME=",
                                "TANDOR_SHOW=", "TANDOR_TIMEOUT=", "TANDOR_RECORD="})
    if (entry.starts_with(name)) return false;
  return true;
}

// The host file that is run and the module path it is told can differ: tandor-progman runs as
// PROGMAN.EXE of the Windows directory.
struct Child {
  fs::path program;
  std::string module;                 // its DOS path (ANSI)
  std::vector<std::string> variables;  // besides the machine, the home and the display
  fs::path log;                        // where its standard output and errors go
};

// The caller owns the returned process and has to wait for it; nothing comes back when it could
// not be started.
std::optional<pid_t> StartHeadless(const Child& child) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry)
    if (Passed(*entry)) environment.emplace_back(*entry);
  environment.push_back("TANDOR_MACHINE=" + machine::Current().folder.string());
  environment.push_back("TANDOR_HOME=" + shell::Home().string());
  environment.push_back("TANDOR_DISPLAY=headless");
  environment.push_back("TANDOR_MODULE=" + text::AnsiToUtf8(child.module));
  environment.insert(environment.end(), child.variables.begin(), child.variables.end());
  std::vector<char*> envp, argv{const_cast<char*>(child.program.c_str()), nullptr};
  // These pointers reach into the strings of environment, so nothing may be added to it from here
  // until the spawn. Both arrays end in a null pointer, as posix_spawn requires.
  for (auto& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in this order: descriptor 1 must be the log before 2 becomes its duplicate.
  // Appending keeps the two streams from overwriting each other.
  posix_spawn_file_actions_addopen(&actions, 1, child.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // The child changes folder before the program is executed, so a relative program path would be
  // looked up from the new folder.
  posix_spawn_file_actions_addchdir_np(&actions, child.program.parent_path().c_str());
  pid_t pid = 0;
  int error = ::posix_spawn(&pid, child.program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error) return std::nullopt;
  return pid;
}

// A signal is reported as shells do it, 128 plus its number: SIGKILL, 9, gives 137. A failed wait
// gives -1, so neither passes for success.
int WaitForEnd(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Does not block. A true answer has also reaped the child, whose pid must not be used afterwards.
bool Ended(pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == pid; }

// A headless Program Manager beside the installer, so that the group lands in the
// machine's PROGMAN.INI; it ends with this object. One running already serves instead.
class HeadlessProgramManager {
 public:
  explicit HeadlessProgramManager(const fs::path& log) {
    auto program = shell::PlatformProgram("tandor-progman");
    if (!program) return;
    pid_ = StartHeadless({*program, shell::WindowsDirectory() + "\\PROGMAN.EXE", {}, log});
    if (!pid_) return;
    const auto until = std::chrono::steady_clock::now() + kProgramManagerWait;
    // Being started is not enough: the installer needs a Program Manager that already accepts DDE
    // conversations, so this asks every 20 milliseconds until one connects.
    while (!shell::dde::Conversation::Initiate("PROGMAN", "PROGMAN").Connected()) {
      if (Ended(*pid_)) {
        // Ended has reaped it; without this the destructor could signal an unrelated process that
        // was given the same pid.
        pid_.reset();
        return;
      }
      if (std::chrono::steady_clock::now() > until) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  // Waits after the signal, so the process is gone before the owner goes on, and no zombie is
  // left.
  ~HeadlessProgramManager() {
    if (!pid_) return;
    ::kill(*pid_, SIGTERM);
    ::waitpid(*pid_, nullptr, 0);
  }
  HeadlessProgramManager(const HeadlessProgramManager&) = delete;
  HeadlessProgramManager& operator=(const HeadlessProgramManager&) = delete;

 private:
  std::optional<pid_t> pid_;
};

// What a person does: the source and target as tandor-run installs, the preset options,
// Start, and OK to each message box. A Start that stops at a check leaves the dialog
// open, where the next OK finds no button and ends the run.
std::string InstallerScript() {
  std::string target = InstallDirectory();
  target.pop_back();
  return "# Written by tandor-run: installs from A: with the preset options.\n"
         "set 231 " + automation::Quote("A:\\") + "\n"
         "set 232 " + automation::Quote(target) + "\n"
         "push 994\n"
         "push 1\n"
         "push 1\n"
         "push 1\n";
}

struct Workspace {
  Workspace() {
    std::string name = (fs::temp_directory_path() / "tandor-run-XXXXXX").string();
    // mkdtemp fills in the X's within the string itself. On failure folder stays empty, which
    // EnsureInstalled tests before anything is written.
    if (::mkdtemp(name.data())) folder = name;
  }
  ~Workspace() {
    std::error_code error;
    if (!folder.empty()) fs::remove_all(folder, error);
  }
  fs::path folder;
};

InstallerOutcome RunInstaller(const Workspace& work) {
  // The temporary stream closes at the end of this statement, so the script is flushed before the
  // installer can read it.
  std::ofstream(work.folder / "setup.script") << InstallerScript();
  const fs::path transcript = work.folder / "setup.transcript";
  // Stays -1 when the installer has no host path or cannot be started, which the transcript reader
  // treats as a failure.
  int status = -1;
  {
    // The inner block keeps the Program Manager alive for the installer's whole run and ends it
    // before the transcript is read.
    HeadlessProgramManager programManager(work.folder / "progman.log");
    auto installer = dos::HostPath(kInstaller);
    std::optional<pid_t> pid;
    if (installer)
      pid = StartHeadless({*installer,
                           kInstaller,
                           {"TANDOR_SCRIPT=" + (work.folder / "setup.script").string(),
                            "TANDOR_TRANSCRIPT=" + transcript.string(), "TANDOR_EXEC=record",
                            std::string(dos::kStateVariable) + "=A:", "TANDOR_TIMEOUT=600"},
                           work.folder / "setup.log"});
    if (pid) status = WaitForEnd(*pid);
  }
  // A transcript that was never written reads as empty; with status -1 the failure then says "the
  // installer ended with status -1".
  std::ifstream in(transcript);
  return ReadInstallerTranscript(in, status);
}

// The file the installation stopped at: wtndr.INI, or the first copy that did not land.
std::string FailedFile(InstallStage stage) {
  // Compares the files afresh, so A: must still show the distribution. A stop during the checks
  // yields an empty name, and the message then leaves the place out.
  if (stage == InstallStage::Settings) return SettingsFile();
  if (stage == InstallStage::Files)
    for (const auto& file : InstalledFiles())
      if (!SameFile(file.source, file.target)) return file.target;
  return "";
}

void TellFailure(const InstallerOutcome& outcome, const Workspace& work) {
  std::cerr << "tandor-run: the installation failed";
  if (std::string file = FailedFile(outcome.stage); !file.empty()) std::cerr << " at " << text::AnsiToUtf8(file);
  std::cerr << ": " << outcome.failure << "\n";
  const fs::path kept = machine::Current().folder / "setup.transcript";
  std::error_code error;
  // The workspace is deleted when EnsureInstalled returns, so the transcript moves to the machine
  // folder, replacing that of an earlier failure.
  fs::copy_file(work.folder / "setup.transcript", kept, fs::copy_options::overwrite_existing, error);
  if (!error) std::cerr << "tandor-run: the installer's transcript is in " << kept.string() << "\n";
  std::cerr << "tandor-run: nothing was started; the next run installs again\n";
}

}  // namespace

// The closing backslash is part of the contract: callers append file names directly, and
// InstallerScript strips exactly one character.
std::string InstallDirectory() { return shell::WindowsDirectory() + "\\WTNDR\\"; }

bool EnsureInstalled(const fs::path& dist) {
  std::error_code error;
  // Tested before drive A: is touched, so a missing build leaves the machine unchanged.
  if (!fs::is_regular_file(dist / "SETUP.EXE", error)) {
    std::cerr << "tandor-run: no installer in " << dist.string() << "; build first (./tandor build)\n";
    return false;
  }
  // Lives until the function returns, because the comparison, the installer and TellFailure all
  // read from A:.
  const DistributionDisk disk(dist);
  if (IsInstalledFromDisk()) return true;
  std::cout << "Installing the file manager into " << text::AnsiToUtf8(InstallDirectory())
            << " with the installer of " << dist.string() << " (as drive A:)\n" << std::flush;
  const Workspace work;
  if (work.folder.empty()) {
    std::cerr << "tandor-run: cannot make a temporary folder\n";
    return false;
  }
  SetSettingsAside();
  const InstallerOutcome outcome = RunInstaller(work);
  if (!outcome.succeeded) {
    TellFailure(outcome, work);
    return false;
  }
  for (const auto& warning : outcome.warnings) std::cout << "The installer said: " << warning << "\n";
  // Reached only on success; after a failure WTNDR.OLD stays for the next attempt.
  PutSettingsBack();
  std::cout << "Installed." << std::endl;
  return true;
}

}  // namespace tandor::run
