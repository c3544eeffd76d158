// The shipped help files answer every keyword the programs ask for with a topic of its own.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/shell/help.h"
#include "platform/shell/help_file.h"
#include "platform/text/text.h"

namespace tandor::shell {
namespace {
namespace fs = std::filesystem;

HelpFile Load(const char* name) {
  auto help = LoadHelpFile(fs::path(TANDOR_DIST) / name);
  EXPECT_TRUE(help) << name;
  return help.value_or(HelpFile{});
}

// The keywords the file manager's dialogs and menus open its help with (UTF-8).
constexpr const char* kFileManagerKeywords[] = {
    "Pull-Down Menü", "bestätigen", "Maustasten vertauschen", "Sortierung der Dateien", "Shell",
    "markieren", "demarkieren", "Linker Baum", "Rechter Baum", "Label", "Kopieren Dialog",
    "verschieben dialog", "Dialogfenster löschen", "Umbenennen Dialog", "Verzeichnis anlegen",
    "Dateiattribute", "Inhaltsverzeichnis", "Dateisuche", "Dialog gefundene Dateien",
    "Ausführen mit Parametern", "DOS direkt", "Windows direkt", "verknüpfen von Extensionen",
    "Anwendungen installieren", "Anwendungen destallieren", "Anwendermenü",
    "Installieren externer Editor"};

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Keyword literals in the program sources: those on a help call, and the second literal of a
// dialog call such as Ask("BESTBOX", "bestätigen").
std::set<std::string> KeywordsInSources(std::initializer_list<const char*> folders) {
  static const std::regex onHelpCall(R"re((?:Help|HelpOn|OpenHelp)\(.*)re");
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  static const std::regex dialogCall(R"re(\w+\("[A-Z]+BOX", (?:[\w:]+, )?"([^"]*)")re");
  std::set<std::string> found;
  for (const char* folder : folders)
    for (const auto& entry : fs::directory_iterator(fs::path(TANDOR_SOURCE) / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      std::istringstream lines(Read(entry.path()));
      for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, dialogCall)) found.insert(m[1]);
        if (!std::regex_search(line, m, onHelpCall)) continue;
        const std::string call = m[0];
        for (std::sregex_iterator it(call.begin(), call.end(), literal), end; it != end; ++it) {
          const std::string text = (*it)[1];
          if (!std::regex_search(text, std::regex(R"(\.hlp$)", std::regex::icase))) found.insert(text);
        }
      }
    }
  return found;
}

bool Blank(const std::string& keyword) { return keyword.find_first_not_of(' ') == std::string::npos; }

void ExpectOwnTopic(const HelpFile& help, const std::string& utf8Keyword) {
  const auto view = ViewFor(help, kHelpKey, text::Utf8ToAnsi(utf8Keyword));
  ASSERT_EQ(view.kind, HelpView::Kind::Topic) << '"' << utf8Keyword << '"';
  EXPECT_NE(view.topics[0], 0) << '"' << utf8Keyword << "\" leads to the contents";
  EXPECT_FALSE(help.topics[view.topics[0]].lines.empty()) << utf8Keyword;
}

TEST(HelpTextsTest, EveryKeywordOfTheFileManagerHasItsOwnTopic) {
  const auto help = Load("WTNDR.HLP");
  for (const char* keyword : kFileManagerKeywords) ExpectOwnTopic(help, keyword);
}

TEST(HelpTextsTest, EveryKeywordInTheProgramSourcesHasItsOwnTopic) {
  const auto help = Load("WTNDR.HLP");
  const auto keywords = KeywordsInSources({"frame", "panels", "fileops", "launch"});
  ASSERT_TRUE(keywords.contains("Kopieren Dialog")) << "the source scan found no help calls";
  for (const auto& keyword : keywords)
    if (!Blank(keyword)) ExpectOwnTopic(help, keyword);
}

// The format dialog asks with a lone blank, which no keyword can be: the viewer shows the
// keyword list, where the formatting topic is listed.
TEST(HelpTextsTest, BlankKeywordOfTheFormatDialogShowsTheKeywordList) {
  const auto help = Load("WTNDR.HLP");
  EXPECT_EQ(ViewFor(help, kHelpKey, " ").kind, HelpView::Kind::KeywordList);
  ExpectOwnTopic(help, "Formatieren");
}

TEST(HelpTextsTest, IndexAndContentsOpenTheOverviewOfBothFiles) {
  for (const char* name : {"WTNDR.HLP", "WTSETUP.HLP"}) {
    const auto help = Load(name);
    ASSERT_FALSE(help.topics.empty()) << name;
    EXPECT_EQ(ViewFor(help, kHelpContents, "").topics, std::vector<int>{0}) << name;
    EXPECT_EQ(help.topics[0].title, "Inhalt") << name;
    // The overview leads to every other topic.
    std::set<std::string> listed;
    for (const auto& line : help.topics[0].lines)
      for (const auto& title : References(line)) listed.insert(title);
    for (std::size_t i = 1; i < help.topics.size(); ++i)
      EXPECT_TRUE(listed.contains(help.topics[i].title)) << name << ": " << help.topics[i].title;
  }
}

}  // namespace
}  // namespace tandor::shell
