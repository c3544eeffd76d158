/*
 * Turns an ANSI command line into a host process. Resolve splits the line and fills a Target,
 * either an entry of the name table or a file on a drive; PrepareLaunch makes a Launch of it, and
 * Spawn adds the environment and starts the process. On the way 0 means success and anything else
 * is the failure result; StartProgram turns 0 into kStarted at the very end. It reports each
 * request to the observer, whether or not a process was started.
 */
#include "platform/shell/program_start.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/shell/host_programs.h"
#include "platform/shell/observer.h"
#include "platform/shell/session.h"
#include "platform/text/text.h"

extern char** environ;

namespace tandor::shell {
namespace fs = std::filesystem;

namespace {

constexpr int kOutOfMemory = 8;
constexpr int kFirstWaitMs = 5000;

enum class Kind { Editor, SystemFiles, Terminal, PlatformProgram };

// An entry of kind PlatformProgram must name its `program`, as ByNameCommand passes it on without
// a test for null. The other kinds leave it out.
struct ByName {
  const char* name;
  Kind kind;
  const char* program = nullptr;   // the platform's stand-in
  bool installable = false;        // a host program installed in the Windows directory wins
};

// Names must be in upper case, because FindByName compares them with the upper-cased request.
constexpr ByName kByName[] = {
    {"NOTEPAD.EXE", Kind::Editor},
    {"SYSEDIT.EXE", Kind::SystemFiles},
    {"COMMAND.COM", Kind::Terminal},
    {"WINHELP.EXE", Kind::PlatformProgram, "tandor-help", true},
    {"PROGMAN.EXE", Kind::PlatformProgram, "tandor-progman"},
    {"TASKMAN.EXE", Kind::PlatformProgram, "tandor-taskman"},
    {"CONTROL.EXE", Kind::PlatformProgram, "tandor-control"},
    {"SYSTEMST.EXE", Kind::PlatformProgram, "tandor-control"},
};

// `host` is filled by Look alone, so it stays empty when byName is set.
struct Target {
  const ByName* byName = nullptr;      // else a file on a drive
  std::string dosPath;                 // ANSI, upper case
  fs::path host;
  std::vector<std::string> arguments;  // ANSI, as given
};

// Keeps the separator: "C:\TOOLS\X.EXE" gives "C:\TOOLS\", "A:X.EXE" gives "A:" and a bare name
// gives nothing. The result is a view into the argument and must not outlive it.
std::string_view DirectoryPart(std::string_view program) {
  auto end = program.find_last_of("\\:");
  return end == std::string_view::npos ? std::string_view() : program.substr(0, end + 1);
}

// The dot is looked for in the name alone, so "C:\A.B\TOOL" still gets ".EXE", while a name ending
// in a dot stays as it is.
std::string WithDefaultExtension(std::string_view program) {
  auto name = program.substr(DirectoryPart(program).size());
  std::string result(program);
  if (name.find('.') == std::string_view::npos) result += ".EXE";
  return result;
}

std::optional<std::string> FullDosPath(std::string_view path) {
  std::string cut(path);
  // "C:\WINDOWS\" loses its last backslash, but the three characters of a root such as "C:\" stay
  // whole.
  if (cut.size() > 3 && cut.back() == '\\') cut.pop_back();
  dos::ResolvedPath resolved;
  if (dos::ResolvePath(cut, resolved) != dos::kOk) return std::nullopt;
  return resolved.dosPath;
}

// Windows' own programs are found by name, bare or in the Windows directories.
const ByName* FindByName(std::string_view program) {
  auto name = text::AnsiUpper(program.substr(DirectoryPart(program).size()));
  const ByName* found = nullptr;
  for (const auto& entry : kByName)
    if (name == entry.name) found = &entry;
  if (!found) return nullptr;
  auto directory = DirectoryPart(program);
  if (directory.empty()) return found;
  auto full = FullDosPath(directory);
  const auto& m = machine::Current();
  // `full` is tested first because two paths that both fail to resolve are empty optionals and
  // would compare equal.
  if (full && (full == FullDosPath(m.windowsDir) || full == FullDosPath(m.systemDir))) return found;
  return nullptr;
}

// The order decides which of several programs with the same name is found.
std::vector<std::string> SearchPath() {
  const auto& m = machine::Current();
  std::vector<std::string> folders{m.windowsDir, m.systemDir};
  for (auto& folder : m.SearchFolders()) folders.push_back(std::move(folder));
  return folders;
}

// 0, or the failure result; a directory never counts as the program.
int Look(const std::string& candidate, Target& target) {
  dos::ResolvedPath resolved;
  int error = dos::ResolvePath(candidate, resolved);
  // Failures other than a missing file are all answered as kPathNotFound. The target is written on
  // success only, so a failed candidate leaves nothing behind in FindTarget's search.
  if (error) return error == dos::kFileNotFound ? kFileNotFound : kPathNotFound;
  std::error_code ec;
  if (!fs::is_regular_file(resolved.host, ec)) return kFileNotFound;
  target.dosPath = resolved.dosPath;
  target.host = resolved.host;
  return 0;
}

int FindTarget(const std::string& program, Target& target) {
  // A program given with a directory or drive is looked for there alone and keeps Look's exact
  // failure; a bare name that is found nowhere always gives kFileNotFound.
  if (!DirectoryPart(program).empty()) return Look(program, target);
  if (Look(program, target) == 0) return 0;
  for (const auto& folder : SearchPath()) {
    std::string separator = folder.back() == '\\' ? "" : "\\";
    if (Look(folder + separator + program, target) == 0) return 0;
  }
  return kFileNotFound;
}

int Resolve(std::string_view commandLine, Target& target) {
  auto words = SplitAtBlanks(commandLine);
  if (words.empty()) return kFileNotFound;
  auto program = WithDefaultExtension(words[0]);
  target.arguments.assign(words.begin() + 1, words.end());
  if ((target.byName = FindByName(program))) {
    const auto& m = machine::Current();
    // COMMAND.COM is placed in the root of the Windows drive: the first two characters of
    // "C:\WINDOWS" give "C:\COMMAND.COM". These paths are composed without checking that such a
    // file exists.
    target.dosPath = target.byName->kind == Kind::Terminal
                         ? m.windowsDir.substr(0, 2) + "\\" + target.byName->name
                         : m.windowsDir + "\\" + target.byName->name;
    return 0;
  }
  return FindTarget(program, target);
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A host program cannot open a DOS path: an argument that names an existing file or
// directory of the machine reaches it as its host path, any other as typed.
std::string HostArgument(const std::string& argument) {
  // Words that begin like an option are not tried as paths, so a switch such as "/P" cannot turn
  // into a file's host path.
  if (!argument.empty() && (argument[0] == '/' || argument[0] == '-'))
    return text::AnsiToUtf8(argument);
  std::error_code error;
  if (auto host = dos::HostPath(argument); host && fs::exists(*host, error)) return host->string();
  return text::AnsiToUtf8(argument);
}

// Used as the child's working folder; when the DOS folder has no host path, this process's own
// folder takes its place.
fs::path CurrentHostFolder() {
  std::string current;
  if (dos::GetCurrentDirectory(0, current) == dos::kOk)
    if (auto host = dos::HostPath(current)) return *host;
  std::error_code error;
  return fs::current_path(error);
}

// The copy in the Windows directory, as the installer puts it there, when it runs on the host.
std::optional<fs::path> InstalledProgram(const Target& target) {
  if (!target.byName->installable) return std::nullopt;
  auto host = dos::HostPath(machine::Current().windowsDir + "\\" + target.byName->name);
  std::error_code error;
  if (!host || !fs::is_regular_file(*host, error) || !IsHostExecutable(*host)) return std::nullopt;
  return host;
}

std::optional<HostCommand> ByNameCommand(const Target& target) {
  if (auto configured = ConfiguredProgram(target.byName->name)) return HostCommandFrom(*configured);
  if (auto installed = InstalledProgram(target)) return HostCommand{installed->string()};
  switch (target.byName->kind) {
    case Kind::Editor:
    case Kind::SystemFiles: return Editor();
    case Kind::Terminal: return Terminal();
    case Kind::PlatformProgram: break;
  }
  auto program = PlatformProgram(target.byName->program);
  if (!program) return std::nullopt;
  return HostCommand{program->string()};
}

int ByNameLaunch(const Target& target, Launch& launch) {
  auto command = ByNameCommand(target);
  if (!command) return kFileNotFound;
  launch.argv = *command;
  launch.awaitFirstWait = target.byName->kind == Kind::PlatformProgram && !ConfiguredProgram(target.byName->name);
  if (target.byName->kind == Kind::SystemFiles) {
    auto windows = machine::Current().windowsDir;
    // The two files take the place of whatever arguments were typed.
    for (const char* file : {"WIN.INI", "SYSTEM.INI"})  // opened even before they exist
      if (auto host = dos::HostPath(windows + "\\" + file)) launch.argv.push_back(host->string());
  } else if (target.byName->kind != Kind::Terminal) {
    for (const auto& argument : target.arguments) launch.argv.push_back(HostArgument(argument));
  }
  return 0;
}

int FileLaunch(const Target& target, Launch& launch) {
  // dosPath is in upper case, so this one comparison also covers a name typed as ".bat".
  if (EndsWith(target.dosPath, ".BAT")) {
    auto runner = PlatformProgram("tandor-batch");
    auto terminal = runner ? TerminalRunning({runner->string(), text::AnsiToUtf8(target.dosPath)})
                           : std::nullopt;
    if (!terminal) return kFileNotFound;
    launch.argv = *terminal;
    return 0;
  }
  // Tested before starting, so that a DOS or Windows binary on a drive gives kNotAProgram.
  if (!IsHostExecutable(target.host)) return kNotAProgram;
  launch.argv = {target.host.string()};
  // For "C:\A.TXT", one of the platform's programs receives the DOS path itself, another program
  // the host path if the file exists.
  bool ours = IsPlatformProgram(target.host);
  for (const auto& argument : target.arguments)
    launch.argv.push_back(ours ? text::AnsiToUtf8(argument) : HostArgument(argument));
  return 0;
}

}  // namespace

bool IsHostExecutable(const fs::path& path) {
  if (::access(path.c_str(), X_OK) != 0) return false;
  char magic[4] = {};
  std::ifstream(path, std::ios::binary).read(magic, sizeof magic);
  // The array starts as zeros, so a file too short to fill it, or a folder, matches neither mark.
  // The literal is split because "\x7fE" would be read as one longer hexadecimal escape.
  return std::memcmp(magic, "\x7f" "ELF", 4) == 0 || std::memcmp(magic, "#!", 2) == 0;
}

// TANDOR_EXEC has the first word; with any value other than "record" or "run" the observer
// decides.
bool RecordsOnly() {
  const char* mode = std::getenv("TANDOR_EXEC");
  if (mode && std::string_view(mode) == "record") return true;
  if (mode && std::string_view(mode) == "run") return false;
  return TheObserver().Scripted();
}

namespace {

// Ours are replaced; the script and the transcript belong to this run alone. A recording
// passes through a starter that records nothing itself.
bool Inherited(std::string_view entry) {
  // The "=" belongs to each name, so that a longer variable name with the same beginning is kept.
  // A variable that ChildEnvironment sets must be left out here, or the child would receive two
  // entries for it.
  for (std::string_view name : {"TANDOR_SCRIPT=", "TANDOR_TRANSCRIPT=", "TANDOR_DOS_STATE=",
                                "TANDOR_MODULE=", "TANDOR_MACHINE=", "TANDOR_HOME=", "TANDOR_SHOW=",
                                "TANDOR_REPLAY=", "TANDOR_PROGRAM="})
    if (entry.starts_with(name)) return false;
  return !(entry.starts_with("TANDOR_RECORD=") && TheObserver().Recording());
}

std::vector<std::string> ChildEnvironment(const Launch& launch) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry)
    if (Inherited(*entry)) environment.emplace_back(*entry);
  environment.push_back(std::string("TANDOR_MACHINE=") + machine::Current().folder.string());
  environment.push_back(std::string(dos::kStateVariable) + "=" + dos::ExportState());
  // Home() looks at this variable first, so the child settles on the same folder wherever its own
  // file lies.
  environment.push_back("TANDOR_HOME=" + Home().string());
  environment.push_back("TANDOR_MODULE=" + text::AnsiToUtf8(launch.modulePath));
  environment.push_back("TANDOR_SHOW=" + std::to_string(launch.showState));
  for (std::string& variable : TheObserver().ChildVariables()) environment.push_back(std::move(variable));
  return environment;
}

// The pointers lead into `strings`, which must stay alive and unchanged until the spawn is done.
// The closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

int ResultOfSpawnError(int error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOMEM:
    case E2BIG: return kOutOfMemory;
    default: return kNotAProgram;
  }
}

}  // namespace

int PrepareLaunch(std::string_view ansiCommandLine, int showState, Launch& launch) {
  Target target;
  if (int error = Resolve(ansiCommandLine, target)) return error;
  // Clears what a reused Launch still holds. A failed Resolve leaves it untouched, but a failure
  // after this point can leave it partly filled.
  launch = Launch();
  launch.showState = showState;
  launch.modulePath = target.dosPath;
  launch.directory = CurrentHostFolder();
  return target.byName ? ByNameLaunch(target, launch) : FileLaunch(target, launch);
}

int Spawn(const Launch& launch, pid_t& pid) {
  // A copy, since posix_spawn wants pointers to writable characters and `launch` is const.
  auto arguments = launch.argv;
  auto environment = ChildEnvironment(launch);
  auto argv = Pointers(arguments);
  auto envp = Pointers(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Changes the folder in the child only; this process keeps its own.
  if (!launch.directory.empty())
    posix_spawn_file_actions_addchdir_np(&actions, launch.directory.c_str());
  // Does not search PATH, so argv[0] must be a path already. The error comes back as the return
  // value, not through errno, and pid counts only when it is 0.
  int error = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return error ? ResultOfSpawnError(error) : 0;
}

int SpawnDetached(const Launch& launch) {
  pid_t pid = 0;
  int result = Spawn(launch, pid);
  if (result != 0) return result;
  bool ended = false;
  // The check reaps the child if it has already ended and notes that in `ended`. A second wait
  // must not follow then, as the process number may have been given to another child.
  if (launch.awaitFirstWait)
    AwaitFirstWait(pid, kFirstWaitMs, [&] { return !(ended = ::waitpid(pid, nullptr, WNOHANG) == pid); });
  // The waiting thread collects the child's exit status, so no zombie remains and the caller is
  // not held up until the program ends.
  if (!ended) std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return 0;
}

// Searches for the name exactly as given, with no default extension and no name table; dosPath is
// left alone on failure.
int FindFile(std::string_view ansiName, std::string& dosPath) {
  Target target;
  int result = FindTarget(std::string(ansiName), target);
  if (result == 0) dosPath = target.dosPath;
  return result;
}

int StartProgram(std::string_view ansiCommandLine, int showState) {
  int result = 0;
  if (RecordsOnly()) {
    Target target;
    // Each failure to resolve becomes kFileNotFound here. Whether the host has an editor or
    // terminal is not looked at, so "NOTEPAD" gives kStarted even without one.
    result = Resolve(ansiCommandLine, target) ? kFileNotFound : kStarted;
  } else {
    Launch launch;
    result = PrepareLaunch(ansiCommandLine, showState, launch);
    if (result == 0) result = SpawnDetached(launch);
    if (result == 0) result = kStarted;
  }
  TheObserver().ProgramStarted(ansiCommandLine, showState, result);
  return result;
}

}  // namespace tandor::shell
