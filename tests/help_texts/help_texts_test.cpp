// The shipped help files answer every keyword the programs ask for with a topic of its own.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/shell/help.h"
#include "platform/shell/help_file.h"
#include "platform/text/text.h"

namespace tandor::shell {
namespace {
namespace fs = std::filesystem;

// A missing or unreadable file is recorded as a failure but does not stop the test: the caller
// gets a HelpFile without topics and has to check for that before it indexes them.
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

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which the scan takes as a source without keywords.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The string literals of a line, in order.
std::vector<std::string> Literals(std::string_view line) {
  std::vector<std::string> literals;
  // Each round starts on an opening quote. An empty literal "" is kept as an empty string, so the
  // positions in the result match those on the line.
  for (std::size_t open = line.find('"'); open != std::string_view::npos;) {
    std::string text;
    std::size_t i = open + 1;
    for (; i < line.size() && line[i] != '"'; ++i) {
      // Steps over the backslash and takes the next character as it is, so \" does not end the
      // literal.
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      text += line[i];
    }
    literals.push_back(text);
    // The search goes on behind the closing quote. If the line ended first, the text read so far
    // counts as a literal and the loop stops.
    open = i < line.size() ? line.find('"', i + 1) : std::string_view::npos;
  }
  return literals;
}

bool IsHelpFileName(const std::string& text) {
  return text.ends_with(".hlp") || text.ends_with(".HLP");
}

bool IsDialogName(const std::string& text) {
  // Capitals only: "BESTBOX" passes, while a name with digits such as "ABOUT640BOX" does not.
  return text.ends_with("BOX") && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Keyword literals in the program sources: those on a help call, and the second literal of a
// dialog call such as Ask("BESTBOX", "bestätigen").
std::set<std::string> KeywordsInSources(std::initializer_list<const char*> folders) {
  std::set<std::string> found;
  for (const char* folder : folders)
    for (const auto& entry : fs::directory_iterator(fs::path(TANDOR_SOURCE) / folder)) {
      // The iterator does not descend, so a source in a subfolder has to be reached by naming that
      // subfolder in the list.
      if (entry.path().extension() != ".cpp") continue;
      std::istringstream lines(Read(entry.path()));
      for (std::string line; std::getline(lines, line);) {
        const auto all = Literals(line);
        if (all.size() >= 2 && IsDialogName(all[0])) found.insert(all[1]);
        // npos is the largest value of its type, so the smaller of the two is the call that was
        // found, or npos if neither was.
        const auto call = std::min(line.find("Help("), line.find("HelpOn("));
        if (call == std::string::npos) continue;
        // Only literals from the call onwards count. Call and keyword have to share a line, since
        // each line is scanned by itself.
        for (const auto& text : Literals(std::string_view(line).substr(call)))
          if (!IsHelpFileName(text)) found.insert(text);
      }
    }
  return found;
}

// An empty keyword counts as blank too.
bool Blank(const std::string& keyword) { return keyword.find_first_not_of(' ') == std::string::npos; }

void ExpectOwnTopic(const HelpFile& help, const std::string& utf8Keyword) {
  const auto view = ViewFor(help, kHelpKey, text::Utf8ToAnsi(utf8Keyword));
  // ASSERT leaves only this helper, so the calling loop still checks its remaining keywords. It
  // also keeps topics[0] from being read for another kind of view.
  ASSERT_EQ(view.kind, HelpView::Kind::Topic) << '"' << utf8Keyword << '"';
  // Topic 0 is the contents page; landing there would mean that no topic claims the keyword.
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
  // Without this guard an empty scan would let the loop below pass without checking anything.
  ASSERT_TRUE(keywords.contains("Kopieren Dialog")) << "the source scan found no help calls";
  for (const auto& keyword : keywords)
    if (!Blank(keyword)) ExpectOwnTopic(help, keyword);
}

// The format dialog asks with a lone blank; the formatting topic claims it.
TEST(HelpTextsTest, BlankKeywordOfTheFormatDialogOpensTheFormattingTopic) {
  const auto help = Load("WTNDR.HLP");
  const auto view = ViewFor(help, kHelpKey, " ");
  ASSERT_EQ(view.kind, HelpView::Kind::Topic);
  EXPECT_EQ(view.topics[0], help.TopicNamed("Disketten formatieren"));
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
    // Starts at 1 because the contents page need not list itself.
    for (std::size_t i = 1; i < help.topics.size(); ++i)
      EXPECT_TRUE(listed.contains(help.topics[i].title)) << name << ": " << help.topics[i].title;
  }
}

}  // namespace
}  // namespace tandor::shell
