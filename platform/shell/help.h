// The help service: opens a help file in the help viewer (one viewer per file), at a
// keyword, at its contents, or at the help on help; or closes that viewer.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/session_folder.h"

namespace tandor::shell {

enum HelpCommand : unsigned {
  kHelpQuit = 0x2,
  kHelpContents = 0x3,
  kHelpOnHelp = 0x4,
  kHelpKey = 0x101,
};

// Records "help "FILE" 0xCMD "KEYWORD"". A running viewer of the file is told; otherwise
// one is started (quit starts none): the one installed as WINHELP.EXE in the Windows
// directory, else the platform's. A bare file name is looked for in the current, Windows,
// system and program directory, then on the search path; help on help without the file
// shows HelpOnHelpFile(). A file found nowhere is told by a viewer started for it, and
// the answer is false, as it is when no viewer can be started. With TANDOR_EXEC=record
// only the record is made.
bool Help(std::string_view ansiFile, unsigned command, std::string_view ansiKeyword);

// The help-on-help file: WINHELP.HLP of the Windows directory, else the platform's
// (dist/WINHELP.HLP).
std::filesystem::path HelpOnHelpFile();

struct HelpRequest {
  unsigned command = kHelpContents;
  std::string keyword;   // ANSI
};

// The viewer's end: it owns the socket of its file for as long as it shows it.
class HelpViewerChannel {
 public:
  explicit HelpViewerChannel(const std::filesystem::path& hostFile);
  // False when another viewer shows the file already.
  bool Open() const { return listener_.Listening(); }
  // The requests that arrived, in order; the viewer's message loop calls it.
  std::vector<HelpRequest> Poll(int timeoutMs = 0);
  // What Poll answers: one of them is readable when a request waits.
  std::vector<int> Descriptors() const { return listener_.Descriptors(); }

 private:
  Listener listener_;
};

}  // namespace tandor::shell
