#include "platform/shell/help.h"

#include <cstdio>
#include <cstdlib>

#include "platform/automation/transcript.h"
#include "platform/dos/dos.h"
#include "platform/shell/host_programs.h"
#include "platform/shell/program_start.h"
#include "platform/shell/queries.h"
#include "platform/text/text.h"

namespace tandor::shell {
namespace fs = std::filesystem;

namespace {

constexpr int kAnswerMs = 5000;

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

HelpRequest ParseRequest(std::string_view request) {
  HelpRequest parsed;
  auto blank = request.find(' ');
  parsed.command = static_cast<unsigned>(std::strtoul(std::string(request.substr(0, blank)).c_str(), nullptr, 16));
  if (blank != std::string_view::npos) parsed.keyword = request.substr(blank + 1);
  return parsed;
}

bool StartViewer(const fs::path& hostFile, unsigned command, std::string_view keyword) {
  auto viewer = PlatformProgram("tandor-help");
  if (!viewer) return false;
  Launch launch;
  launch.argv = {viewer->string()};
  if (command == kHelpKey) launch.argv.insert(launch.argv.end(), {"-k", text::AnsiToUtf8(keyword)});
  if (command == kHelpOnHelp) launch.argv.push_back("-h");
  launch.argv.push_back(hostFile.string());
  launch.modulePath = WindowsDirectory() + "\\WINHELP.EXE";
  launch.awaitFirstWait = true;
  return SpawnDetached(launch) == 0;
}

}  // namespace

fs::path HelpOnHelpFile() { return Home() / "dist" / "WINHELP.HLP"; }

bool Help(std::string_view ansiFile, unsigned command, std::string_view ansiKeyword) {
  automation::Record("help " + automation::Quote(ansiFile) + " " + Hex(command) + " " +
                     automation::Quote(ansiKeyword));
  if (RecordsOnly()) return true;
  std::string dosPath;
  if (FindFile(ansiFile, dosPath) != 0) return false;
  auto host = dos::HostPath(dosPath);
  if (!host) return false;
  auto socket = ViewerSocket(*host);
  if (Ask(socket, Request(command, ansiKeyword), kAnswerMs)) return true;
  return command == kHelpQuit || StartViewer(*host, command, ansiKeyword);
}

HelpViewerChannel::HelpViewerChannel(const fs::path& hostFile)
    : listener_(ViewerSocket(hostFile)) {}

std::vector<HelpRequest> HelpViewerChannel::Poll(int timeoutMs) {
  std::vector<HelpRequest> received;
  listener_.Poll(
      [&](std::string_view request) {
        received.push_back(ParseRequest(request));
        return std::string("ok");
      },
      timeoutMs);
  return received;
}

}  // namespace tandor::shell
