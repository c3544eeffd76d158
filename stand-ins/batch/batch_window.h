// The settings of a batch file's window, from the program information file (PIF) of the
// same base name, looked for as Windows does: beside the batch file, then in the Windows
// directory, the system directory and the folders of the search path. Without one the
// window shows the batch file's path and closes at the end.
//
// A PIF is ANSI text, lines ending in CR LF; blank lines and lines starting with "#" are
// skipped; a key it lacks keeps its default:
//   TANDOR-PIF 1
//   title=DOS-direkt      the window's title
//   close=1               1: the window closes at the end; 0: it waits for a key first
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tandor::batch {

struct BatchWindow {
  std::string title;   // ANSI
  bool closeAtEnd = true;
};

// Nothing when the text is no PIF.
std::optional<BatchWindow> ParsePif(std::string_view ansi, BatchWindow defaults);
// For the batch file at the full DOS path `batchFile`.
BatchWindow BatchWindowFor(const std::string& batchFile);

}  // namespace tandor::batch
