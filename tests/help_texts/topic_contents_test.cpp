// What the topics of the shipped help files tell: each command's menu path and keys as the
// program's menu and accelerator table have them, each button of each dialog, the links a
// reader follows, and every message of the installer.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/shell/help_file.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/controls.h"
#include "platform/user/dialogs/internal.h"
#include "platform/user/keys.h"
#include "platform/user/menus/accelerators.h"
#include "platform/user/menus/menu.h"
#include "resources/setup/dialogs.h"
#include "resources/wtndr/dialogs.h"
#include "resources/wtndr/dialogs_about.h"
#include "resources/wtndr/dialogs_associations.h"
#include "resources/wtndr/dialogs_copy.h"
#include "resources/wtndr/dialogs_delete.h"
#include "resources/wtndr/dialogs_drives.h"
#include "resources/wtndr/dialogs_editors.h"
#include "resources/wtndr/dialogs_label.h"
#include "resources/wtndr/dialogs_launch.h"
#include "resources/wtndr/dialogs_marking.h"
#include "resources/wtndr/dialogs_move.h"
#include "resources/wtndr/dialogs_objects.h"
#include "resources/wtndr/dialogs_options.h"
#include "resources/wtndr/dialogs_progress.h"
#include "resources/wtndr/dialogs_search.h"
#include "resources/wtndr/dialogs_session.h"
#include "resources/wtndr/dialogs_user_menu.h"
#include "resources/wtndr/menus.h"
#include "setup/install_copy.h"

namespace tandor::shell {
namespace {
namespace fs = std::filesystem;
using user::DialogTemplate;

// Both files are loaded once, at their first use, and shared by the tests as constants. Any name
// other than "WTNDR.HLP" gives the installer's help. A file that fails to load becomes a HelpFile
// without topics, which shows up later as a missing topic in TopicText.
const HelpFile& Help(const char* name) {
  static const HelpFile fileManager = LoadHelpFile(fs::path(TANDOR_DIST) / "WTNDR.HLP").value_or(HelpFile{});
  static const HelpFile installer = LoadHelpFile(fs::path(TANDOR_DIST) / "WTSETUP.HLP").value_or(HelpFile{});
  return std::string_view(name) == "WTNDR.HLP" ? fileManager : installer;
}

// A topic's text as a reader takes it in: its lines run together (ANSI).
std::string TopicText(const HelpFile& help, std::string_view utf8Title) {
  // Titles in this source are UTF-8 while the help file holds ANSI, so the title is converted
  // before the lookup.
  const int topic = help.TopicNamed(text::Utf8ToAnsi(utf8Title));
  EXPECT_GE(topic, 0) << "no topic \"" << utf8Title << '"';
  // The missing topic is already reported; the empty text lets the caller go on, and its searches
  // then fail as well.
  if (topic < 0) return "";
  std::string joined;
  // The blank stands for the line break, so a menu path or key name that wraps onto the next line
  // is still found as one phrase.
  for (const std::string& line : help.topics[topic].lines) joined += line + " ";
  return joined;
}

// A plain byte search: both sides have to be ANSI, or words with umlauts never match. Case counts,
// and an empty search text is found in every topic.
bool Tells(const std::string& topicText, std::string_view ansi) {
  return topicText.find(ansi) != std::string::npos;
}

// ---- Commands: menu paths and keys ----

// The German names of the keys, as the help texts write them.
std::string KeyName(const user::KeyChord& chord) {
  namespace key = user::key;
  std::string name;
  // The modifiers are added in a fixed order, and the help has to write them the same way: Ctrl,
  // Shift and F5 together give "Strg+Umschalt+F5", not "Umschalt+Strg+F5".
  if (chord.modifiers & user::kModCtrl) name += "Strg+";
  if (chord.modifiers & user::kModAlt) name += "Alt+";
  if (chord.modifiers & user::kModShift) name += "Umschalt+";
  const int k = chord.key;
  // Relies on the codes of the function keys following one another: for F3 the difference to kF1
  // is 2, which gives "F3".
  if (k >= key::kF1 && k <= key::kF12) return name + "F" + std::to_string(k - key::kF1 + 1);
  // Relies on a letter's key code being the code of its capital, so the cast gives the letter to
  // show.
  if (k >= key::kA && k <= key::Letter('Z')) return name + static_cast<char>(k);
  switch (k) {
    case key::kAdd: return name + "Grau +";
    case key::kSubtract: return name + "Grau -";
    case key::kEnter: return name + "Eingabetaste";
    case key::kTab: return name + "Tab";
    case key::kSpace: return name + "Leertaste";
    case key::kInsert: return name + "Einfg";
    case key::kUp: return name + "Pfeil nach oben";
    case key::kDown: return name + "Pfeil nach unten";
    case key::kPageUp: return name + "Bild auf";
    case key::kPageDown: return name + "Bild ab";
    case key::kHome: return name + "Pos1";
    case key::kEnd: return name + "Ende";
    // A new accelerator on a key without a name here fails the test until the name is added above.
    default: ADD_FAILURE() << "no German name for key " << k; return name + "?";
  }
}

const user::AcceleratorTable& FileManagerKeys() {
  // The comma expression registers the menus and yields true; as the initialiser of a static it
  // runs once, however often the function is called. It has to come before FindAccelerators, whose
  // result is dereferenced unchecked.
  static const bool registered = (wtndr::RegisterWtndrMenus(), true);
  (void)registered;
  return *user::FindAccelerators("hauptmenue");
}

// Gives one name per accelerator, so a command with two keys has to have both in its topic. A
// command without a key gives an empty list, and nothing is then asked about keys.
std::vector<std::string> KeysOf(int command) {
  std::vector<std::string> names;
  for (const user::Accelerator& accelerator : FileManagerKeys())
    if (accelerator.command == command) names.push_back(KeyName(accelerator.chord));
  return names;
}

// A menu item's name as the help writes it: without its mnemonic, its shortcut and the dots
// that announce a dialog.
std::string ItemName(const std::string& ansi) {
  // Blanks and dots go from the end only, in any mixture: "Kopieren ..." becomes "Kopieren", while
  // a dot inside the name stays.
  std::string shown = user::ParseMenuText(ansi).shown;
  while (!shown.empty() && (shown.back() == ' ' || shown.back() == '.')) shown.pop_back();
  return shown;
}

// "Menü Datei | Kopieren von Datei(en)" for every place of the command in the menu
// "generic"; "Menüleiste | Menü" for an item of the bar itself.
void CollectPaths(const std::vector<user::MenuItem>& items, const std::string& above, int command,
                  std::vector<std::string>& paths) {
  // Walks the menu depth first. `above` is the ANSI path of the popups passed so far and is empty
  // only on the bar itself. Popups are entered but never reported, even if their id equals the
  // command. The finished path is UTF-8, because it is joined to literals of this source.
  for (const user::MenuItem& item : items) {
    const std::string path = above.empty() ? ItemName(item.text) : above + " | " + ItemName(item.text);
    if (item.IsPopup()) CollectPaths(item.items, path, command, paths);
    else if (!item.IsSeparator() && item.id == command)
      paths.push_back(above.empty() ? "Menüleiste | " + text::AnsiToUtf8(path) : "Menü " + text::AnsiToUtf8(path));
  }
}

std::vector<std::string> MenuPathsOf(int command) {
  FileManagerKeys();  // registers the menus too
  std::vector<std::string> paths;
  CollectPaths(user::LoadMenu("generic")->items, "", command, paths);
  // Back to ANSI, so that the paths can be compared with the text of a topic.
  for (std::string& path : paths) path = text::Utf8ToAnsi(path);
  return paths;
}

// Ties a topic to the commands it has to document. For each command the topic must name all keys,
// but only one of the menu paths.
struct CommandTopic {
  const char* topic;
  std::vector<int> commands;  // 903: the move button's handler, which F3 runs
};

// Titles are UTF-8 and have to match the help file's titles exactly. A command is checked against
// its menu path only if it has an entry here, so a new menu command needs one.
const CommandTopic kCommandTopics[] = {
    {"Inhalt", {502}},
    {"Pull-Down Menü", {503}},
    {"Sicherheitsnachfrage", {401}},
    {"Maustasten vertauschen", {402}},
    {"Sortierung der Dateien", {403}},
    {"Tandor als Shell", {405}},
    {"Dateien markieren", {1021}},
    {"Dateien demarkieren", {1022}},
    {"Laufwerk wählen", {1001, 1002}},
    {"Datenträgername ändern", {303}},
    {"Platteninformationen", {304}},
    {"Kopieren", {1005}},
    {"Verschieben", {1003, 903}},
    {"Löschen", {1008}},
    {"Datei-Shredder", {112}},
    {"Umbenennen", {1006}},
    {"Verzeichnis anlegen", {1007}},
    {"Dateiattribute verändern", {107}},
    {"Informationen über eine Datei", {108}},
    {"Dateisuche", {111}},
    {"Ausführen mit Parametern", {1015, 1014}},
    {"DOS direkt", {104}},
    {"Windows direkt", {106}},
    {"Extensionen verknüpfen", {410}},
    {"Anwendungen installieren", {406}},
    {"Anwendungen destallieren", {407}},
    {"Anwendermenü", {553}},
    {"Externen Editor installieren", {408, 110}},
    {"Über den Tandor", {602}},
};

TEST(TopicContentsTest, EveryCommandTopicNamesItsMenuPathAndItsKeys) {
  const HelpFile& help = Help("WTNDR.HLP");
  for (const CommandTopic& entry : kCommandTopics) {
    const std::string text = TopicText(help, entry.topic);
    for (int command : entry.commands) {
      for (const std::string& key : KeysOf(command))
        EXPECT_TRUE(Tells(text, key)) << entry.topic << " does not name the key " << key;
      const auto paths = MenuPathsOf(command);
      // The skip stands after the key check, so the keys of 903 are still demanded of its topic.
      if (command == 903) continue;  // no menu item of its own
      // Stops the whole test, because the message below reads paths[0].
      ASSERT_FALSE(paths.empty()) << "command " << command << " is in no menu";
      // One path is enough: a command that sits in several menus need not have every place written
      // out.
      EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [&](const std::string& path) { return Tells(text, path); }))
          << entry.topic << " names no menu path of command " << command << ", such as \""
          << text::AnsiToUtf8(paths[0]) << '"';
    }
  }
}

TEST(TopicContentsTest, TheKeysTopicNamesEveryKeyOfTheAcceleratorTable) {
  // Complements the test above: here the accelerator table leads, so a key whose command has no
  // entry in kCommandTopics is still demanded.
  const std::string text = TopicText(Help("WTNDR.HLP"), "Tasten und Knöpfe");
  for (const user::Accelerator& accelerator : FileManagerKeys())
    EXPECT_TRUE(Tells(text, KeyName(accelerator.chord))) << KeyName(accelerator.chord);
}

// ---- Dialogs: every button ----

std::vector<DialogTemplate> FileManagerDialogs() {
  std::vector<DialogTemplate> all;
  // The single dialogs are wrapped in a vector so that all elements of the braced list have the
  // same type. A new group of dialogs has to be added here, or its buttons are not checked.
  for (auto part : {wtndr::WtndrDialogs(), wtndr::AboutDialogs(), wtndr::AssociationDialogs(),
                    std::vector{wtndr::CopyDialog()}, wtndr::DeleteDialogs(), wtndr::DriveDialogs(),
                    wtndr::EditorDialogs(), wtndr::LabelDialogs(), wtndr::LaunchDialogs(), wtndr::MarkingDialogs(),
                    std::vector{wtndr::MoveDialog()}, wtndr::ObjectDialogs(), wtndr::OptionDialogs(),
                    std::vector{wtndr::ProgressDialog(false)}, wtndr::SearchDialogs(), wtndr::SessionDialogs(),
                    wtndr::UserMenuDialogs()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The topic that explains each dialog (UTF-8).
const std::map<std::string, const char*> kDialogTopics = {
    {"intro640", "Über den Tandor"},
    {"intro800", "Über den Tandor"},
    {"ABOUT640BOX", "Über den Tandor"},
    {"ABOUT800BOX", "Über den Tandor"},
    {"VERKNUEPFENBOX", "Extensionen verknüpfen"},
    {"KOPIERENBOX", "Kopieren"},
    {"ABORTPRINT", "Kopieren"},
    {"LOESCHEN", "Löschen"},
    {"LAUFWBOX", "Laufwerk wählen"},
    {"PLATTENBOX", "Platteninformationen"},
    {"EXTEDITINSTBOX", "Externen Editor installieren"},
    {"LABELBOX", "Datenträgername ändern"},
    {"FORMATIERBOX", "Disketten formatieren"},
    {"PARABOX", "Ausführen mit Parametern"},
    {"DOSDIREKTBOX", "DOS direkt"},
    {"WINDIREKTBOX", "Windows direkt"},
    {"PLUSBOX", "Dateien markieren"},
    {"MINUSBOX", "Dateien demarkieren"},
    {"VERSCHIEBENBOX", "Verschieben"},
    {"UMBENENNENBOX", "Umbenennen"},
    {"VERZANLEGENBOX", "Verzeichnis anlegen"},
    {"ATTRIBUTEBOX", "Dateiattribute verändern"},
    {"DATEIINFOBOX", "Informationen über eine Datei"},
    {"INFODATEIBOX", "Information zur gefundenen Datei"},
    {"BESTBOX", "Sicherheitsnachfrage"},
    {"MAUSTAUSCHBOX", "Maustasten vertauschen"},
    {"SORTIERBOX", "Sortierung der Dateien"},
    {"SUCHENDATEIENBOX", "Dateisuche"},
    {"GEFUNDENBOX", "Gefundene Dateien"},
    {"VELLOSHELLBOX", "Tandor als Shell"},
    {"ANWINSTBOX", "Anwendungen installieren"},
    {"LOESCHMENUEBOX", "Anwendungen destallieren"},
    {"ANWENDERMENUEBOX", "Anwendermenü"},
};

// What a button shows: the styled word of a standard id, else its own text.
std::string ShownWord(const user::ControlTemplate& button) {
  // kPlain switches the styled word off, so a button with a standard id then shows its own text
  // like any other.
  if (!(button.flags & user::kPlain) && user::internal::look::IsStandardButton(button.id))
    return std::string(user::internal::look::StandardWord(button.id));
  return user::WithoutMnemonic(button.text);
}

void ExpectButtonsExplained(const DialogTemplate& dialog, const std::string& topicText, const char* topic) {
  for (const user::ControlTemplate& control : dialog.controls) {
    if (control.kind != user::ControlKind::PushButton) continue;
    const std::string word = ShownWord(control);
    if (word.empty()) continue;  // a picture button
    // The quotation marks are part of the search, so the word has to appear as a button's name. A
    // button "Ja" is not satisfied by "Jahr" somewhere in the text.
    EXPECT_TRUE(Tells(topicText, '"' + word + '"'))
        << topic << " does not explain the button \"" << text::AnsiToUtf8(word) << "\" of " << dialog.name;
  }
}

TEST(TopicContentsTest, EveryDialogTopicExplainsEachButtonOfItsDialog) {
  const HelpFile& help = Help("WTNDR.HLP");
  for (const DialogTemplate& dialog : FileManagerDialogs()) {
    const auto topic = kDialogTopics.find(dialog.name);
    // A dialog missing from the map is a failure of its own, but the loop goes on, so one run
    // reports all the dialogs that lack a topic.
    if (topic == kDialogTopics.end()) {
      ADD_FAILURE() << "no topic explains the dialog " << dialog.name;
      continue;
    }
    ExpectButtonsExplained(dialog, TopicText(help, topic->second), topic->second);
  }
  // The installer has no map of its own: the buttons of all its dialogs have to be explained in
  // its contents topic.
  for (const DialogTemplate& dialog : wtsetup::SetupDialogs())
    ExpectButtonsExplained(dialog, TopicText(Help("WTSETUP.HLP"), "Inhalt"), "the installer's contents");
}

// ---- Links a reader follows ----

TEST(TopicContentsTest, TopicsLinkWhereTheReaderGoesOn) {
  const struct {
    const char* from;
    const char* to;
  } links[] = {
      {"Dateien markieren", "Dateien demarkieren"},
      {"Dateien demarkieren", "Dateien markieren"},
      {"Dateisuche", "Gefundene Dateien"},
      {"Gefundene Dateien", "Information zur gefundenen Datei"},
      {"Information zur gefundenen Datei", "Gefundene Dateien"},
      {"Anwendermenü", "Anwendungen installieren"},
      {"Anwendermenü", "Anwendungen destallieren"},
      {"Anwendungen installieren", "Anwendermenü"},
      {"Anwendungen destallieren", "Anwendermenü"},
      {"Löschen", "Datei-Shredder"},
  };
  const HelpFile& help = Help("WTNDR.HLP");
  for (const auto& link : links) {
    const std::string target = text::Utf8ToAnsi(link.to);
    // Checked first, so that a link to a topic that does not exist is told apart from a topic that
    // lacks the link.
    ASSERT_GE(help.TopicNamed(target), 0) << link.to;
    const std::string text = TopicText(help, link.from);
    // The double square brackets are the help file's link notation. The title alone, mentioned in
    // running text, does not count as a link.
    EXPECT_TRUE(Tells(text, "[[" + target + "]]")) << link.from << " does not lead to " << link.to;
  }
}

// ---- The installer's messages ----

std::string Read(const fs::path& file) {
  // Binary mode keeps the bytes unchanged; a file that cannot be opened gives an empty string.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The arguments of the call whose "(" is at `open`, split at their top-level commas.
std::vector<std::string_view> Arguments(std::string_view source, std::size_t open) {
  std::vector<std::string_view> arguments;
  int depth = 0;
  std::size_t start = open + 1;
  // Starts on the opening bracket itself, which raises depth to 1. From `f(a, g(b, c))` come "a"
  // and " g(b, c)": the inner comma is met at depth 2 and does not split. Blanks around an
  // argument stay.
  for (std::size_t i = open; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '"') {
      // Jumps to the closing quote, so commas and brackets inside a string do not count. An
      // escaped character is passed over, so \" does not end the string.
      for (++i; i < source.size() && source[i] != '"'; ++i)
        if (source[i] == '\\') ++i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      // The closing bracket ends the last argument, so an empty list "()" gives one empty
      // argument. If the source ends before this bracket, only the arguments already closed by a
      // comma are returned.
      arguments.push_back(source.substr(start, i - start));
      break;
    } else if (c == ',' && depth == 1) {
      arguments.push_back(source.substr(start, i - start));
      start = i + 1;
    }
  }
  return arguments;
}

// The first string literal of an expression with its escapes taken; none for a variable.
std::optional<std::string> FirstLiteral(std::string_view expression) {
  const auto open = expression.find('"');
  // Lets the caller pass over declarations and calls that hand on a variable, where there is no
  // text to compare.
  if (open == std::string_view::npos) return std::nullopt;
  std::string literal;
  for (std::size_t i = open + 1; i < expression.size() && expression[i] != '"'; ++i) {
    if (expression[i] != '\\') {
      literal += expression[i];
    } else if (++i < expression.size()) {
      // Only \r and \n become control characters; after any other backslash the character itself
      // is taken, so \" gives a plain quote. The \r matters most, since FirstLine splits there.
      literal += expression[i] == 'r' ? '\r' : expression[i] == 'n' ? '\n' : expression[i];
    }
  }
  return literal;
}

// A message's first line: where a reader recognises it (UTF-8).
std::string FirstLine(const std::string& message) {
  // Lines are split at \r, and lines of blanks only are passed over: "  \rFehler\rText" gives
  // "Fehler". Leading blanks of the line found are kept. A message without any visible line gives
  // "".
  std::istringstream lines(message);
  for (std::string line; std::getline(lines, line, '\r');)
    if (line.find_first_not_of(' ') != std::string::npos) return line;
  return "";
}

// The first lines of the texts of every message box of the installer's sources, and of its
// notices.
std::vector<std::string> InstallerMessages() {
  // Pairs a call with the position of its text argument, counted from 0: the second one for
  // MessageBox, the first one for ShowNotice.
  const struct {
    std::string_view call;
    std::size_t textArgument;
  } calls[] = {{"MessageBox(", 1}, {"ShowNotice(", 0}};
  std::vector<std::string> messages;
  for (const auto& entry : fs::directory_iterator(fs::path(TANDOR_SOURCE) / "setup")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string source = Read(entry.path());
    // Searches by name, going on one character after each hit, so a call nested in another's
    // arguments is found too.
    for (const auto& call : calls)
      for (auto at = source.find(call.call); at != std::string::npos; at = source.find(call.call, at + 1)) {
        // The search text ends in "(", so its length less one leads to the bracket: "MessageBox("
        // has 11 characters, and a hit at 100 puts the bracket at 110.
        const auto arguments = Arguments(source, at + call.call.size() - 1);
        // Too few arguments to hold the text, so this is not a call to read.
        if (arguments.size() <= call.textArgument) continue;
        if (auto literal = FirstLiteral(arguments[call.textArgument])) messages.push_back(FirstLine(*literal));
      }
  }
  return messages;
}

TEST(TopicContentsTest, EveryMessageOfTheInstallerHasItsParagraph) {
  const std::string text = TopicText(Help("WTSETUP.HLP"), "Meldungen des Installationsprogramms");
  const auto messages = InstallerMessages();
  // Guards against a scan that finds little or nothing, with which the loop below would pass
  // unnoticed. Calls whose text is a variable are not in this count.
  ASSERT_GE(messages.size(), 15u) << "the source scan missed the installer's boxes";
  // Only the opening quote is searched for together with the line, since the help may quote more
  // of the message after it.
  for (const std::string& message : messages)
    EXPECT_TRUE(Tells(text, '"' + text::Utf8ToAnsi(message))) << "no paragraph on \"" << message << '"';
  // This is a caption, and the scan collects only text arguments, so it is asked for separately.
  // It is compared unconverted, so the constant has to be in the help file's encoding.
  EXPECT_TRUE(Tells(text, '"' + std::string(wtsetup::kInternalErrorCaption) + '"')) << "the DOS error box";
}

}  // namespace
}  // namespace tandor::shell
