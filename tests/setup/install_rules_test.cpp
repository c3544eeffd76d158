/*
 * Checks the rules by which the installer tidies typed paths, presets its options and picks the
 * program files. Paths go in and come out as plain strings, so each rule can be read from its
 * table or example.
 */
#include <gtest/gtest.h>

#include "setup/install_rules.h"

namespace wtsetup {
namespace {

TEST(InstallRules, TypedPaths) {
  struct Case {
    const char* source;
    const char* target;
    std::string sourceDir, targetDir;
    bool same, root;
  };
  const Case cases[] = {
      {"A:", "C:\\WTNDR", "A:\\", "C:\\WTNDR\\", false, false},
      {"C:\\WTNDR\\", "C:\\WTNDR", "C:\\WTNDR", "C:\\WTNDR\\", true, false},
      {"C:\\", "C:", "C:\\", "C:\\", true, true},
      {"c:\\wtndr", "C:\\WTNDR\\", "c:\\wtndr", "C:\\WTNDR\\", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const std::string source = SourceDirectory(c.source), target = TargetDirectory(c.target);
    EXPECT_EQ(source, c.sourceDir);
    EXPECT_EQ(target, c.targetDir);
    EXPECT_EQ(IsSameDirectory(source, target), c.same);
    EXPECT_EQ(IsDriveRoot(target), c.root);
  }
}

TEST(InstallRules, LevelsOfTheTarget) {
  // The levels come outermost first and leave out the drive.
  EXPECT_EQ(DirectoryLevels("D:\\APPS\\WTNDR\\"), (std::vector<std::string>{"APPS", "WTNDR"}));
  EXPECT_EQ(TargetDriveRoot("D:\\APPS\\WTNDR\\"), "D:\\");
}

TEST(InstallRules, PresetsByWindowsVersion) {
  struct Case {
    std::uint16_t version;
    bool multimedia, updateWindows, programGroup;
  };
  // The low byte is the major version and the high byte the minor, as in the Windows call: 0x0A03
  // is 3 and 10.
  for (const Case& c : {Case{0x0003, false, true, true}, Case{0x0A03, true, false, true}, Case{0x0103, false, false, false}}) {
    const Options o = PresetOptions(c.version);
    EXPECT_EQ(o.multimedia, c.multimedia) << c.version;
    EXPECT_EQ(o.updateWindows, c.updateWindows) << c.version;
    EXPECT_EQ(o.programGroup, c.programGroup) << c.version;
    EXPECT_FALSE(o.asShell);
  }
}

TEST(InstallRules, BuildWithoutSoundBecomesTheMainProgram) {
  const auto files = ProgramFiles({"D:\\DIST", "C:\\WTNDR\\", "C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM"}, false);
  // The source file has another name than its target, so the copy also renames it.
  EXPECT_EQ(files.front().source, "D:\\DIST\\WTNDR30.EXE");
  EXPECT_EQ(files.front().target, "C:\\WTNDR\\WTNDR.EXE");
}

}  // namespace
}  // namespace wtsetup
