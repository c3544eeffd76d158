// Every literal of the programs' sources with a character beyond ASCII becomes ANSI on its
// way to the screen: through "…"_ansi, a conversion call or a menu builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/source_texts/literal_scan.h"

namespace source_texts {
namespace {

namespace fs = std::filesystem;

// What a sample source leaves unconverted, one line number per literal.
std::vector<int> UnconvertedLines(std::string_view source) {
  std::vector<int> lines;
  for (const Literal& literal : Literals(source))
    if (ReachesProgramUnconverted(literal)) lines.push_back(literal.line);
  return lines;
}

TEST(LiteralScan, FindsWhatReachesAProgramUnconverted) {
  const struct {
    const char* source;
    std::vector<int> unconverted;
  } cases[] = {
      {"ShowNotice(\"Dies Windows-Version wird nicht mehr unterstützt\");", {1}},
      {"ShowNotice(\"unterstützt\"_ansi);", {}},
      {"Box(\"Sie können \"\n    \"nicht\"_ansi, \"Größe\");", {2}},  // joined pieces, then a second literal
      {"Box(\"plain ASCII\");", {}},
      {"// \"Größe\" in a comment\n/* \"Größe\" */ f('\"', 1'000, \"ü\");", {2}},
      {"Item(108, \"&Informationen über Datei...\");", {}},
      {"Popup(\"&Menü\", {Item(1, \"x\")}), Static(-1, \"Menü\");", {1}},
      {"text::Utf8ToAnsi(\"Die Datei \" + name + \" fehlt\");", {}},
      {"auto s = R\"(ein \"ö\" roh)\";\nauto t = \"ä\";", {1, 2}},
      {"f(g(\"ä\"_ansi), \"ö\");", {1}},
  };
  for (const auto& c : cases) EXPECT_EQ(UnconvertedLines(c.source), c.unconverted) << c.source;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folders of the four programs and of the platform's own windows and programs.
TEST(ProgramSources, BringEveryTextToAnsi) {
  const char* folders[] = {"core",     "boxes",     "frame",     "panels",   "fileops",  "launch",
                           "setup",    "launcher",  "labelutil", "resources", "platform", "stand-ins"};
  // Sources whose texts go to the host in UTF-8: the batch stand-in's terminal, the help
  // compiler's messages.
  const fs::path hostTexts[] = {"stand-ins/batch/batch_runner.cpp", "stand-ins/batch/main.cpp",
                                "platform/shell/help_file.cpp"};
  std::vector<std::string> found;
  for (const char* folder : folders)
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(TANDOR_SOURCE) / folder)) {
      const fs::path& file = entry.path();
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      if (std::find(std::begin(hostTexts), std::end(hostTexts), fs::relative(file, TANDOR_SOURCE)) != std::end(hostTexts))
        continue;
      for (const Literal& literal : Literals(ReadFile(file)))
        if (ReachesProgramUnconverted(literal))
          found.push_back(fs::relative(file, TANDOR_SOURCE).string() + ":" + std::to_string(literal.line) + ": \"" +
                          literal.text + "\"");
    }
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
}  // namespace source_texts
