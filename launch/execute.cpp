#include "launch/execute.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/build_variant.h"
#include "core/messages.h"
#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/directory_reading.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/profile/profile.h"
#include "platform/shell/help.h"
#include "platform/shell/program_start.h"
#include "platform/shell/sound.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs_launch.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace shell = tandor::shell;
namespace user = tandor::user;

constexpr int kShowNormal = 1;
constexpr int kExclamationBeep = 0x30;
constexpr std::string_view kNoAssociation = "lalalilalala";
constexpr int kAssociationBuffer = 255;
constexpr std::size_t kMaxParameterLine = 249;
constexpr std::size_t kMaxDirectCommand = 79;
constexpr int kTextOk = 1;

Side ActiveSide() { return Program().leftActive ? Side::Left : Side::Right; }

std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// Results of a start are not looked at: a failed start shows nothing.
void Start(std::string_view commandLine) { shell::StartProgram(commandLine, kShowNormal); }

void OpenHelp(std::string_view keyword) { shell::Help("wtndr.hlp", shell::kHelpKey, keyword); }

// What keeps a command from running; the panel stays as it was.
void ShowExecutionFailure(std::string_view text, int dosError) {
  user::MessageBeep(kExclamationBeep);
  user::MessageBox(Program().mainWindow, Concat({text, "\r\rDOS-Fehler ", std::to_string(dosError), "."}),
                   "Fehler bei Ausführung"_ansi, user::mb::kIconExclamation);
}

// The drive of the active panel becomes the current one, keeping its own directory.
bool MakePanelDriveCurrent() {
  const std::string drive = ActivePanel().path.substr(0, 1) + ":";
  const int error = dos::ChangeDirectory(drive);
  if (error == dos::kOk) return true;
  ShowExecutionFailure(Concat({"Das Laufwerk ", drive, " läßt sich nicht ansprechen."_ansi}), error);
  return false;
}

// The dialogs are owned by the main window.
framework::Window* DialogOwner() {
  return framework::Window::FromHandle(Program().mainWindow);
}

// The parent is left when the drive's current directory has vanished: then C:\.
void EnterParentDirectory() {
  const int error = dos::ChangeDirectory("..");
  if (error == dos::kOk) return;
  ShowWarning("Fehler bei Ausführung, des TAB-Befehls.\r\rIm Multi-Tasking-Betrieb ist es möglich, daß ein "
              "Verzeichnis nicht mehr existiert. Daher wird in das Standard-Verzeichnis verzweigt."_ansi,
              error);
  if (const int fallback = dos::ChangeDirectory("C:\\"); fallback != dos::kOk) StopWithDosError(fallback);
}

bool EnterSubdirectory(const std::string& path) {
  const int error = dos::ChangeDirectory(path);
  if (error == dos::kOk) return true;
  ShowExecutionFailure(Concat({"In das Verzeichnis ", path, " kann ich nicht wechseln."}), error);
  return false;
}

void ShowEnteredDirectory() {
  const Side side = ActiveSide();
  ReadPanelFromCurrentDirectory(0, side);
  ClearPanelRows(side);
  DrawPanel(side, true);
  ActivePanel().barRow = 1;
  InvertBar(side);
}

void EnterDirectory(const std::string& name) {
  if (name == "..") EnterParentDirectory();
  else if (!EnterSubdirectory(ActivePanel().path + name)) return;
  ShowEnteredDirectory();
}

void PlayWave(const std::string& fullPath) {
  if (multimediaBuild) {
    shell::PlaySound(fullPath, shell::kSoundAsync);
    return;
  }
  ShowWarning("Sie können mit dieser Version die *.WAV Dateien nicht abspielen.\r\rInstallieren Sie die "
              "Multi-Media-Version des Windows-Tandor!"_ansi,
              0);
}

void OpenFile(const std::string& name) {
  const std::string fullPath = ActivePanel().path + name;
  const std::string key = ExtensionKey(name);
  if (key == ".EXE" || key == ".PIF" || key == ".BAT" || key == ".COM") {
    user::SetCursor("sand");
    Start(fullPath);
  } else if (key == ".HLP") {
    Start("WINHELP " + fullPath);
  } else if (key == ".WAV") {
    PlayWave(fullPath);
  } else {
    RunByAssociation(key, fullPath);
  }
}

// PARABOX: the directory 232 and the line 233, which starts unchanged.
class ParameterDialog : public framework::Dialog {
 public:
  ParameterDialog()
      : Dialog(DialogOwner(), "PARABOX"),
        directory_(this, parameter_control::kDirectory),
        line_(this, parameter_control::kLine) {
    Commands(this, {{kHelpButton, &ParameterDialog::Help}});
  }
  const std::string& Line() const { return commandLine_; }

 protected:
  void SetupWindow() override {
    const PanelState& panel = ActivePanel();
    directory_.SetText(panel.path);
    line_.SetText(panel.count > 0 ? EntryUnderCursor(ActivePanel()).name : "");
  }
  void Ok() override {
    commandLine_ = line_.Text().substr(0, kMaxParameterLine);
    EndDialog(kTextOk);
  }

 private:
  void Help() { OpenHelp("Ausführen mit Parametern"_ansi); }

  framework::Static directory_;
  framework::Edit line_;
  std::string commandLine_;
};

// DOSDIREKTBOX and WINDIREKTBOX: the current directory 303 and the command 103, which must
// not be empty.
class DirectCommandDialog : public framework::Dialog {
 public:
  DirectCommandDialog(const char* resource, const char* helpKeyword)
      : Dialog(DialogOwner(), resource), directory_(this, direct_control::kDirectory),
        command_(this, direct_control::kCommand), helpKeyword_(helpKeyword) {
    Commands(this, {{kHelpButton, &DirectCommandDialog::Help}});
  }
  const std::string& Command() const { return commandText_; }

 protected:
  void SetupWindow() override {
    std::string current;
    static_cast<void>(dos::GetCurrentDirectory(0, current));  // the current drive's cannot fail
    directory_.SetText(current);
  }
  void Ok() override {
    commandText_ = command_.Text().substr(0, kMaxDirectCommand);
    if (commandText_.empty()) {
      framework::BeepedBox(this, "Welchen Befehl soll ich ausführen?? \r\rEin wenig deutlicher bitte !"_ansi,
                           "Häh ?"_ansi, user::mb::kIconExclamation);
      return;
    }
    EndDialog(kTextOk);
  }

 private:
  void Help() { OpenHelp(helpKeyword_); }

  framework::Static directory_;
  framework::Edit command_;
  const char* helpKeyword_;
  std::string commandText_;
};

// The command typed, or nothing when the dialog was left otherwise.
std::optional<std::string> AskDirectCommand(const char* resource, const char* helpKeyword) {
  DirectCommandDialog dialog(resource, helpKeyword);
  if (dialog.Execute() != kTextOk) return std::nullopt;
  return dialog.Command();
}

// The batch file is the program's own: a link of its name goes first, so that nothing is
// written through it onto another file.
bool RemoveBatchFileLink() {
  if (!dos::IsLink(kDosBatchFile)) return true;
  if (const int error = dos::Erase(kDosBatchFile); error != dos::kOk) {
    ShowExecutionFailure(
        Concat({"Die Datei ", kDosBatchFile, " ist ein Verweis auf eine andere Datei und läßt sich nicht entfernen."_ansi}),
        error);
    return false;
  }
  user::MessageBeep(kExclamationBeep);
  user::MessageBox(Program().mainWindow,
                   Concat({"Die Datei ", kDosBatchFile,
                           " war ein Verweis auf eine andere Datei.\r\rDer Verweis ist entfernt, die Datei, auf die er "
                           "zeigte, bleibt unverändert."_ansi}),
                   "DOS-direkt", user::mb::kIconExclamation);
  return true;
}

void RunThroughBatchFile(const std::string& command) {
  if (!RemoveBatchFileLink()) return;
  std::string directory;
  static_cast<void>(dos::GetCurrentDirectory(0, directory));  // the current drive's cannot fail
  if (const int error = dos::WriteTextFile(kDosBatchFile, DosBatchLines(directory, command)); error != dos::kOk) {
    ShowExecutionFailure(Concat({"Die Datei ", kDosBatchFile, " läßt sich nicht schreiben."_ansi}), error);
    return;
  }
  Start("C:\\B-DUMMY.BAT");
}

}  // namespace

std::string ExtensionKey(std::string_view name) {
  return std::string(name.size() < 4 ? name : name.substr(name.size() - 4));
}

std::string AssociationCommand(std::string_view value, std::string_view fullPath) {
  const std::size_t caret = value.find('^');
  const std::string_view program =
      caret == std::string_view::npos || caret == 0 ? std::string_view{} : value.substr(0, caret - 1);
  return Concat({program, " ", fullPath});
}

std::vector<std::string> DosBatchLines(std::string_view directory, std::string_view command) {
  std::vector<std::string> lines;
  if (directory.size() > 3) lines.push_back(Concat({"@cd ", directory}));
  lines.push_back(Concat({directory.substr(0, 1), ":"}));
  lines.insert(lines.end(), {"@cls", "@ver", Concat({"@CALL ", command}), "@echo off", "echo.",
                             "echo -- Zum Quaxo-Tandor", "pause"});
  return lines;
}

void ExecuteEntry() {
  if (!MakePanelDriveCurrent()) return;
  const PanelEntry& entry = EntryUnderCursor(ActivePanel());
  const std::string name = entry.name;  // the records are reused by the next read
  if (IsDirectory(entry)) EnterDirectory(name);
  else OpenFile(name);
}

void RunByAssociation(std::string_view extensionKey, std::string_view fullPath) {
  user::SetCursor("sand");
  const std::string_view lookupKey = extensionKey.substr(std::min<std::size_t>(1, extensionKey.size()));
  const std::string value =
      tandor::profile::GetWinIni("extensions", lookupKey, kNoAssociation, kAssociationBuffer);
  if (value == kNoAssociation) {
    user::SetCursor("zeiger");
    return;
  }
  Start(AssociationCommand(value, fullPath));
}

void ExecuteCommand(ProgramState& state) {
  if (state.ActivePanel().count == 0) return;
  ExecuteEntry();
  SyncScrollBar();
  user::SetCursor("zeiger");
}

void ParameterLineCommand(ProgramState&) {
  ParameterDialog dialog;
  if (dialog.Execute() == kTextOk) Start(dialog.Line());
}

void DosCommandLine(ProgramState&) {
  if (!MakePanelDriveCurrent()) return;
  if (const std::optional<std::string> command = AskDirectCommand("DOSDIREKTBOX", "DOS direkt"))
    RunThroughBatchFile(*command);
  SyncScrollBar();
}

void WindowsCommandLine(ProgramState&) {
  if (!MakePanelDriveCurrent()) return;
  if (const std::optional<std::string> command = AskDirectCommand("WINDIREKTBOX", "Windows direkt")) Start(*command);
  SyncScrollBar();
}

void StartCommandInterpreter(ProgramState&) { Start("COMMAND.COM"); }

}  // namespace wtndr
