/*
 * Shows the four changeable attributes of the file under the cursor as tick boxes and writes them
 * back on OK. AttributesCommand sets filesChanged, runs the modal dialog and hands the flag to
 * RefreshPanels; the dialog's Cancel clears it in between. A directory gets a message instead of
 * the dialog.
 */
#include "fileops/attributes.h"

#include <array>
#include <cstdint>
#include <string>

#include "boxes/dos_error.h"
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


// ATTRIBUTEBOX: the four attributes of one file, written on OK.
class AttributesBox : public framework::Dialog {
 public:
  // The path is copied, but the entry is held by reference: it must stay alive and unmoved until
  // Execute returns. AttributesCommand therefore refreshes the panels only afterwards.
  AttributesBox(framework::Window* owner, std::string path, const PanelEntry& entry)
      : Dialog(owner, "ATTRIBUTEBOX"),
        name_(this, attributes_control::kName),
        hidden_(this, attributes_control::kHidden),
        readOnly_(this, attributes_control::kReadOnly),
        system_(this, attributes_control::kSystem),
        archive_(this, attributes_control::kArchive),
        path_(std::move(path)),
        entry_(entry) {
    Commands(this, {{kNoButton, &AttributesBox::Cancel}, {kHelpButton, &AttributesBox::Help}});
  }

 protected:
  void SetupWindow() override {
    name_.SetText(entry_.name);
    for (const Bit& bit : Bits()) bit.box.SetCheck((entry_.attributes & bit.value) ? 1 : 0);
  }

  // The new value is built from zero, so it holds just the ticked bits of the four. Hidden (0x02)
  // and archive (0x20) ticked give 0x22. The dialog closes after a failed write too, once the
  // error has been shown.
  void Ok() override {
    std::uint8_t attributes = 0;
    for (const Bit& bit : Bits())
      if (bit.box.GetCheck() != 0) attributes |= bit.value;  // any state but 0 is a tick
    // Told, not swallowed: a refused change must not look done.
    ShowDosError(dos::SetAttributes(path_ + entry_.name, attributes), "Fehler in der Durchführung"_ansi);
    EndDialog(1);
  }

  // AttributesCommand reads the flag from its own state parameter, so this takes effect there only
  // if that is the object Program() returns.
  void Cancel() override {
    Program().filesChanged = false;
    EndDialog(2);
  }

 private:
  struct Bit {
    framework::CheckBox& box;
    std::uint8_t value;
  };
  // Pairs each box with its bit for both SetupWindow and Ok, so reading and writing cannot
  // disagree. The boxes are references, which lets a const Bit still set a tick.
  std::array<Bit, 4> Bits() {
    return {{{hidden_, dos::kHidden}, {readOnly_, dos::kReadOnly}, {system_, dos::kSystem}, {archive_, dos::kArchive}}};
  }
  void Help() { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, "Dateiattribute"); }

  framework::Static name_;
  framework::CheckBox hidden_, readOnly_, system_, archive_;
  std::string path_;
  const PanelEntry& entry_;
};

}  // namespace

void AttributesCommand(ProgramState& state) {
  // Set before the dialog, since Cancel is what takes it back. An empty panel or a refused
  // directory leaves it set.
  state.filesChanged = true;
  PanelState& panel = state.ActivePanel();
  if (panel.count > 0) {
    const PanelEntry& entry = EntryUnderCursor(panel);
    if (IsDirectory(entry)) {
      framework::BeepedBox(
          state.mainWindow,
          "Dieses ist ein Verzeichnis- eintrag.\rBei Verzeichnissen können Sie die Attribute nicht verändern."_ansi,
          "falscher Fehler", mb::kIconExclamation);
    } else {
          AttributesBox(framework::Window::FromHandle(state.mainWindow), panel.path, entry).Execute();
    }
  }
  RefreshPanels(state.filesChanged);
  SyncScrollBar();
}

}  // namespace wtndr
