// The menus "generic" and "isshell", the accelerator table "hauptmenue" and the intro boxes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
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
using namespace tandor::text::literals;

class Menus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::RegisterResourcesOnce(); }
};

std::vector<std::string> Texts(const std::vector<MenuItem>& items) {
  std::vector<std::string> texts;
  for (const MenuItem& item : items) texts.push_back(item.IsSeparator() ? "-" : item.text);
  return texts;
}

// A popup's items as ids, separators as 0 and nested popups as -1.
std::vector<int> Ids(const std::vector<MenuItem>& items) {
  std::vector<int> ids;
  for (const MenuItem& item : items) ids.push_back(item.IsSeparator() ? 0 : item.IsPopup() ? -1 : item.id);
  return ids;
}

std::string TextOf(std::vector<MenuItem>& items, int id) {
  std::string text;
  ForEachCommand(items, id, [&](MenuItem& item) { text = item.text; });
  return text;
}

TEST_F(Menus, GenericHasEveryCommandInItsPlace) {
  std::vector<MenuItem> bar = LoadMenu("generic")->items;
  EXPECT_EQ(Texts(bar), (std::vector<std::string>{"&Datei", "&Verzeichnis", "Disk/&Platte", "&Optionen",
                                                   std::string("&Menü..."_ansi), "\b&Hilfe "}));
  EXPECT_EQ(Ids(bar[0].items), (std::vector<int>{108, 103, 110, 1005, 1003, 1006, 107, 111, 0, 1008, 112, 0,
                                                 1021, 1022, 0, 1014, 1015, 104, 106, 105, 0, 101, 102, 109}));
  EXPECT_EQ(Ids(bar[1].items), (std::vector<int>{1007, 1005, 1003, 1006, 0, 1008, 0, 1021, 1022}));
  EXPECT_EQ(Ids(bar[2].items), (std::vector<int>{304, 0, -1, 303}));
  EXPECT_EQ(Ids(bar[2].items[2].items), (std::vector<int>{1001, 1002}));
  EXPECT_EQ(Ids(bar[3].items), (std::vector<int>{401, 0, 402, 403, 0, -1, 0, 410, 405, 408, 409, 0, -1}));
  EXPECT_EQ(Ids(bar[3].items[5].items), (std::vector<int>{406, 407}));
  EXPECT_EQ(bar[3].items.back().text, "Win-&Anwendungen");
  EXPECT_EQ(Ids(bar[3].items.back().items), (std::vector<int>{551, 552, 554, 555}));
  EXPECT_EQ(bar[4].id, 553);
  EXPECT_EQ(Ids(bar[5].items), (std::vector<int>{501, 502, 503, 0, 602}));
  EXPECT_EQ(TextOf(bar[0].items, 1006), "&Umbennenen einer Datei... \t F6");
  EXPECT_EQ(TextOf(bar[1].items, 1006), "&Umbenennen eines Verzeichnisses.... \t F6");
  EXPECT_EQ(TextOf(bar[0].items, 1008), "&Normallöschen von Datei(en) (DOS)\t F8"_ansi);
  EXPECT_EQ(TextOf(bar[1].items, 1021), "&Markieren von Verzeichnis(sen) \t(grau) +");
  EXPECT_EQ(TextOf(bar[5].items, 602), "über den Tandor 4 &Windows...."_ansi);
}

TEST_F(Menus, IsShellDiffersOnlyWhereTheShellNeedsIt) {
  std::vector<MenuItem> bar = LoadMenu("isshell")->items;
  EXPECT_EQ(Texts(bar), (std::vector<std::string>{"&Datei", "&Verzeichnis", "Disk/&Platte", "&Optionen",
                                                   "Win-&Anwendungen", std::string("&Menü..."_ansi), "\b&Hilfe "}));
  EXPECT_EQ(Ids(bar[2].items), (std::vector<int>{304, 0, -1, 0, 303}));
  EXPECT_EQ(Ids(bar[3].items), (std::vector<int>{401, 0, 402, 403, 0, -1, 0, 410, 405, 408, 409}));
  EXPECT_EQ(Ids(bar[4].items), (std::vector<int>{551, 552, 554, 555}));
  const struct {
    int popup, id;
    std::string_view text;
  } texts[] = {
      {0, 103, "&Editieren einer Datei \tF4"},
      {0, 110, "E&xterner Editor \tSTRG+F4"},
      {0, 1005, "&Kopieren von Datei(en) \tF5 "},
      {0, 1006, "&Umbennenen einer Datei....\tF6"},
      {0, 1014, "Aus&führen einer Datei \t<CR>"_ansi},
      {0, 1015, "Ausführen einer Datei mit &Parametern \tALT+<CR>"_ansi},
      {0, 107, "&Attribut einer Datei verändern"_ansi},
      {1, 1005, "&Kopieren von Verzeichnis(sen) \tF5"},
      {1, 1021, "&Markieren von Verzeichnis(sen) \t(grau) +"},
      {6, 502, "Hilfe &Index....\tSTRG+F1"},
      {6, 602, "über den Tandor 4 &WIN...."_ansi},
  };
  for (const auto& t : texts) EXPECT_EQ(TextOf(bar[t.popup].items, t.id), t.text) << t.id;
}

TEST_F(Menus, AcceleratorsCarryTheMainCommands) {
  const AcceleratorTable* table = FindAccelerators("hauptmenue");
  ASSERT_NE(table, nullptr);
  auto command = [&](KeyChord chord) {
    for (const Accelerator& a : *table)
      if (a.chord == chord) return a.command;
    return 0;
  };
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
  EXPECT_EQ(table->size(), std::size(keys));
}

TEST_F(Menus, IntroBoxesAreComplete) {
  EXPECT_TRUE(ValidateDialogTemplates(WtndrDialogs(), {"intro640", "intro800"}).empty());
}

}  // namespace
}  // namespace wtndr
