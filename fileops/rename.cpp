/*
 * Renames the entry under the active panel's cursor through a dialog. RenameCommand clears the
 * changed flag and runs the box; Ok sets the flag when DOS has done the rename, and the flag then
 * decides what RefreshPanels does. The box writes the flag through Program() while the command
 * reads it from its own argument, so both must be the same object.
 */
#include "fileops/rename.h"

#include <cstdint>
#include <string>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/shell/help.h"
#include "platform/text/text.h"
#include "resources/wtndr/dialogs_objects.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace mb = tandor::user::mb;

// Renames `directory` + `oldName` to `directory` + `newName`; the protection comes off for
// the rename, and `attributes` go back on the object under whichever name it has then.
// False when DOS refused the rename.
bool RenameKeepingAttributes(const std::string& directory, const std::string& oldName, const std::string& newName,
                             std::uint8_t attributes) {
  const std::string from = directory + oldName;
  const std::string to = directory + newName;
  // Read-only, hidden and system objects get their new name too.
  static_cast<void>(dos::SetAttributes(from, 0));  // the rename tells
  const bool renamed = dos::Rename(from, to) == dos::kOk;
  static_cast<void>(dos::SetAttributes(renamed ? to : from, attributes));
  return renamed;
}

// UMBENENNENBOX: the new name for the entry under the cursor.
class RenameBox : public framework::Dialog {
 public:
  explicit RenameBox(framework::Window* owner)
      : Dialog(owner, "UMBENENNENBOX"),
        label_(this, rename_control::kLabel),
        name_(this, rename_control::kName) {
    Commands(this, {{kHelpButton, &RenameBox::Help}});
  }

 protected:
  void SetupWindow() override {
    PanelState& panel = ActivePanel();
    // The count comes first because an empty panel has no entry to look at. Ok relies on this
    // check and reads the entry without testing again.
    if (panel.count == 0 || EntryUnderCursor(panel).name == "..") {
      framework::BeepedBox(this,
                           "Die Auswahl ist kein Eintrag, dessen Namen Sie verändern können!\r"
                           "Wählen Sie einen Datei- oder Verzeichnisnamen."_ansi,
                           "Fehler bei der Auswahl", mb::kIconStop);
      return EndDialog(2);
    }
    const PanelEntry& entry = EntryUnderCursor(panel);
    label_.SetText(IsDirectory(entry) ? "Verzeichnisname:" : "Dateiname:");
    name_.SetText(entry.name);
  }

  void Ok() override {
    PanelState& panel = ActivePanel();
    const PanelEntry& entry = EntryUnderCursor(panel);
    // What was typed beyond the limit is dropped before the comparison, so the cut name is the one
    // DOS gets.
    const std::string typed = name_.Text().substr(0, kTypedNameLimit);
    // An unchanged name closes the box without touching the disk. The comparison heeds case:
    // "readme.txt" typed over "README.TXT" still goes to DOS.
    if (typed != entry.name) {
      if (RenameKeepingAttributes(panel.path, entry.name, typed, static_cast<std::uint8_t>(entry.attributes)))
        Program().filesChanged = true;
      else
        framework::BeepedBox(this,
                             "Ich konnte die Umbenennung nicht ausführen.\r"
                             "Lesen Sie den Pfad neu ein und versuchen Sie es erneut."_ansi,
                             "Fehler in der Durchführung"_ansi, mb::kIconStop);
    }
    // Reached after a refused rename too: the box closes and the flag stays false.
    EndDialog(1);
  }

 private:
  void Help() { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, "Umbenennen Dialog"); }

  framework::Static label_;
  framework::Edit name_;
};

}  // namespace

void RenameCommand(ProgramState& state) {
  // Cleared first, or a change left over from an earlier command would count as a rename here.
  state.filesChanged = false;
  RenameBox(framework::Window::FromHandle(state.mainWindow)).Execute();
  RefreshPanels(state.filesChanged);
  SyncScrollBar();
}

}  // namespace wtndr
