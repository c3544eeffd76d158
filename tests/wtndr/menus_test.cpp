// The menus "generic" and "isshell", the accelerator table "hauptmenue" and the intro boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/text.h"
#include "platform/user/keys.h"
#include "platform/user/menus/accelerators.h"
#include "platform/user/menus/menu.h"
#include "platform/user/dialogs/dialog_template.h"
#include "resources/wtndr/dialogs.h"
#include "tests/wtndr/test_resources.h"

namespace wtndr {
namespace {

using namespace tandor::user;

// The tests here only look up resources by name and read them, so registering them once for the
// whole suite is enough and no test has to put anything back.
class Menus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::RegisterResourcesOnce(); }
};

// A menu as lines, one item a line, indented by its depth: "ID TEXT" for a command,
// "> TEXT" for a popup, "-" for a separator; the texts in UTF-8 so that a difference reads.
void Outline(const std::vector<MenuItem>& items, const std::string& indent, std::vector<std::string>& lines) {
  // Walks the tree depth first and adds to one shared list, so the lines come out in the order in
  // which the menu shows its items. Each level adds two blanks: "> Disk/&Platte" stands at the
  // margin, "> Aktuelles &Laufwerk wechseln" inside it after two blanks, and its command 1001
  // after four.
  for (const MenuItem& item : items) {
    // Asked first, so that a separator leaves only its dash, whatever id or text its record holds.
    if (item.IsSeparator()) {
      lines.push_back(indent + "-");
    } else if (item.IsPopup()) {
      // A popup's line leaves out the id, since choosing a popup opens it and sends no command. It
      // is added before the recursion, so that the heading stands above its own items.
      lines.push_back(indent + "> " + tandor::text::AnsiToUtf8(item.text));
      Outline(item.items, indent + "  ", lines);
    } else {
      // The text is taken whole, with the ampersand of the mnemonic, the tab before the key name
      // and blanks at the end, so a change in any of these shows up as a difference.
      lines.push_back(indent + std::to_string(item.id) + " " + tandor::text::AnsiToUtf8(item.text));
    }
  }
}

// The name must be that of a registered menu, because the result is dereferenced at once. The
// returned lines are copies and do not depend on the menu afterwards.
std::vector<std::string> Outline(const char* menu) {
  std::vector<std::string> lines;
  Outline(LoadMenu(menu)->items, "", lines);
  return lines;
}

// Both menus in full, every text byte for byte as the program shows it.
TEST_F(Menus, EveryItemHasItsTextAndPlace) {
  // The two menus are written out separately because they differ in more than the applications
  // popup. "generic" has a blank after the tab in most places where "isshell" has none, some texts
  // end in dots in only one of them, "isshell" has a separator before 303, and 1006 and 602 are
  // worded differently. A change to one menu therefore must not be copied blindly to the other.
  // Ids are not unique within a menu either: 1005, 1003, 1006, 1008, 1021 and 1022 appear under
  // both files and directories, so an item is identified by its place and not by its id alone.
  const struct {
    const char* menu;
    std::vector<std::string> outline;
  } menus[] = {
      {"generic",
       {
           "> &Datei",
           "  108 &Informationen über Datei...",
           "  103 &Editieren einer Datei \t F4",
           "  110 E&xterner Editor \t STRG+F4",
           "  1005 &Kopieren von Datei(en)... \t F5 ",
           "  1003 &Verschieben von Datei(en) \t F3",
           "  1006 &Umbennenen einer Datei... \t F6",
           "  107 &Attribut einer Datei verändern...",
           "  111 Suc&hen von Datei(en) \t ALT+F7",
           "  -",
           "  1008 &Normallöschen von Datei(en) (DOS)\t F8",
           "  112 Löschen mit Datei-Shredder....\t STRG+F8",
           "  -",
           "  1021 &Markieren von Datei(en) \t (grau) +",
           "  1022 &Demarkieren von Datei(en) \t (grau) -",
           "  -",
           "  1014 Aus&führen einer Datei \t <CR>",
           "  1015 Ausführen einer Datei mit &Parametern... \t ALT+<CR>",
           "  104 D&os-Befehl direkt.... \t ALT+S",
           "  106 &Windows-Befehl direkt.... \t ALT+W",
           "  105 &Command.Com aufrufen \t ALT+C",
           "  -",
           "  101 Tando&r 4 WIN beenden \t F9",
           "  102 Windows-Sitzung insgesamt &beenden \t ALT+F12",
           "  109 Windows erneut &starten",
           "> &Verzeichnis",
           "  1007 &Anlegen eines Verzeichnisses \t F7",
           "  1005 &Kopieren von Verzeichnis(sen) \t F5",
           "  1003 &Verschieben von Verzeichnis(sen) \t F3",
           "  1006 &Umbenennen eines Verzeichnisses.... \t F6",
           "  -",
           "  1008 &Löschen von Verzeichnis(sen) \t F8",
           "  -",
           "  1021 &Markieren von Verzeichnis(sen) \t(grau) +",
           "  1022 &Demarkieren von Verzeichnis(sen) \t(grau) -",
           "> Disk/&Platte",
           "  304 Disketten-/ Platten&informationen",
           "  -",
           "  > Aktuelles &Laufwerk wechseln",
           "    1001 &Linker Bereich \t F1",
           "    1002 &Rechter Bereich \t F2",
           "  303 Disketten- &Plattenlabel ändern...",
           "> &Optionen",
           "  401 &Bestätigen.... ",
           "  -",
           "  402 &Maustasten vertauschen....",
           "  403 &Sortierung der Datei(en)....",
           "  -",
           "  > A&nwendungen bearbeiten",
           "    406 &installieren....",
           "    407 &destallieren....",
           "  -",
           "  410 Extensionen ver&knüpfen....",
           "  405 Tandor 4 &WIN als Shell....",
           "  408 E&xternen Editor installieren....",
           "  409 Schrift&farben...",
           "  -",
           "  > Win-&Anwendungen",
           "    551 &Programm-Manager starten",
           "    552 &Systemdateien editieren",
           "    554 S&ystemsteuerung",
           "    555 &Task-Manager aufrufen",
           "553 &Menü...",
           "> \b&Hilfe ",
           "  501 Hilfe zur &Hilfe....",
           "  502 Hilfe &Index....\t STRG+F1",
           "  503 Hilfe zum &Menü....",
           "  -",
           "  602 über den Tandor 4 &Windows....",
       }},
      {"isshell",
       {
           "> &Datei",
           "  108 &Informationen über Datei...",
           "  103 &Editieren einer Datei \tF4",
           "  110 E&xterner Editor \tSTRG+F4",
           "  1005 &Kopieren von Datei(en) \tF5 ",
           "  1003 &Verschieben von Datei(en) \tF3",
           "  1006 &Umbennenen einer Datei....\tF6",
           "  107 &Attribut einer Datei verändern",
           "  111 Suc&hen von Datei(en) \tALT+F7",
           "  -",
           "  1008 &Normallöschen von Datei(en) (DOS)\tF8",
           "  112 Löschen mit Datei-Shredder....\tSTRG+F8",
           "  -",
           "  1021 &Markieren von Datei(en) \t(grau) +",
           "  1022 &Demarkieren von Datei(en) \t(grau) -",
           "  -",
           "  1014 Aus&führen einer Datei \t<CR>",
           "  1015 Ausführen einer Datei mit &Parametern \tALT+<CR>",
           "  104 D&os-Befehl direkt.... \tALT+S",
           "  106 &Windows-Befehl direkt.... \tALT+W",
           "  105 &Command.Com aufrufen \tALT+C",
           "  -",
           "  101 Tando&r 4 WIN beenden \tF9",
           "  102 Windows-Sitzung insgesamt &beenden \tALT+F12",
           "  109 Windows erneut &starten",
           "> &Verzeichnis",
           "  1007 &Anlegen eines Verzeichnisses \tF7",
           "  1005 &Kopieren von Verzeichnis(sen) \tF5",
           "  1003 &Verschieben von Verzeichnis(sen) \tF3",
           "  1006 &Umbenennen eines Verzeichnisses.... \tF6",
           "  -",
           "  1008 &Löschen von Verzeichnis(sen) \tF8",
           "  -",
           "  1021 &Markieren von Verzeichnis(sen) \t(grau) +",
           "  1022 &Demarkieren von Verzeichnis(sen) \t(grau) -",
           "> Disk/&Platte",
           "  304 Disketten-/ Platten&informationen",
           "  -",
           "  > Aktuelles &Laufwerk wechseln",
           "    1001 &Linker Bereich \tF1",
           "    1002 &Rechter Bereich \tF2",
           "  -",
           "  303 Disketten- &Plattenlabel ändern...",
           "> &Optionen",
           "  401 &Bestätigen.... ",
           "  -",
           "  402 &Maustasten vertauschen....",
           "  403 &Sortierung der Datei(en)....",
           "  -",
           "  > A&nwendungen bearbeiten",
           "    406 &installieren....",
           "    407 &destallieren....",
           "  -",
           "  410 Extensionen ver&knüpfen....",
           "  405 Tandor 4 &WIN als Shell....",
           "  408 E&xternen Editor installieren....",
           "  409 Schrift&farben...",
           "> Win-&Anwendungen",
           "  551 &Programm-Manager starten",
           "  552 &Systemdateien editieren",
           "  554 S&ystemsteuerung",
           "  555 &Task-Manager aufrufen",
           "553 &Menü...",
           "> \b&Hilfe ",
           "  501 Hilfe zur &Hilfe....",
           "  502 Hilfe &Index....\tSTRG+F1",
           "  503 Hilfe zum &Menü....",
           "  -",
           "  602 über den Tandor 4 &WIN....",
       }},
  };
  // The lists are compared whole, so an item that is missing, added or moved fails just as a
  // changed text does; the menu's name in the message tells which of the two it was.
  for (const auto& m : menus) EXPECT_EQ(Outline(m.menu), m.outline) << m.menu;
}

TEST_F(Menus, AcceleratorsCarryTheMainCommands) {
  const AcceleratorTable* table = FindAccelerators("hauptmenue");
  // Stops the test here if the table is not found, since the lambda below dereferences the
  // pointer.
  ASSERT_NE(table, nullptr);
  // Searches the table from the front and returns the command of the first entry with this chord.
  // 0 means that the chord is not in the table; no expected command is 0, so a missing key fails
  // the comparison.
  auto command = [&](KeyChord chord) {
    for (const Accelerator& a : *table)
      if (a.chord == chord) return a.command;
    return 0;
  };
  // 33 chords for 29 commands: 1001, 1002, 1013 and 1020 can each be reached by two keys. The
  // moving and marking keys, 1011 to 1013 and 1016 to 1020, have no menu item, so this table is
  // their only check here. F3 sends 903, while the menu items that show F3 carry 1003, so an id
  // cannot be taken over from the menu text.
  const struct {
    KeyChord chord;
    int command;
  } keys[] = {
      {key::Function(1), 1001}, {Alt(key::Function(1)), 1001}, {key::Function(2), 1002},
      {Alt(key::Function(2)), 1002}, {key::Function(3), 903}, {key::Function(4), 103},
      {Ctrl(key::Function(4)), 110}, {key::Function(5), 1005}, {key::Function(6), 1006},
      {key::Function(7), 1007}, {Alt(key::Function(7)), 111}, {key::Function(8), 1008},
      {Ctrl(key::Function(8)), 112}, {key::Function(9), 101}, {Alt(key::Function(12)), 102},
      {Ctrl(key::Function(1)), 502}, {key::kAdd, 1021}, {key::kSubtract, 1022},
      {key::kEnter, 1014}, {Alt(key::kEnter), 1015}, {Alt(key::Letter('S')), 104},
      {Alt(key::Letter('W')), 106}, {Alt(key::Letter('C')), 105}, {key::kDown, 1011},
      {key::kUp, 1012}, {key::kTab, 1013}, {Shift(key::kTab), 1013}, {key::kPageDown, 1016},
      {key::kPageUp, 1017}, {key::kHome, 1018}, {key::kEnd, 1019}, {key::kSpace, 1020},
      {key::kInsert, 1020},
  };
  for (const auto& k : keys) EXPECT_EQ(command(k.chord), k.command) << k.command;
  // The loop finds each listed chord, and the chords are all different; with equal sizes the table
  // can hold neither a further key nor a second entry for one of these.
  EXPECT_EQ(table->size(), std::size(keys));
}

TEST_F(Menus, IntroBoxesAreComplete) {
  // The check returns what it finds, so an empty result is the pass. Both boxes are named here,
  // and a renamed one has to be changed in this list too.
  EXPECT_TRUE(ValidateDialogTemplates(WtndrDialogs(), {"intro640", "intro800"}).empty());
}

}  // namespace
}  // namespace wtndr
