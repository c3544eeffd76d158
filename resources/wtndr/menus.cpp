/*
 * Builds two menu bars and a table of shortcut keys and registers them by name. The plain bar is
 * written out in full; the shell's bar is a changed copy of it, so an edit to the first reaches
 * both. Items and keys meet only in the command ids: the shortcut in an item's text is mere
 * lettering, and the key itself works through the table.
 */
#include "resources/wtndr/menus.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"
#include "platform/user/keys.h"
#include "platform/user/menus/accelerators.h"
#include "platform/user/menus/menu.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;

// IsShellBar relies on the order here: 0 is Datei, 2 Disk/Platte, 3 Optionen, 4 the plain item
// Menü and 5 Hilfe. It also counts on the label command ending Disk/Platte, and on a separator and
// the Windows applications ending Optionen.
std::vector<MenuItem> GenericBar() {
  // In the texts & marks the mnemonic and the tab parts the name from the shortcut. Copying,
  // moving, renaming, deleting and marking stand in both Datei and Verzeichnis under the same ids,
  // so the id does not tell which popup was used.
  return {
      Popup("&Datei", {
          Item(kFileInfoCommand, "&Informationen über Datei..."),
          Item(kEditCommand, "&Editieren einer Datei \t F4"),
          Item(kExternalEditorCommand, "E&xterner Editor \t STRG+F4"),
          Item(kCopyCommand, "&Kopieren von Datei(en)... \t F5 "),
          Item(kMoveCommand, "&Verschieben von Datei(en) \t F3"),
          Item(kRenameCommand, "&Umbennenen einer Datei... \t F6"),
          Item(kAttributesCommand, "&Attribut einer Datei verändern..."),
          Item(kSearchCommand, "Suc&hen von Datei(en) \t ALT+F7"),
          Separator(),
          Item(kDeleteCommand, "&Normallöschen von Datei(en) (DOS)\t F8"),
          Item(kShredderCommand, "Löschen mit Datei-Shredder....\t STRG+F8"),
          Separator(),
          Item(kMarkCommand, "&Markieren von Datei(en) \t (grau) +"),
          Item(kUnmarkCommand, "&Demarkieren von Datei(en) \t (grau) -"),
          Separator(),
          Item(kExecuteCommand, "Aus&führen einer Datei \t <CR>"),
          Item(kParameterLineCommand, "Ausführen einer Datei mit &Parametern... \t ALT+<CR>"),
          Item(kDosCommand, "D&os-Befehl direkt.... \t ALT+S"),
          Item(kWindowsCommand, "&Windows-Befehl direkt.... \t ALT+W"),
          Item(kCommandInterpreterCommand, "&Command.Com aufrufen \t ALT+C"),
          Separator(),
          Item(kQuitCommand, "Tando&r 4 WIN beenden \t F9"),
          Item(kEndWindowsCommand, "Windows-Sitzung insgesamt &beenden \t ALT+F12"),
          Item(kRestartWindowsCommand, "Windows erneut &starten"),
      }),
      Popup("&Verzeichnis", {
          Item(kMakeDirectoryCommand, "&Anlegen eines Verzeichnisses \t F7"),
          Item(kCopyCommand, "&Kopieren von Verzeichnis(sen) \t F5"),
          Item(kMoveCommand, "&Verschieben von Verzeichnis(sen) \t F3"),
          Item(kRenameCommand, "&Umbenennen eines Verzeichnisses.... \t F6"),
          Separator(),
          Item(kDeleteCommand, "&Löschen von Verzeichnis(sen) \t F8"),
          Separator(),
          Item(kMarkCommand, "&Markieren von Verzeichnis(sen) \t(grau) +"),
          Item(kUnmarkCommand, "&Demarkieren von Verzeichnis(sen) \t(grau) -"),
      }),
      Popup("Disk/&Platte", {
          Item(kDiskInformationCommand, "Disketten-/ Platten&informationen"),
          Separator(),
          Popup("Aktuelles &Laufwerk wechseln", {
              Item(kLeftDriveCommand, "&Linker Bereich \t F1"),
              Item(kRightDriveCommand, "&Rechter Bereich \t F2"),
          }),
          Item(kVolumeLabelCommand, "Disketten- &Plattenlabel ändern..."),
      }),
      Popup("&Optionen", {
          Item(kConfirmationsCommand, "&Bestätigen.... "),
          Separator(),
          Item(kMouseButtonsCommand, "&Maustasten vertauschen...."),
          Item(kSortOrderCommand, "&Sortierung der Datei(en)...."),
          Separator(),
          Popup("A&nwendungen bearbeiten", {
              Item(kAddToUserMenuCommand, "&installieren...."),
              Item(kRemoveFromUserMenuCommand, "&destallieren...."),
          }),
          Separator(),
          Item(kAssociationsCommand, "Extensionen ver&knüpfen...."),
          Item(kShellCommand, "Tandor 4 &WIN als Shell...."),
          Item(kInstallEditorCommand, "E&xternen Editor installieren...."),
          Item(kTextColourCommand, "Schrift&farben..."),
          Separator(),
          Popup("Win-&Anwendungen", {
              Item(kProgramManagerCommand, "&Programm-Manager starten"),
              Item(kSystemEditorCommand, "&Systemdateien editieren"),
              Item(kControlPanelCommand, "S&ystemsteuerung"),
              Item(kTaskManagerCommand, "&Task-Manager aufrufen"),
          }),
      }),
      Item(kUserMenuCommand, "&Menü..."),
      Popup("\b&Hilfe ", {
          Item(kHelpOnHelpCommand, "Hilfe zur &Hilfe...."),
          Item(kHelpIndexCommand, "Hilfe &Index....\t STRG+F1"),
          Item(kHelpOnMenusCommand, "Hilfe zum &Menü...."),
          Separator(),
          Item(kAboutCommand, "über den Tandor 4 &Windows...."),
      }),
  };
}

// The shell's menu writes its shortcuts without the blank after the tab.
void CloseShortcutGaps(std::vector<MenuItem>& items) {
  for (MenuItem& item : items) {
    // Goes down into nested popups; an item without entries of its own ends the recursion.
    CloseShortcutGaps(item.items);
    // Drops one blank per text, the one right after the tab: "Datei \t F4" becomes "Datei \tF4",
    // and the blank before the tab stays. A text such as "\t(grau) +" is left alone.
    if (const auto tab = item.text.find("\t "); tab != std::string::npos) item.text.erase(tab + 1, 1);
  }
}

// Replaces the text of those entries of one popup that carry the id. It does not look into nested
// popups, and an id that is not there changes nothing, without any sign of it.
void Retext(std::vector<MenuItem>& popup, int id, std::string_view ansi) {
  for (MenuItem& item : popup)
    if (!item.IsPopup() && !item.IsSeparator() && item.id == id) item.text = std::string(ansi);
}

// The menu when the program is the Windows shell: the same commands, the Windows
// applications on the bar itself, a separator before the label command, a few texts.
std::vector<MenuItem> IsShellBar() {
  std::vector<MenuItem> bar = GenericBar();
  CloseShortcutGaps(bar);
  std::vector<MenuItem>& file = bar[0].items;
  // These texts replace the whole entry, so they bring their own shortcut, already without the
  // gap. Verzeichnis keeps its own wording for the same commands.
  Retext(file, kCopyCommand, "&Kopieren von Datei(en) \tF5 ");
  Retext(file, kRenameCommand, "&Umbennenen einer Datei....\tF6");
  Retext(file, kAttributesCommand, "&Attribut einer Datei verändern"_ansi);
  Retext(file, kParameterLineCommand, "Ausführen einer Datei mit &Parametern \tALT+<CR>"_ansi);
  // Hilfe is still at 5 here; the insertion further down moves it to 6.
  Retext(bar[5].items, kAboutCommand, "über den Tandor 4 &WIN...."_ansi);

  std::vector<MenuItem>& disk = bar[2].items;
  // The last entry is the label command, so the separator lands between it and the drive popup.
  disk.insert(disk.end() - 1, Separator());

  std::vector<MenuItem>& options = bar[3].items;
  // Copied before the pops, since back() refers to the very element that pop_back destroys.
  MenuItem windowsApplications = options.back();
  options.pop_back();
  options.pop_back();  // the separator before it
  // Has to come after all use of file, disk and options: inserting into the bar can move its
  // elements and leave those references dangling. Position 4 is right after Optionen, so Menü
  // moves on to 5.
  bar.insert(bar.begin() + 4, windowsApplications);
  return bar;
}

}  // namespace

void RegisterWtndrMenus() {
  RegisterMenu("generic", GenericBar());
  RegisterMenu("isshell", IsShellBar());
  // Some commands have two keys: F1 and Alt+F1, Tab and Shift+Tab, Space and Insert. F3 sends
  // kMoveButton, 901 + 2 = 903, where the menu item sends 1003. A shortcut changed here has to be
  // changed in the item texts too.
  RegisterAccelerators("hauptmenue", {
      {key::Function(1), kLeftDriveCommand},
      {Alt(key::Function(1)), kLeftDriveCommand},
      {key::Function(2), kRightDriveCommand},
      {Alt(key::Function(2)), kRightDriveCommand},
      {key::Function(3), kMoveButton},  // the move button's handler
      {key::Function(4), kEditCommand},
      {Ctrl(key::Function(4)), kExternalEditorCommand},
      {key::Function(5), kCopyCommand},
      {key::Function(6), kRenameCommand},
      {key::Function(7), kMakeDirectoryCommand},
      {Alt(key::Function(7)), kSearchCommand},
      {key::Function(8), kDeleteCommand},
      {Ctrl(key::Function(8)), kShredderCommand},
      {key::Function(9), kQuitCommand},
      {Alt(key::Function(12)), kEndWindowsCommand},
      {Ctrl(key::Function(1)), kHelpIndexCommand},
      {key::kAdd, kMarkCommand},
      {key::kSubtract, kUnmarkCommand},
      {key::kEnter, kExecuteCommand},
      {Alt(key::kEnter), kParameterLineCommand},
      {Alt(key::Letter('S')), kDosCommand},
      {Alt(key::Letter('W')), kWindowsCommand},
      {Alt(key::Letter('C')), kCommandInterpreterCommand},
      {key::kDown, kLineDownCommand},
      {key::kUp, kLineUpCommand},
      {key::kTab, kSwitchPanelCommand},
      {Shift(key::kTab), kSwitchPanelCommand},
      {key::kPageDown, kPageDownCommand},
      {key::kPageUp, kPageUpCommand},
      {key::kHome, kFirstEntryCommand},
      {key::kEnd, kLastEntryCommand},
      {key::kSpace, kToggleMarkCommand},
      {key::kInsert, kToggleMarkCommand},
  });
}

}  // namespace wtndr
