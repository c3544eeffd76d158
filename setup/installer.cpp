/*
 * Runs the installation from a single dialog. RunInstaller tests the Windows version, registers
 * the resources and starts the application, whose main window is the dialog. Its Start button
 * normalises the two paths, checks them, and only then opens the progress window, writes the
 * configuration, copies the files and changes Windows. The DOS current directory is shared state
 * that the checks move about, so guards bring it back. A failed check or step leaves the dialog
 * open for another attempt, while success ends the program.
 */
#include "setup/installer.h"

#include <memory>
#include <string>

#include "boxes/dos_error.h"
#include "boxes/progress.h"
#include "core/configuration.h"
#include "platform/dos/dos.h"
#include "platform/framework/application.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/profile/profile.h"
#include "platform/shell/help.h"
#include "platform/shell/program_start.h"
#include "platform/shell/queries.h"
#include "platform/shell/session.h"
#include "platform/shell/usage.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "resources/setup/dialogs.h"
#include "resources/setup/ids.h"
#include "resources/setup/pictures.h"
#include "setup/install_copy.h"
#include "setup/install_rules.h"
#include "setup/program_group.h"

namespace wtsetup {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace shell = tandor::shell;
namespace user = tandor::user;

constexpr int kShowNormal = 1;
constexpr int kStopBeep = 16;
constexpr int kQuestionBeep = 32;
constexpr int kExclamationBeep = 48;
// In bytes, and the same whatever options are chosen. It is a single test before the start;
// CopyInstallFile checks the space again for each file.
constexpr std::int32_t kRequiredSpace = 2000000;
constexpr std::string_view kHelpFile = "wtsetup.hlp";

void ShowNotice(std::string_view text) {
  user::MessageBeep(kExclamationBeep);
  framework::MessageBox(user::GetActiveWindow(), text, "eine Durchsage", user::mb::kIconExclamation);
}

void ShowFatalError() {
  user::MessageBeep(kStopBeep);
  framework::MessageBox(user::GetActiveWindow(),
                        "Fataler Fehler!\rSpeichermedium überprüfen! Erforderlich sind 2MB Speicher!\rQuell- oder "
                        "Ziellaufwerk falsch!\rInstallation abgebrochen!"_ansi,
                        "ERROR", user::mb::kIconStop);
}

// Asks first and ends the Windows session only on Yes; after any other answer the installation
// simply goes on.
void OfferRestart() {
  user::MessageBeep(kQuestionBeep);
  if (framework::MessageBox(user::GetActiveWindow(),
                            "Es ist erforderlich Windows erneut zu starten. Soll Windows jetzt erneut gestartet werden?",
                            "Neustart", user::mb::kYesNo | user::mb::kIconQuestion) == user::answer::kYes)
    shell::EndSession(shell::kRestartSession);
}

std::string CurrentDirectory() {
  std::string directory;
  static_cast<void>(dos::GetCurrentDirectory(0, directory));  // the current drive's cannot fail
  return directory;
}

// The directory that was current when Start was pressed; every check that stops goes
// back to it, so that a second attempt starts from where the first one did.
class CurrentDirectoryGuard {
 public:
  // The directory is noted on construction, so a guard has to be declared before the first change
  // of directory in its scope.
  CurrentDirectoryGuard() : directory_(CurrentDirectory()) {}
  // Runs on every way out of the scope, after success as well. The return value has been worked
  // out by then, so a function may return the result of a directory change directly.
  ~CurrentDirectoryGuard() { static_cast<void>(dos::ChangeDirectory(directory_)); }
  CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
  CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

 private:
  std::string directory_;
};

// A directory exists if it can be entered. The guard then leaves it again, so the test has no
// lasting effect on the current directory.
bool SourceExists(const std::string& source) {
  const CurrentDirectoryGuard back;
  return dos::ChangeDirectory(source) == dos::kOk;
}

// Existing levels are entered; a level that cannot be made shows when the whole target
// cannot be entered.
bool MakeTargetDirectory(const std::string& target) {
  // The levels are bare names, each made inside the one entered before it. The caller must
  // therefore have changed to the root of the target's drive first, as CheckPaths does.
  for (const std::string& level : DirectoryLevels(target)) {
    static_cast<void>(dos::MakeDirectory(level));  // the final change tells
    static_cast<void>(dos::ChangeDirectory(level));
  }
  // Entering the full path decides the result, whichever of the steps above failed because a level
  // was already there. The final backslash is taken off because DOS does not enter a directory
  // written with one.
  return dos::ChangeDirectory(WithoutFinalBackslash(target)) == dos::kOk;
}

// The checks of source and target, each with its notice; false when one stops the
// installation.
bool CheckPaths(const std::string& source, const std::string& target) {
  // The order of the checks matters. Directories are made last, so a target refused for any
  // earlier reason leaves nothing behind on the disk.
  const CurrentDirectoryGuard back;
  if (!SourceExists(source)) {
    ShowNotice("Der Quellpfad existiert nicht.\r\rBitte geben Sie eine andere Quelle an.");
    return false;
  }
  if (IsSameDirectory(source, target)) {
    ShowNotice("Sie können den WTndr-Tandor nicht im gleichen Pfad installieren, geben Sie ein anderes Quelllaufwerk "
               "an!"_ansi);
    return false;
  }
  // The two steps that depend on this change are the space check, which asks for the current
  // drive, and MakeTargetDirectory, which starts from the root.
  if (dos::ChangeDirectory(TargetDriveRoot(target)) != dos::kOk) {
    ShowNotice("Allgemeiner Fehler 1 am Rechner, kann das Setup nicht durchführen."_ansi);
    return false;
  }
  // Drive 0 means the current drive, which the change just above has made the target's.
  if (dos::DiskFree(0) < kRequiredSpace) {
    ShowNotice("Im Zielverzeichnis ist nicht genügend Platz.\rWählen Sie anderes Ziel oder schaffen Sie 2MB freien "
               "Speicherplatz!"_ansi);
    return false;
  }
  if (IsDriveRoot(target)) {
    ShowNotice("In irgendein Unterverzeichnis kopieren, nicht ins ROOT.\r\rIch verweigere!");
    return false;
  }
  if (!MakeTargetDirectory(target)) {
    ShowNotice("Ich kann das Zielverzeichnis nicht anlegen.\r\rWählen Sie anderes Ziel oder prüfen Sie das Ziel!"_ansi);
    return false;
  }
  return true;
}

// Stops at the first file that fails; its message has been shown by CopyInstallFile, and the files
// copied before it stay where they are.
bool CopyAll(const std::vector<InstallFile>& files) {
  for (const InstallFile& file : files)
    if (!CopyInstallFile(file.source, file.target)) return false;
  return true;
}

// Without its configuration the installed program cannot start: the box names the file
// and why, and the installation stops.
bool WriteConfiguration(const std::string& target) {
  wtndr::SetProgressTarget("erstelle wtndr.INI");
  // The result is a DOS error code, which the box below turns into text.
  const int error = wtndr::WriteInitialConfiguration(target);
  if (error == dos::kOk) return true;
  user::MessageBeep(kStopBeep);
  framework::MessageBox(user::GetActiveWindow(),
                        "Die Einstellungsdatei\r" + shell::WindowsDirectory() +
                            "\\wtndr.INI\rkann nicht geschrieben werden:" + wtndr::DosErrorText(error) +
                            "\r\rInstallation abgebrochen!",
                        kInternalErrorCaption, user::mb::kIconStop);
  return false;
}

// The installer's only window, holding two path fields, four option boxes and the whole run behind
// the Start button. The boxes are handled by index: 0 multimedia, 1 Windows files, 2 program
// group, 3 shell. That order is shared by the control ids, the presets and the fields of Options,
// so a change to one must be made in all.
class StartDialog : public framework::Dialog {
 public:
  StartDialog()
      : Dialog(nullptr, "STARTDIALOG"), source_(this, kSourceEdit), target_(this, kTargetEdit) {
    // The ids are counted up from kMultimediaBox, so the four boxes need consecutive ids.
    for (int k = 0; k < 4; ++k) options_[k] = std::make_unique<framework::CheckBox>(this, kMultimediaBox + k);
    Commands(this, {{kStartButton, &StartDialog::Install}, {kHelpButton, &StartDialog::Help}});
  }

 protected:
  void SetupWindow() override {
    const Options presets = PresetOptions(shell::WindowsVersion());
    // Under Windows 3.1 this is true, false, true, false, so the first and third boxes start out
    // checked.
    const bool preset[4] = {presets.multimedia, presets.updateWindows, presets.programGroup, presets.asShell};
    for (int k = 0; k < 4; ++k)
      if (preset[k]) options_[k]->SetCheck(1);
    // Both fields are only proposals; Install reads them again when Start is pressed.
    target_.SetText(shell::WindowsDirectory() + "\\wtndr");
    source_.SetText(CurrentDirectory());
  }
  // Closing the window also tells Windows Help that this program no longer needs its help file; it
  // never refuses to close.
  bool CanClose() override {
    shell::Help(kHelpFile, shell::kHelpQuit, "");
    return true;
  }

 private:
  bool Checked(int k) const { return options_[k]->GetCheck() == 1; }
  // The values are assigned by position, so they must follow the order in which Options declares
  // its fields.
  Options ChosenOptions() const { return {Checked(0), Checked(1), Checked(2), Checked(3)}; }

  void Install() {
    // Both texts are brought into their fixed forms before any use, since the checks and the
    // joining of file names depend on them.
    const std::string source = SourceDirectory(source_.Text().substr(0, 254));
    const std::string target = TargetDirectory(target_.Text());
    // The notice has been shown and no progress window is open yet, so returning is enough and the
    // user can correct the paths.
    if (!CheckPaths(source, target)) return;
    const Options options = ChosenOptions();
    const InstallPlaces places{source, target, shell::WindowsDirectory(), shell::SystemDirectory()};
    wtndr::OpenProgress("Installation des Tandor for Windows");
    if (!WriteConfiguration(target)) return StopInstallation();
    // Evaluation stops at the first failure, so Windows is not changed when a program file could
    // not be copied. The general error box then follows the one for the file itself.
    if (!CopyAll(ProgramFiles(places, options.multimedia)) || !ChangeWindows(places, options)) {
      ShowFatalError();
      return StopInstallation();
    }
    wtndr::CloseProgress();
    ShowNotice("\rDie Installation ist erfolgreich durchgeführt worden."_ansi);
    user::PostQuitMessage(0);
  }

  // Closes the progress window, which every stop after OpenProgress has to do, and keeps the
  // dialog open unless endAfterRun_ is set.
  void StopInstallation() {
    wtndr::CloseProgress();
    if (endAfterRun_) user::PostQuitMessage(0);
  }

  // Returns false only when copying the Windows files fails. A missing Program Manager is recorded
  // in endAfterRun_ instead, and the run continues with the shell option.
  bool ChangeWindows(const InstallPlaces& places, const Options& options) {
    wtndr::SetProgressTarget("modifiziere Windows...");
    wtndr::SetProgressSource(" ");
    wtndr::ProgressStep(0);
    if (options.updateWindows && !CopyAll(WindowsFiles(places))) return false;
    if (options.programGroup) {
      // The Program Manager is started first so that CreateProgramGroup finds a partner for its
      // conversation. The focus is then taken back to this dialog.
      shell::StartProgram("PROGMAN", kShowNormal);
      user::SetFocus(Handle());
      // Without a Program Manager the installer ends after this run; the quit is posted
      // only then, so that the questions and notices still to come can be answered.
      if (!CreateProgramGroup(places.target)) endAfterRun_ = true;
    }
    if (options.asShell) {
      // Windows reads this entry when it starts, so the new shell takes effect only after the
      // restart offered next.
      tandor::profile::WriteString("SYSTEM.INI", "boot", "shell", ShellProgram(places.target));
      OfferRestart();
    }
    return true;
  }

  void Help() { shell::Help(kHelpFile, shell::kHelpContents, ""); }

  framework::Edit source_, target_;
  std::unique_ptr<framework::CheckBox> options_[4];
  bool endAfterRun_ = false;
};

class InstallerApplication : public framework::Application {
 public:
  InstallerApplication() : Application("WTSETUP") {}

 protected:
  // A second copy makes no window; Run then ends it with 1.
  void InitMainWindow() override {
    // The count includes this copy, so 2 means that another one is running. The box has no owner
    // because no window has been made yet.
    if (shell::ModuleUsage() > 1) {
      user::MessageBeep(kStopBeep);
      framework::MessageBox(user::WindowHandle{},
                            "Der WindowsTandor-Installer läuft schon!\rWechseln Sie den Task mit dem Task-Manager, um "
                            "zum WTtndr-Installer zu gelangen."_ansi,
                            "WTndr-Installer", user::mb::kIconStop);
      return;
    }
    SetMainWindow(std::make_unique<StartDialog>());
  }
};

}  // namespace

int RunInstaller() {
  // The major version is in the low byte: Windows 3.1 gives 0x0A03 and so 3, which passes. The
  // test comes before any registration, so a refusal has nothing to undo.
  if ((shell::WindowsVersion() & 0xFF) < 3) {
    ShowNotice("Dies Windows-Version wird nicht mehr unterstützt"_ansi);
    return 2;
  }
  // Pictures and dialogs are registered before the application runs, because StartDialog asks for
  // its template by name.
  RegisterSetupPictures();
  RegisterSetupDialogs();
  // Declared before the application, so it is destroyed after it and stays valid for the whole
  // run.
  wtndr::ProgressState progress;
  wtndr::SetUpProgress(wtndr::ProgressVariant::WithoutSound, progress);
  InstallerApplication application;
  return application.Run();
}

}  // namespace wtsetup
