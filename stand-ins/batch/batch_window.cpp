/*
 * Finds the settings for a batch file's window. BatchWindowFor lists the candidate paths in order,
 * and the first one that can be read decides: ParsePif lays its values over the defaults, and if
 * it turns out to be no PIF, the defaults hold without a further search.
 */
#include "stand-ins/batch/batch_window.h"

#include <sstream>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"

namespace tandor::batch {
namespace {

constexpr std::string_view kHeader = "TANDOR-PIF 1";

std::string WithPifExtension(const std::string& batchFile) {
  auto dot = batchFile.find_last_of('.');
  auto slash = batchFile.find_last_of('\\');
  // A dot counts only behind the last backslash: "C:\A.B\RUN" becomes "C:\A.B\RUN.PIF", not
  // "C:\A.PIF".
  std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? batchFile.substr(0, dot)
                                                                                            : batchFile;
  return stem + ".PIF";
}

std::vector<std::string> Folders() {
  const auto& m = machine::Current();
  std::vector<std::string> folders{m.windowsDir, m.systemDir};
  for (auto& folder : m.SearchFolders()) folders.push_back(std::move(folder));
  return folders;
}

std::optional<std::string> ReadPif(const std::string& dosPath) {
  std::vector<std::string> lines;
  if (dos::ReadTextFile(dosPath, lines) != dos::kOk) return std::nullopt;
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

}  // namespace

std::optional<BatchWindow> ParsePif(std::string_view ansi, BatchWindow defaults) {
  std::istringstream in{std::string(ansi)};
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      if (line != kHeader) return std::nullopt;
      first = false;
    } else if (line.starts_with("title=")) {
      defaults.title = line.substr(6);
    } else if (line == "close=0" || line == "close=1") {
      // Any other value after "close=" matches nothing and leaves the default.
      defaults.closeAtEnd = line.back() == '1';
    }
  }
  // Still true only when there was no line at all, so empty text is no PIF either.
  if (first) return std::nullopt;
  return defaults;
}

BatchWindow BatchWindowFor(const std::string& batchFile) {
  BatchWindow defaults{batchFile, true};
  std::string pif = WithPifExtension(batchFile);
  // With no separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
  // name.
  std::string name = pif.substr(pif.find_last_of("\\:") + 1);
  std::vector<std::string> candidates{pif};
  for (auto& folder : Folders()) candidates.push_back(folder + (folder.ends_with('\\') ? "" : "\\") + name);
  for (const auto& candidate : candidates)
    if (auto text = ReadPif(candidate)) return ParsePif(*text, defaults).value_or(defaults);
  return defaults;
}

}  // namespace tandor::batch
