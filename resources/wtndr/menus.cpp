#include "resources/wtndr/menus.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"
#include "platform/user/keys.h"
#include "platform/user/menus/accelerators.h"
#include "platform/user/menus/menu.h"

namespace wtndr {
namespace {

using namespace tandor::user;
using namespace tandor::text::literals;

std::vector<MenuItem> GenericBar() {
  return {
      Popup("&Datei", {
          Item(108, "&Informationen über Datei..."),
          Item(103, "&Editieren einer Datei \t F4"),
          Item(110, "E&xterner Editor \t STRG+F4"),
          Item(1005, "&Kopieren von Datei(en)... \t F5 "),
          Item(1003, "&Verschieben von Datei(en) \t F3"),
          Item(1006, "&Umbennenen einer Datei... \t F6"),
          Item(107, "&Attribut einer Datei verändern..."),
          Item(111, "Suc&hen von Datei(en) \t ALT+F7"),
          Separator(),
          Item(1008, "&Normallöschen von Datei(en) (DOS)\t F8"),
          Item(112, "Löschen mit Datei-Shredder....\t STRG+F8"),
          Separator(),
          Item(1021, "&Markieren von Datei(en) \t (grau) +"),
          Item(1022, "&Demarkieren von Datei(en) \t (grau) -"),
          Separator(),
          Item(1014, "Aus&führen einer Datei \t <CR>"),
          Item(1015, "Ausführen einer Datei mit &Parametern... \t ALT+<CR>"),
          Item(104, "D&os-Befehl direkt.... \t ALT+S"),
          Item(106, "&Windows-Befehl direkt.... \t ALT+W"),
          Item(105, "&Command.Com aufrufen \t ALT+C"),
          Separator(),
          Item(101, "Tando&r 4 WIN beenden \t F9"),
          Item(102, "Windows-Sitzung insgesamt &beenden \t ALT+F12"),
          Item(109, "Windows erneut &starten"),
      }),
      Popup("&Verzeichnis", {
          Item(1007, "&Anlegen eines Verzeichnisses \t F7"),
          Item(1005, "&Kopieren von Verzeichnis(sen) \t F5"),
          Item(1003, "&Verschieben von Verzeichnis(sen) \t F3"),
          Item(1006, "&Umbenennen eines Verzeichnisses.... \t F6"),
          Separator(),
          Item(1008, "&Löschen von Verzeichnis(sen) \t F8"),
          Separator(),
          Item(1021, "&Markieren von Verzeichnis(sen) \t(grau) +"),
          Item(1022, "&Demarkieren von Verzeichnis(sen) \t(grau) -"),
      }),
      Popup("Disk/&Platte", {
          Item(304, "Disketten-/ Platten&informationen"),
          Separator(),
          Popup("Aktuelles &Laufwerk wechseln", {
              Item(1001, "&Linker Bereich \t F1"),
              Item(1002, "&Rechter Bereich \t F2"),
          }),
          Item(303, "Disketten- &Plattenlabel ändern..."),
      }),
      Popup("&Optionen", {
          Item(401, "&Bestätigen.... "),
          Separator(),
          Item(402, "&Maustasten vertauschen...."),
          Item(403, "&Sortierung der Datei(en)...."),
          Separator(),
          Popup("A&nwendungen bearbeiten", {
              Item(406, "&installieren...."),
              Item(407, "&destallieren...."),
          }),
          Separator(),
          Item(410, "Extensionen ver&knüpfen...."),
          Item(405, "Tandor 4 &WIN als Shell...."),
          Item(408, "E&xternen Editor installieren...."),
          Item(409, "Schrift&farben..."),
          Separator(),
          Popup("Win-&Anwendungen", {
              Item(551, "&Programm-Manager starten"),
              Item(552, "&Systemdateien editieren"),
              Item(554, "S&ystemsteuerung"),
              Item(555, "&Task-Manager aufrufen"),
          }),
      }),
      Item(553, "&Menü..."),
      Popup("\b&Hilfe ", {
          Item(501, "Hilfe zur &Hilfe...."),
          Item(502, "Hilfe &Index....\t STRG+F1"),
          Item(503, "Hilfe zum &Menü...."),
          Separator(),
          Item(602, "über den Tandor 4 &Windows...."),
      }),
  };
}

// The shell's menu writes its shortcuts without the blank after the tab.
void CloseShortcutGaps(std::vector<MenuItem>& items) {
  for (MenuItem& item : items) {
    CloseShortcutGaps(item.items);
    if (const auto tab = item.text.find("\t "); tab != std::string::npos) item.text.erase(tab + 1, 1);
  }
}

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
  Retext(file, 1005, "&Kopieren von Datei(en) \tF5 ");
  Retext(file, 1006, "&Umbennenen einer Datei....\tF6");
  Retext(file, 107, "&Attribut einer Datei verändern"_ansi);
  Retext(file, 1015, "Ausführen einer Datei mit &Parametern \tALT+<CR>"_ansi);
  Retext(bar[5].items, 602, "über den Tandor 4 &WIN...."_ansi);

  std::vector<MenuItem>& disk = bar[2].items;
  disk.insert(disk.end() - 1, Separator());

  std::vector<MenuItem>& options = bar[3].items;
  MenuItem windowsApplications = options.back();
  options.pop_back();
  options.pop_back();  // the separator before it
  bar.insert(bar.begin() + 4, windowsApplications);
  return bar;
}

}  // namespace

void RegisterWtndrMenus() {
  RegisterMenu("generic", GenericBar());
  RegisterMenu("isshell", IsShellBar());
  RegisterAccelerators("hauptmenue", {
      {key::Function(1), 1001},
      {Alt(key::Function(1)), 1001},
      {key::Function(2), 1002},
      {Alt(key::Function(2)), 1002},
      {key::Function(3), 903},           // the move button's handler
      {key::Function(4), 103},
      {Ctrl(key::Function(4)), 110},
      {key::Function(5), 1005},
      {key::Function(6), 1006},
      {key::Function(7), 1007},
      {Alt(key::Function(7)), 111},
      {key::Function(8), 1008},
      {Ctrl(key::Function(8)), 112},
      {key::Function(9), 101},
      {Alt(key::Function(12)), 102},
      {Ctrl(key::Function(1)), 502},
      {key::kAdd, 1021},
      {key::kSubtract, 1022},
      {key::kEnter, 1014},
      {Alt(key::kEnter), 1015},
      {Alt(key::Letter('S')), 104},
      {Alt(key::Letter('W')), 106},
      {Alt(key::Letter('C')), 105},
      {key::kDown, 1011},
      {key::kUp, 1012},
      {key::kTab, 1013},
      {Shift(key::kTab), 1013},
      {key::kPageDown, 1016},
      {key::kPageUp, 1017},
      {key::kHome, 1018},
      {key::kEnd, 1019},
      {key::kSpace, 1020},
      {key::kInsert, 1020},
  });
}

}  // namespace wtndr
