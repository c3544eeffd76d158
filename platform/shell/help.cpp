/*
 * Passes a help request to the viewer already showing the file, or starts one. Help() finds the
 * file, derives a socket path from it and sends the command and keyword there; StartViewer() runs
 * when no answer comes. HelpViewerChannel is the receiving end: it listens on the path
 * ViewerSocket() gives for the same file and turns each text back into a HelpRequest. Request()
 * and ParseRequest() must therefore agree on the format.
 */
#include "platform/shell/help.h"

#include <cstdio>
#include <cstdlib>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/shell/host_programs.h"
#include "platform/shell/observer.h"
#include "platform/shell/program_start.h"
#include "platform/shell/queries.h"
#include "platform/text/text.h"

namespace tandor::shell {
namespace fs = std::filesystem;

namespace {

constexpr int kAnswerMs = 5000;

// Both ends must arrive at the same name, so links and ".." steps are resolved first. On an error
// the path is used as given.
fs::path ViewerSocket(const fs::path& hostFile) {
  std::error_code error;
  auto canonical = fs::weakly_canonical(hostFile, error);
  return SessionSubfolder("help") / KeyFileName((error ? hostFile : canonical).string());
}

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

std::string Request(unsigned command, std::string_view keyword) {
  return Hex(command) + " " + std::string(keyword);
}

// Splits at the first blank only, so keywords may contain blanks: "0x101 Open file" gives the
// command 0x101 and the keyword "Open file". strtoul() accepts the "0x" in base 16, and gives 0
// for text without digits.
HelpRequest ParseRequest(std::string_view request) {
  HelpRequest parsed;
  auto blank = request.find(' ');
  parsed.command = static_cast<unsigned>(std::strtoul(std::string(request.substr(0, blank)).c_str(), nullptr, 16));
  if (blank != std::string_view::npos) parsed.keyword = request.substr(blank + 1);
  return parsed;
}

std::optional<fs::path> ExistingFile(const std::string& dosPath) {
  dos::ResolvedPath resolved;
  std::error_code error;
  if (dos::ResolvePath(dosPath, resolved) != dos::kOk || !fs::is_regular_file(resolved.host, error))
    return std::nullopt;
  return resolved.host;
}

std::string InFolder(std::string folder, std::string_view name) {
  // A root such as "C:\" already ends in a backslash and must not get a second.
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + std::string(name);
}

// Drops the last backslash too: "C:\X.EXE" gives "C:", to which InFolder() adds it again.
std::string FolderOf(const std::string& dosPath) {
  auto end = dosPath.find_last_of('\\');
  return end == std::string::npos ? std::string() : dosPath.substr(0, end);
}

// As Windows looks for a help file: a name with a path only there; a bare name in the
// current directory, the Windows directory, the system directory, the program's own
// directory and the folders of the search path.
std::optional<fs::path> FindHelpFile(std::string_view ansiFile) {
  if (ansiFile.find_first_of("\\:") != std::string_view::npos) return ExistingFile(std::string(ansiFile));
  const auto& m = machine::Current();
  // The order is the precedence, as the first hit wins. The empty entry stands for the current
  // directory: the name is then looked up without a folder.
  std::vector<std::string> folders{"", m.windowsDir, m.systemDir, FolderOf(ModuleFileName())};
  for (auto& folder : m.SearchFolders()) folders.push_back(std::move(folder));
  for (const auto& folder : folders)
    if (auto found = ExistingFile(folder.empty() ? std::string(ansiFile) : InFolder(folder, ansiFile))) return found;
  return std::nullopt;
}

// The viewer installed in the Windows directory, else the platform's own.
std::optional<fs::path> Viewer() {
  if (auto installed = ExistingFile(WindowsDirectory() + "\\WINHELP.EXE"))
    if (IsHostExecutable(*installed)) return installed;
  return PlatformProgram("tandor-help");
}

bool StartViewer(std::vector<std::string> arguments) {
  auto viewer = Viewer();
  if (!viewer) return false;
  Launch launch;
  launch.argv = {viewer->string()};
  launch.argv.insert(launch.argv.end(), arguments.begin(), arguments.end());
  // Names WINHELP.EXE in the Windows directory even when the platform's own viewer is started.
  launch.modulePath = WindowsDirectory() + "\\WINHELP.EXE";
  launch.awaitFirstWait = true;
  return SpawnDetached(launch) == 0;
}

bool StartViewer(const fs::path& hostFile, unsigned command, std::string_view keyword) {
  std::vector<std::string> arguments;
  // Other commands add no option and just open the file. The command line takes the keyword as
  // UTF-8, while a request over the socket carries it in ANSI.
  if (command == kHelpKey) arguments = {"-k", text::AnsiToUtf8(keyword)};
  if (command == kHelpOnHelp) arguments = {"-h"};
  arguments.push_back(hostFile.string());
  return StartViewer(arguments);
}

}  // namespace

fs::path HelpOnHelpFile() {
  if (auto installed = ExistingFile(WindowsDirectory() + "\\WINHELP.HLP")) return *installed;
  return Home() / "dist" / "WINHELP.HLP";
}

bool Help(std::string_view ansiFile, unsigned command, std::string_view ansiKeyword) {
  TheObserver().HelpAsked(ansiFile, command, ansiKeyword);
  // Leaves before any file is searched for or viewer contacted; the record has been made above.
  if (RecordsOnly()) return true;
  auto host = FindHelpFile(ansiFile);
  if (!host && command == kHelpOnHelp) host = HelpOnHelpFile();
  if (!host) {
    // The viewer tells the user; closing a file nobody found needs nobody.
    if (command != kHelpQuit) StartViewer({"-m", text::AnsiToUtf8(ansiFile)});
    return command == kHelpQuit;
  }
  auto socket = ViewerSocket(*host);
  if (Ask(socket, Request(command, ansiKeyword), kAnswerMs)) return true;
  // With no viewer to close, quitting has succeeded; the || keeps StartViewer() from opening one
  // for it.
  return command == kHelpQuit || StartViewer(*host, command, ansiKeyword);
}

HelpViewerChannel::HelpViewerChannel(const fs::path& hostFile)
    : listener_(ViewerSocket(hostFile)) {}

std::vector<HelpRequest> HelpViewerChannel::Poll(int timeoutMs) {
  std::vector<HelpRequest> received;
  listener_.Poll(
      [&](std::string_view request) {
        // Requests are only collected here and acted on by the caller afterwards, so "ok" confirms
        // receipt, not that the topic is shown.
        received.push_back(ParseRequest(request));
        return std::string("ok");
      },
      timeoutMs);
  return received;
}

}  // namespace tandor::shell
