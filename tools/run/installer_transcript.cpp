#include "tools/run/installer_transcript.h"

#include <string_view>

#include "setup/install_copy.h"

namespace tandor::run {

namespace {

constexpr std::string_view kSucceeded = "\rDie Installation ist erfolgreich durchgeführt worden.";
constexpr std::string_view kFatalCaption = "ERROR";
constexpr std::string_view kProgressLine = "text ABORTPRINT 55 ";
constexpr std::string_view kWritingSettings = "text ABORTPRINT 55 \"erstelle wtndr.INI\"";

// The quoted strings of a transcript line, their escapes undone.
std::vector<std::string> QuotedStrings(std::string_view line) {
  std::vector<std::string> strings;
  for (std::size_t at = line.find('"'); at != std::string_view::npos; at = line.find('"', at + 1)) {
    std::string text;
    for (++at; at < line.size() && line[at] != '"'; ++at) {
      char c = line[at];
      if (c == '\\' && at + 1 < line.size()) {
        c = line[++at];
        c = c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
      }
      text += c;
    }
    strings.push_back(std::move(text));
  }
  return strings;
}

// A message box's text on one line: its line breaks become single blanks.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    const bool blank = c == '\r' || c == '\n' || c == ' ';
    if (blank && (line.empty() || line.back() == ' ')) continue;
    line += blank ? ' ' : c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// A copy shows its file names only once source and target are open, so a box of its
// first checks still comes under "erstelle wtndr.INI"; only the DOS error box comes from
// writing wtndr.INI itself.
InstallStage StageOfFailure(InstallStage shown, const std::string& caption) {
  if (shown == InstallStage::Settings && caption != wtsetup::kInternalErrorCaption) return InstallStage::Files;
  return shown;
}

}  // namespace

InstallerOutcome ReadInstallerTranscript(std::istream& transcript, int status) {
  InstallerOutcome outcome;
  InstallStage shown = InstallStage::Checks;
  std::string lastLine;
  bool succeeded = false;
  for (std::string line; std::getline(transcript, line);) {
    if (!line.empty()) lastLine = line;
    if (line.starts_with(kProgressLine)) {
      shown = line == kWritingSettings ? InstallStage::Settings : InstallStage::Files;
    } else if (line.starts_with("msgbox ")) {
      auto strings = QuotedStrings(line);
      if (strings.size() < 2) continue;
      if (strings[1] == kSucceeded) {
        succeeded = true;
      } else if (outcome.failure.empty() && strings[0] != kFatalCaption) {
        outcome.failure = OneLine(strings[1]);
        outcome.stage = StageOfFailure(shown, strings[0]);
      }
    }
  }
  outcome.succeeded = succeeded && status == 0;
  if (outcome.succeeded) {
    if (!outcome.failure.empty()) outcome.warnings.push_back(outcome.failure);
    outcome.failure.clear();
  } else if (outcome.failure.empty()) {
    outcome.failure = "the installer ended with status " + std::to_string(status) +
                      (lastLine.empty() ? std::string() : " after \"" + lastLine + "\"");
  }
  return outcome;
}

}  // namespace tandor::run
