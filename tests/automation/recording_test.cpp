// The recording file of a session: lines as they happen, amended in place while they are
// the file's end (a click become double, a clipboard the line needs first), a new head when
// another program wrote in between, only for its owner.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/automation/recording.h"

namespace tandor::automation {
namespace {

std::string Content(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(Recording, LinesAsAScriptThatReplaysThem) {
  auto file = std::filesystem::temp_directory_path() / ("tandor_recording_" + std::to_string(::getpid()));
  std::ofstream(file) << "an older session\n";
  std::filesystem::permissions(file, std::filesystem::perms::all);
  ::setenv("TANDOR_RECORD", file.c_str(), 1);
  ::unsetenv("TANDOR_PROGRAM");

  BeginRecording("WTNDR", "ohne");
  RecordClick("click 1 2");
  RecordNote("select 9001 #0");
  AmendClick("dblclick 1 2");  // the second press came
  RecordTyped("b\xE4r");
  RecordTyped("en");
  std::ofstream(file, std::ios::app) << "program 1.1 WTNDRMO1 \"\"\n";  // a program it started
  RecordTyped("x");
  RecordInputLine("key Shift+Insert");
  RecordClipboard("Gr\xC3\xB6\xC3\x9F" "e");  // its paste read another program's text
  RecordNote("push 1");  // after a key: no click did it

  EXPECT_EQ(Content(file),
            "program 1 WTNDR \"ohne\"\n"
            "dblclick 1 2\n"
            "# select 9001 #0\n"
            "type \"b\xC3\xA4ren\"\n"
            "program 1.1 WTNDRMO1 \"\"\n"
            "program 1 WTNDR \"ohne\"\n"
            "type \"x\"\n"
            "clipboard \"Gr\xC3\xB6\xC3\x9F" "e\"\n"
            "key Shift+Insert\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(NextChildId(), "1.1");
  EXPECT_EQ(NextChildId(), "1.2");
  ::unsetenv("TANDOR_RECORD");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace tandor::automation
