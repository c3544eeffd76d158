/*
 * Registers one menu and one accelerator table under fixed names, for the window tests and the
 * small test program alike. The tests rely on the ids, the item order and the mnemonics.
 */
#include "tests/menus/test_menus.h"

#include "platform/user/keys.h"
#include "platform/user/menus/accelerators.h"
#include "platform/user/menus/menu.h"

namespace menutest {

using namespace tandor::user;

void RegisterTestMenus() {
  // The fixture calls this before each test, and registering a name twice throws.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterMenu("testmenu", {
      Popup("&Datei", {
          Item(1, "&Öffnen\tF3"),
          Item(2, "&Kopieren\tF5"),
          Separator(),
          Popup("&Weitere", {
              Item(10, "&Eins"),
              Item(11, "&Zwei"),
          }),
          Item(3, "&Grau", {.grayed = true}),
          Item(4, "&Beenden\tALT+F4"),
      }),
      Popup("&Ansicht", {
          Item(20, "&Liste"),
          Item(21, "&Baum", {.checked = true}),
      }),
      Item(30, "&Menü..."),
      Popup("\b&Hilfe ", {
          Item(40, "&Index\tSTRG+F1"),
      }),
  });
  // Ids 5 to 7 have no menu item and can be reached by key only.
  RegisterAccelerators("testtasten", {
      {key::Function(3), 1},
      {key::Function(5), 2},
      {Ctrl(key::Function(1)), 40},
      {Shift(key::Function(5)), 5},
      {Alt(key::Function(7)), 6},
      {Ctrl(Shift(key::Letter('X'))), 7},
  });
}

}  // namespace menutest
