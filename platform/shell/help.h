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
// one is started (quit starts none). A bare file name is looked for as programs are.
// False when the file or the viewer cannot be found. With TANDOR_EXEC=record only the
// record is made.
bool Help(std::string_view ansiFile, unsigned command, std::string_view ansiKeyword);

// The help-on-help file of the platform (dist/WINHELP.HLP).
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

 private:
  Listener listener_;
};

}  // namespace tandor::shell
