/*
 * Interprets batch lines one at a time: RunLine trims a line, skips labels, echoes it behind the
 * prompt if wanted, and picks a handler by its leading letters. The current drive and directories
 * live in the DOS services, so a CD on one line shows in the next prompt and sets the folder for a
 * later CALL. The echo switch is the runner's own state and lasts from line to line. Text goes to
 * the DOS services as ANSI and to the output as UTF-8.
 */
#include "stand-ins/batch/batch_runner.h"

#include <cctype>

#include "platform/dos/dos.h"
#include "platform/text/text.h"

namespace tandor::batch {

namespace {

constexpr std::string_view kVersionLine = "DOS Version 5.00";

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// DOS ends a command word at the first character that is no letter: "CD..", "ECHO.".
std::string_view CommandWord(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && std::isalpha(static_cast<unsigned char>(line[n]))) ++n;
  return line.substr(0, n);
}

// Only `word` is folded, so `name` must be given in capitals.
bool Is(std::string_view word, std::string_view name) {
  if (word.size() != name.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(word[i])) != name[i]) return false;
  return true;
}

std::string ToUtf8(std::string_view oem) { return text::OemToUtf8(oem); }
std::string ToAnsi(std::string_view oem) { return text::OemToAnsi(oem); }

// Drive 0 is the current drive, 1 is A:, 2 is B:.
std::string CurrentDirectory(int drive) {
  std::string path;
  static_cast<void>(dos::GetCurrentDirectory(drive, path));  // empty for a drive without one
  return path;
}

}  // namespace

void BatchRunner::RunLines(const std::vector<std::string>& oemLines) {
  for (const auto& line : oemLines) RunLine(line);
}

std::string BatchRunner::Prompt() const { return text::AnsiToUtf8(CurrentDirectory(0)) + ">"; }

void BatchRunner::RunLine(std::string_view oemLine) {
  auto line = TrimRight(TrimLeft(oemLine));
  bool quiet = !line.empty() && line.front() == '@';
  if (quiet) line = TrimLeft(line.substr(1));
  if (line.empty() || line.front() == ':') return;  // labels
  if (echo_ && !quiet) out_ << "\n" << Prompt() << ToUtf8(line) << "\n";

  auto word = CommandWord(line);
  // The separator stays in `rest`, because Echo must tell "ECHO.ON" from "ECHO ON".
  auto rest = line.substr(word.size());
  auto argument = TrimLeft(rest);
  // "C:" splits into the word "C" and the rest ":"; with more text after the colon it is no drive
  // change.
  if (word.size() == 1 && rest.size() >= 1 && rest.front() == ':' && TrimLeft(rest.substr(1)).empty()) {
    ChangeDrive(line);
  } else if (Is(word, "REM")) {
  } else if (Is(word, "ECHO")) {
    Echo(rest);
  } else if (Is(word, "CD") || Is(word, "CHDIR")) {
    ChangeDirectory(argument);
  } else if (Is(word, "CLS")) {
    out_ << "\x1b[H\x1b[2J";
  } else if (Is(word, "VER")) {
    out_ << "\n" << kVersionLine << "\n\n";
  } else if (Is(word, "PAUSE")) {
    out_ << "Weiter mit beliebiger Taste . . ." << std::flush;
    host_.waitForKey();
    out_ << "\n";
  } else if (Is(word, "CALL")) {
    Call(argument);
  } else {
    out_ << "Befehl oder Dateiname nicht gefunden\n";
  }
  out_.flush();
}

void BatchRunner::Echo(std::string_view rest) {
  // One dot is dropped and the rest printed as it is: "ECHO." gives an empty line, and "ECHO.ON"
  // prints "ON" without switching.
  if (!rest.empty() && rest.front() == '.') {
    out_ << ToUtf8(rest.substr(1)) << "\n";
    return;
  }
  auto argument = TrimLeft(rest);
  if (Is(argument, "OFF")) {
    echo_ = false;
  } else if (Is(argument, "ON")) {
    echo_ = true;
  } else if (argument.empty()) {
    out_ << (echo_ ? "ECHO ist eingeschaltet\n" : "ECHO ist ausgeschaltet\n");
  } else {
    out_ << ToUtf8(argument) << "\n";
  }
}

void BatchRunner::ChangeDirectory(std::string_view argument) {
  auto path = ToAnsi(argument);
  bool driveOnly = path.size() == 2 && path[1] == ':';
  if (path.empty() || driveOnly) {
    // "C:" gives 3 here, while DriveExists and CurrentDrive count from 0, so 2 is what gets
    // tested.
    int drive = driveOnly ? text::AnsiUpper(path[0]) - 'A' + 1 : 0;
    if (drive < 0 || drive > 26 || !dos::DriveExists(drive == 0 ? dos::CurrentDrive() : drive - 1)) {
      out_ << "Ungültiges Laufwerk angegeben\n";
      return;
    }
    out_ << text::AnsiToUtf8(CurrentDirectory(drive)) << "\n";
    return;
  }
  // CD changes the directory of a drive, never which drive is current.
  int current = dos::CurrentDrive();
  if (dos::ChangeDirectory(path) != dos::kOk) out_ << "Ungültiges Verzeichnis\n";
  static_cast<void>(dos::SetCurrentDrive(current));  // the drive that was current exists
}

// Relies on dos::ChangeDirectory making the named drive current, the very effect that
// ChangeDirectory above undoes. Only the letter and colon are passed on.
void BatchRunner::ChangeDrive(std::string_view line) {
  if (dos::ChangeDirectory(ToAnsi(line.substr(0, 2))) != dos::kOk)
    out_ << "Ungültiges Laufwerk angegeben\n";
}

// Running what the batch file says is the point of CALL: the command line goes to the
// host shell, in the host folder of the current directory.
void BatchRunner::Call(std::string_view argument) {
  if (argument.empty()) return;
  auto folder = dos::HostPath(CurrentDirectory(0));
  // Text still in the buffer must go out first, or the command's own output could appear before
  // it.
  out_.flush();
  host_.run(ToUtf8(argument), folder ? folder->string() : std::string("."));
}

}  // namespace tandor::batch
