/*
 * Decides whether the program or the Windows session may end, and starts the programs that belong
 * to running as the Windows shell. Closing the window goes through MayCloseProgram, the end of a
 * session through MayEndSession; both ask the same question unless confirmations are off. Requests
 * to end or restart Windows save the session first. LeaveShell sets endAgreedByUser around its
 * request, so that MayEndSession agrees without asking again. The load and run entries of WIN.INI
 * are split into command lines and started one by one, after a question if the configuration wants
 * it.
 */
#include "frame/session_control.h"

#include <optional>

#include "core/configuration.h"
#include "core/messages.h"
#include "core/program_state.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/profile/profile.h"
#include "platform/shell/help.h"
#include "platform/shell/program_start.h"
#include "platform/shell/queries.h"
#include "platform/shell/session.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/dialog.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs_session.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace framework = tandor::framework;
namespace shell = tandor::shell;
namespace user = tandor::user;

constexpr int kQuestionBeep = 32;
constexpr std::string_view kCaptionLeaving = "Ende des Tandor 4 WIN";
constexpr std::string_view kBatchFile = "c:\\b-dummy.bat";

// missing is what comes back when there is no entry: LeaveShell passes PROGMAN.EXE, so no entry
// counts as the Program Manager, while ShellDialog passes a marker it can recognise.
std::string SystemIniShell(std::string_view missing) {
  return tandor::profile::GetString("SYSTEM.INI", "boot", "shell", missing);
}

int AskStop(const ProgramState& state, std::string_view text, std::string_view caption) {
  return framework::BeepedBox(state.mainWindow, text, caption,
                              user::mb::kYesNo | user::mb::kIconStop | user::mb::kSecondDefault);
}

bool ConfirmLeaving(const ProgramState& state) {
  return !state.confirmCommands ||
         AskStop(state, "\rSie sind sich sicher, daß Sie den Tandor 4 WIN verlassen möchten?"_ansi, kCaptionLeaving) ==
             user::answer::kYes;
}

void EraseBatchFile() { static_cast<void>(tandor::dos::Erase(kBatchFile)); }  // usually not there

// The answer comes only when another program refused; otherwise the session's end ends
// this program inside the request.
void RequestSessionEnd(const ProgramState& state, unsigned code) {
  // Has to come first, because a request that succeeds does not return here.
  SaveSession(state);
  shell::EndSession(code);
}

void StartLauncher() {
  const TextSetting launcher = Read(keys::launcher);
  if (launcher.missing) {
    ShowIniError();
    return;
  }
  shell::StartProgram(launcher.value, user::kShowNormal);
}

// The shell steps of closing: when SYSTEM.INI names this very program, Windows ends with
// it or the launcher takes over.
void LeaveShell(ProgramState& state) {
  // The comparison is exact, upper and lower case included, so both entries must be written alike.
  if (SystemIniShell("PROGMAN.EXE") != Read(keys::mainProgramForShellExit).value) return;
  const int answer = framework::BeepedBox(
      state.mainWindow, "Sie haben den Tandor 4 WIN als SHELL installiert!  Möchten Sie WINDOWS und Tandor beenden?"_ansi,
      kCaptionLeaving, user::mb::kYesNo | user::mb::kIconExclamation | user::mb::kSecondDefault);
  // No does not keep the program open: the launcher is started in its place and MayCloseProgram
  // still returns true.
  if (answer != user::answer::kYes) {
    StartLauncher();
    return;
  }
  EraseBatchFile();
  state.endAgreedByUser = true;
  RequestSessionEnd(state, shell::kEndSession);
  // Reached only when the session goes on; left set, the flag would let a later end of session
  // pass unasked.
  state.endAgreedByUser = false;
}

void EndOrRestart(const ProgramState& state, unsigned code, std::string_view question, std::string_view caption) {
  if (state.confirmCommands) {
    if (AskStop(state, question, caption) != user::answer::kYes) return;
    EraseBatchFile();
  }
  RequestSessionEnd(state, code);
}

class ShellDialog : public framework::Dialog {
 public:
  explicit ShellDialog(const ProgramState& state)
      : Dialog(framework::Window::FromHandle(state.mainWindow), "VELLOSHELLBOX"),
        asShell_(this, shell_control::kAsShell),
        programManager_(this, shell_control::kProgramManager) {
    Commands(this, {{kHelpButton, &ShellDialog::Help}});
  }

 protected:
  void SetupWindow() override {
    // Compared in capitals below, so progman.exe matches too; any other entry, even a full path to
    // that program, checks the button for this program as shell.
    const std::string current = SystemIniShell("NIX");
    if (current == "NIX") {
      ShowWarning("Der Eintrag ist nicht in der SYSTEM.INI identifizierbar.", 0);
      // Ends the dialog during set-up, before the user can choose, so that OK does not write to a
      // SYSTEM.INI whose entry was not found.
      EndDialog(user::answer::kCancel);
      return;
    }
    (tandor::text::AnsiUpper(current) == "PROGMAN.EXE" ? programManager_ : asShell_).SetCheck(2);
  }

  // A SYSTEM.INI that cannot be written gets no hint that something will change.
  void Ok() override {
    const std::string shellProgram = asShell_.GetCheck() != 0 ? shell::ModuleFileName() : "progman.exe";
    if (!tandor::profile::WriteString("SYSTEM.INI", "boot", "shell", shellProgram)) {
      ShowWarning("Die SYSTEM.INI kann nicht geschrieben werden.", 0);
      EndDialog(user::answer::kCancel);
      return;
    }
    framework::BeepedBox(Handle(),
                         "Die Änderungen werden erst nach einem Neustart von Windows wirksam.\rWählen Sie\r"
                         "DATEI | ERNEUT STARTEN"_ansi,
                         "wichtiger Hinweis", user::mb::kOk | user::mb::kIconExclamation);
    EndDialog(user::answer::kOk);
  }

 private:
  void Help() { shell::Help("wtndr.hlp", shell::kHelpKey, "Shell"); }

  framework::RadioButton asShell_;
  framework::RadioButton programManager_;
};

// bdlg, read when a list first needs it; a missing key is repaired for the next start.
std::string ReadBootConfirmation() {
  const TextSetting setting = Read(keys::bootConfirmation);
  if (setting.missing) {
    ShowIniError();
    RepairBootConfirmation();
  }
  return setting.value;
}

bool AskToRun(std::string_view word, std::string_view list) {
  user::MessageBeep(kQuestionBeep);
  const std::string text =
      "Soll folgener " + std::string(word) +
      std::string("-Auftrag aus der WIN.INI ausgeführt werden oder nicht?\r\r"_ansi) + std::string(list);
  return framework::MessageBox(user::GetActiveWindow(), text, "Windows-TANDOR bootet...",
                               user::mb::kYesNo | user::mb::kIconQuestion) == user::answer::kYes;
}

// confirmation is shared by both lists: the first list that is not empty fills it, so the setting
// is read, and a missing key reported, at most once per start.
void RunStartupList(std::string_view key, std::string_view word, int show, std::optional<std::string>& confirmation) {
  const std::string list = tandor::profile::GetWinIni("WINDOWS", key, "", 255);
  // Stands before the setting is read, so that empty lists cause neither a question nor an error
  // box.
  if (list.empty()) return;
  if (!confirmation) confirmation = ReadBootConfirmation();
  // Only the exact value ja leads to a question, one for the whole list; with any other value the
  // list runs unasked.
  if (*confirmation == "ja" && !AskToRun(word, list)) return;
  for (const std::string& line : StartupCommandLines(list)) shell::StartProgram(line, show);
}

}  // namespace

bool MayCloseProgram(ProgramState& state) {
  if (!ConfirmLeaving(state)) return false;
  if (state.shellMode) LeaveShell(state);
  return true;
}

bool MayEndSession(const ProgramState& state) { return state.endAgreedByUser || ConfirmLeaving(state); }

void EndWindowsCommand(ProgramState& state) {
  EndOrRestart(state, shell::kEndSession,
               "Sie wollen wirklich den Tandor 4 WIN, Windows und alle noch laufenden Anwendungen beenden?",
               "Windows beenden");
}

void RestartWindowsCommand(ProgramState& state) {
  EndOrRestart(state, shell::kRestartSession,
               "Sie möchten Windows erneut starten.\rDazu möchten Sie alle laufenden Anwendungen schließen?"_ansi,
               "Windows erneut starten");
}

void ShellDialogCommand(ProgramState& state) {
  ShellDialog(state).Execute();
}

void StartProgramManager(ProgramState&) { shell::StartProgram("PROGMAN.EXE", user::kShowMaximized); }
void StartSystemEditor(ProgramState&) { shell::StartProgram("SYSEDIT.EXE", user::kShowNormal); }
void StartTaskManager(ProgramState&) { shell::StartProgram("TASKMAN.EXE", user::kShowNormal); }
void StartControlPanel(ProgramState&) {
  // The version word holds the minor number in its high byte, so the shift leaves 10 for Windows
  // 3.10.
  shell::StartProgram(ControlPanelProgram(shell::WindowsVersion() >> 8), user::kShowNormal);
}

void RunStartupEntries() {
  std::optional<std::string> confirmation;
  RunStartupList("load", "LOAD", user::kShowMinimize, confirmation);
  RunStartupList("run", "RUN", user::kShowNormal, confirmation);
}

std::vector<std::string> StartupCommandLines(std::string_view list) {
  std::vector<std::string> lines;
  std::string line;
  // The added space ends the last entry: "a.exe b.exe" gives "a.exe " and "b.exe ", each with its
  // space. Two spaces in a row give a line of one space, and so does an empty list.
  for (const char c : std::string(list) + ' ') {
    line += c;
    if (c != ' ') continue;
    lines.push_back(line);
    line.clear();
  }
  return lines;
}

std::string_view ControlPanelProgram(int windowsMinorVersion) {
  // Minor version 10 (Windows 3.10) takes control.EXE, 0 (Windows 3.0) takes SYSTEMST.EXE.
  return windowsMinorVersion > 1 ? "control.EXE" : "SYSTEMST.EXE";
}

}  // namespace wtndr
