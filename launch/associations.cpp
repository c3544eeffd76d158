/*
 * Links a file's extension to a program through the "extensions" section of WIN.INI.
 * AssociationsCommand opens the dialog for the entry under the bar; its setup turns away
 * directories and refused extensions and shows a link that already exists. Ok and Remove then
 * write or delete the key and close the dialog, while Browse only fills the program field. The
 * free functions convert between the stored value, with its " ^.extension" ending, and the bare
 * program that the field shows.
 */
#include "launch/associations.h"

#include <array>

#include "core/messages.h"
#include "core/panel_state.h"
#include "core/program_state.h"
#include "launch/execute.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/profile/profile.h"
#include "platform/shell/help.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/common_dialogs.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs_associations.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace user = tandor::user;
namespace mb = user::mb;

constexpr std::string_view kSection = "extensions";
// The default of every read, so that a missing key is told from an empty one.
constexpr std::string_view kMissing = "lalalilalala";
// Stands in the program field until a program is entered, so Ok has to treat it like an empty
// field.
constexpr std::string_view kNoProgram = "<KEINE>";
constexpr int kBufferSize = 255;
constexpr std::size_t kMaxProgram = 254;
using association_control::kBrowse;
using association_control::kRemove;

std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// Only a single blank counts as empty; longer runs of blanks go on to the search for the file.
bool NoProgramTyped(std::string_view text) { return text == kNoProgram || text.empty() || text == " "; }

// One existing file: a pattern or a directory would pass the search but start nothing.
bool NamesOneFile(const std::string& text) {
  // Must come before the search, which would accept a pattern as soon as one file matched it.
  if (text.find_first_of("*?") != std::string::npos) return false;
  dos::FindData found;
  return dos::FindFirst(text, 0x3F, found) == dos::kOk && !(found.attr & dos::kDirectory);
}

// Lives for one run of the dialog. The extension field doubles as the store of the key:
// SetupWindow writes it, and Ok and Remove read it back.
class AssociationDialog : public framework::Dialog {
 public:
  explicit AssociationDialog(const PanelEntry& entry)
      : Dialog(framework::Window::FromHandle(Program().mainWindow), "VERKNUEPFENBOX"),
        extension_(this, association_control::kExtension),
        program_(this, association_control::kProgram),
        entry_(entry) {
    Commands(this, {{kBrowse, &AssociationDialog::Browse},
                    {kRemove, &AssociationDialog::Remove},
                    {kHelpButton, &AssociationDialog::Help}});
  }

 protected:
  // Both refusals end the dialog with the cancel answer before anything has been read from
  // WIN.INI.
  void SetupWindow() override {
    if (IsDirectory(entry_)) {
      ShowWarning("Der gewählte Eintrag ist ein Verzeichnis.\r\rSie können nur Dateien mit dieser Funktion mit "
                  "Programmen verknüpfen."_ansi,
                  0);
      return EndDialog(user::answer::kCancel);
    }
    const std::string extension = ExtensionOf(entry_.name);
    if (IsRefusedExtension(extension)) {
      ShowWarning("Für diese Art von Extension können Sie keine Verknüpfung vornehmen.\r\rAusgenommen sind die "
                  "Extensionen:\r\r      - EXE\r      - BAT\r      - COM\r      - WAV\r      - PIF\r"_ansi,
                  0);
      return EndDialog(user::answer::kCancel);
    }
    program_.SetText(kNoProgram);
    // Takes off the dot: ".TXT" gives the key "TXT". At least one character is left, because
    // IsRefusedExtension has turned away anything shorter than two.
    const std::string key = extension.substr(1);
    const std::string value = tandor::profile::GetWinIni(kSection, key, kMissing, kBufferSize);
    if (value != kMissing) {
      ShowWarning(Concat({"Für die Extension "_ansi, key, " existiert bereits die folgende Verknüpfung"_ansi, "\r", "\r",
                          value}),
                  0);
      // The field gets the bare program, since Ok adds the " ^.extension" ending again when it
      // writes the value.
      program_.SetText(AssociatedProgram(value));
    }
    extension_.SetText(key);
  }

  // A failed check returns without EndDialog, so the dialog stays open and the user can correct
  // the entry.
  void Ok() override {
    const std::string program = program_.Text().substr(0, kMaxProgram);
    if (NoProgramTyped(program)) {
      ShowWarning("Sie haben keine Verknüpfung gemacht.\r\rSie müssen eine Verküpfung angeben, wenn Sie die Funktion "
                  "abbrechen möchten, wählen Sie den ABBRUCH Button."_ansi,
                  0);
      return;
    }
    if (!NamesOneFile(program)) {
      ShowWarning("Die verknüpfte Datei existiert im angegebenen/ aktuellen Pfad nicht.\r\rSie müssen eine "
                  "Verküpfung mit gültigem Suchpfad angeben, wenn Sie die Funktion abbrechen möchten, wählen Sie "
                  "den ABBRUCH Button.\r\rz.B.: [C:\\MSDOS\\EDIT.COM]"_ansi,
                  0);
      return;
    }
    const std::string key = extension_.Text();
    tandor::profile::WriteWinIni(kSection, key, AssociationValue(program, key));
    EndDialog(user::answer::kOk);
  }

 private:
  // ChooseProgramFile moves to another directory, hence the saving before and the change back
  // after it. A cancelled choice gives an empty text, which replaces what the field held.
  void Browse() {
    std::string directory;
    static_cast<void>(dos::GetCurrentDirectory(0, directory));  // the current drive's cannot fail
    const std::string chosen = ChooseProgramFile();
    static_cast<void>(dos::ChangeDirectory(directory));  // back where it was, as far as it goes
    program_.SetText(chosen);
  }

  // Any answer but yes leaves both the entry and the dialog as they are; the second button is the
  // default, so a hasty Enter deletes nothing.
  void Remove() {
    const std::string key = extension_.Text();
    if (Program().confirmCommands) {
      const int answer = framework::BeepedBox(
          this, Concat({"Sie sind sicher, daß Sie den Eintrag unter ["_ansi, key, "=] aus der WIN.INI löschen möchten?"_ansi}),
          "Wirklich ?", mb::kYesNo | mb::kIconStop | mb::kSecondDefault);
      if (answer != user::answer::kYes) return;
    }
    // Passing no value removes the key itself, whereas an empty text would leave a key that
    // SetupWindow reports as existing.
    tandor::profile::WriteWinIni(kSection, key, std::nullopt);
    EndDialog(kRemove);
  }

  void Help() { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, "verknüpfen von Extensionen"_ansi); }

  framework::Static extension_;
  framework::Edit program_;
  // A copy, so the dialog does not depend on the panel's own record while it is open.
  PanelEntry entry_;
};

}  // namespace

// The last dot counts and stays in the answer: "A.B.TXT" gives ".TXT", "NAME." gives "." and a
// name without a dot gives an empty text.
std::string ExtensionOf(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

// The comparison is exact, so the extension is expected in capitals, as in the list. A name
// without an extension is refused as well.
bool IsRefusedExtension(std::string_view extension) {
  static constexpr std::array<std::string_view, 5> kOwnExtensions{".EXE", ".BAT", ".PIF", ".COM", ".WAV"};
  // A bare "." (a name ending in a dot) leaves no key either.
  if (extension.size() < 2) return true;
  for (std::string_view own : kOwnExtensions)
    if (extension == own) return true;
  return false;
}

std::string AssociatedProgram(std::string_view value) {
  std::string command = AssociationCommand(value, "");
  command.pop_back();  // the blank before the (empty) path
  return command;
}

// "C:\MSDOS\EDIT.COM" and "TXT" give "C:\MSDOS\EDIT.COM ^.TXT"; the key is passed without its dot.
std::string AssociationValue(std::string_view program, std::string_view key) { return Concat({program, " ^.", key}); }

// Leaves the current directory changed, so a caller that needs the old one must save and restore
// it, as Browse does. A cancelled choice answers an empty text.
std::string ChooseProgramFile() {
  static_cast<void>(dos::ChangeDirectory("C:\\"));  // only where the choice starts
  user::OpenFileRequest request{user::GetActiveWindow(), "Programme", "*.pif;*.bat;*.com;*.exe", "", true, ""};
  if (!user::GetOpenFileName(request)) return "";
  return request.file.size() <= 4 ? "<KEIN>" : request.file;
}

// The dialog's answer is not needed here: WIN.INI has already been written by the time it closes.
void AssociationsCommand(ProgramState& state) {
  PanelState& panel = state.ActivePanel();
  // An empty root has no entry under the bar, so nothing to associate.
  if (panel.count == 0) return;
  AssociationDialog dialog(EntryUnderCursor(panel));
  dialog.Execute();
}

}  // namespace wtndr
