/*
 * Pins the string rules for starting a file: the key under which its extension is looked up, the
 * command built from an association value, and the lines of a batch for a DOS command. A last test
 * validates the launch dialogs.
 */
#include <gtest/gtest.h>

#include <string>

#include "launch/execute.h"
#include "resources/wtndr/dialogs_launch.h"

namespace wtndr {

extern const bool multimediaBuild = true;

namespace {

TEST(ExecuteEntries, ExtensionKeyIsTheLastFourCharacters) {
  // The key is cut by length and not at the dot, so READ.ME gives "D.ME", and a name of fewer than
  // four characters comes back whole.
  const std::pair<const char*, const char*> cases[] = {
      {"BRIEF.TXT", ".TXT"}, {"READ.ME", "D.ME"}, {"AB", "AB"}, {"ABC", "ABC"}, {"A.BC", "A.BC"}};
  for (const auto& [name, key] : cases) EXPECT_EQ(ExtensionKey(name), key) << name;
}

// The program part ends two characters before the first "^", whatever stands there.
TEST(ExecuteEntries, AssociationCommandCutsBeforeTheBlankBeforeTheCaret) {
  struct Case {
    const char* value;
    const char* command;
  };
  const Case cases[] = {
      {"notepad.exe ^.txt", "notepad.exe C:\\A.TXT"},
      {"c:\\x\\pbrush.exe /p ^.bmp ^.pcx", "c:\\x\\pbrush.exe /p C:\\A.TXT"},
      {"viewer.exe", " C:\\A.TXT"},
      {"^.txt", " C:\\A.TXT"},
      {"x^.txt", " C:\\A.TXT"},
      {"write.exe^.txt", "write.ex C:\\A.TXT"},
  };
  for (const Case& c : cases) EXPECT_EQ(AssociationCommand(c.value, "C:\\A.TXT"), c.command) << c.value;
}

TEST(ExecuteEntries, BatchLinesChangeDirectoryOnlyBelowARoot) {
  const std::vector<std::string> tail = {"@cls", "@ver", "@CALL DIR", "@echo off", "echo.",
                                         "echo -- Zum Quaxo-Tandor", "pause"};
  std::vector<std::string> root = {"D:"};
  root.insert(root.end(), tail.begin(), tail.end());
  // A cd with a drive letter sets that drive's directory without switching to it, so the "D:"
  // after it lands in D:\DOS. For the root the batch has the drive change alone.
  std::vector<std::string> below = {"@cd D:\\DOS", "D:"};
  below.insert(below.end(), tail.begin(), tail.end());
  EXPECT_EQ(DosBatchLines("D:\\", "DIR"), root);
  EXPECT_EQ(DosBatchLines("D:\\DOS", "DIR"), below);
}

TEST(ExecuteEntries, DialogTemplatesAreComplete) {
  EXPECT_EQ(tandor::user::ValidateDialogTemplates(LaunchDialogs(), {"PARABOX", "DOSDIREKTBOX", "WINDIREKTBOX"}),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace wtndr
