// Telling one file under two names, and putting a file in another's place in one step.
#include "tests/dos/fixture.h"

namespace tandor::dos::testing {
namespace {

TEST_F(DosTest, SameHostFileFollowsLinksAcrossDrives) {
  Touch(Host("C", "SRC/A.TXT"), "a");
  Touch(Host("C", "SRC/B.TXT"), "a");
  fs::create_hard_link(Host("C", "SRC/A.TXT"), Host("C", "HARD.TXT"));
  fs::create_hard_link(Host("C", "SRC/A.TXT"), Host("A", "HARD.TXT"));
  // A relative link target starts from the folder holding the link, so from drives/A this leads to
  // drives/C/SRC/A.TXT.
  fs::create_symlink("../C/SRC/A.TXT", Host("A", "SOFT.TXT"));
  fs::create_directory_symlink("SRC", Host("C", "LNK"));
  fs::create_symlink("NONE.TXT", Host("C", "DANGLING.TXT"));
  struct {
    const char* other;
    bool same;
  } cases[] = {
      {"C:\\SRC\\A.TXT", true},  {"c:\\src\\a.txt", true}, {"C:\\HARD.TXT", true},
      {"A:\\HARD.TXT", true},    {"A:\\SOFT.TXT", true},   {"C:\\LNK\\A.TXT", true},
      {"C:\\SRC\\B.TXT", false}, {"C:\\NONE.TXT", false},  {"C:\\DANGLING.TXT", false},
  };
  // A name that leads nowhere, be it missing or a dangling link, has to answer false.
  for (const auto& c : cases) EXPECT_EQ(SameHostFile("C:\\SRC\\A.TXT", c.other), c.same) << c.other;
}

TEST_F(DosTest, ReplaceFileTakesTheOldPlaceInOneStep) {
  ASSERT_EQ(WriteFile("C:\\NEW.$$$", "new"), kOk);
  ASSERT_EQ(WriteFile("C:\\OLD.TXT", "old content"), kOk);
  // The old file is made read-only on purpose: that must not stop the replacement, and the flag
  // must not pass to the new file, which shows kArchive alone below.
  ASSERT_EQ(SetAttributes("C:\\OLD.TXT", kReadOnly | kArchive), kOk);
  EXPECT_EQ(ReplaceFile("C:\\NEW.$$$", "C:\\OLD.TXT"), kOk);
  EXPECT_EQ(ReadAll("C:\\OLD.TXT"), "new");
  EXPECT_EQ(GetAttributes("C:\\OLD.TXT"), kArchive);
  // The source name must be gone as well; a replacement that copied would leave NEW.$$$ in this
  // list.
  EXPECT_EQ(Names("C:\\*.*", 0x07), std::vector<std::string>{"OLD.TXT"});

  // A new name, made a program by its extension.
  ASSERT_EQ(WriteFile("C:\\NEW.$$$", "MZ"), kOk);
  // The source had no program extension, so the execute permission checked on the host next has to
  // come from the target's name.
  EXPECT_EQ(ReplaceFile("C:\\NEW.$$$", "C:\\PROG.EXE"), kOk);
  EXPECT_EQ(::access(Host("C", "PROG.EXE").c_str(), X_OK), 0);

  // A link is replaced; what it points to keeps its content.
  Touch(Host("C", "ELSE.TXT"), "else");
  fs::create_symlink("ELSE.TXT", Host("C", "LINK.TXT"));
  ASSERT_EQ(WriteFile("C:\\NEW.$$$", "new"), kOk);
  EXPECT_EQ(ReplaceFile("C:\\NEW.$$$", "C:\\LINK.TXT"), kOk);
  EXPECT_FALSE(fs::is_symlink(Host("C", "LINK.TXT")));
  EXPECT_EQ(ReadHost(Host("C", "ELSE.TXT")), "else");
}

// The calls run in order while the table is being built, before any result is checked. NEW.$$$ is
// the source of two refused calls and must come through both with its content whole.
TEST_F(DosTest, ReplaceFileRefusals) {
  ASSERT_EQ(WriteFile("C:\\NEW.$$$", "new"), kOk);
  fs::create_directories(Host("C", "DIR"));
  // Drive D refuses writes through the DOS layer, so its source file is put there through the
  // host.
  fs::create_directories(Host("D", "X"));
  Touch(Host("D", "X/A.TXT"), "d");
  struct {
    const char* what;
    int got, want;
  } cases[] = {
      {"missing source", ReplaceFile("C:\\NONE.$$$", "C:\\A.TXT"), kFileNotFound},
      {"onto a directory", ReplaceFile("C:\\NEW.$$$", "C:\\DIR"), kAccessDenied},
      {"across drives", ReplaceFile("C:\\NEW.$$$", "A:\\A.TXT"), kNotSameDevice},
      {"write-protected drive", ReplaceFile("D:\\X\\A.TXT", "D:\\B.TXT"), kWriteProtect},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(ReadAll("C:\\NEW.$$$"), "new");
}

// On a drive of configured capacity, the old content's room is free again afterwards.
TEST_F(DosTest, ReplaceFileGivesTheOldRoomBack) {
  ASSERT_EQ(WriteFile("E:\\OLD.TXT", std::string(600, 'o')), kOk);
  ASSERT_EQ(WriteFile("E:\\NEW.$$$", std::string(300, 'n')), kOk);
  // DiskFree counts drives from 1, so 5 is E: 1000 - 600 - 300 = 100 bytes are free while both
  // files exist.
  EXPECT_EQ(DiskFree(5), 100);
  EXPECT_EQ(ReplaceFile("E:\\NEW.$$$", "E:\\OLD.TXT"), kOk);
  // Only the 300 new bytes remain: 1000 - 300 = 700. If the old content still counted, this would
  // stay at 100.
  EXPECT_EQ(DiskFree(5), 700);
}

}  // namespace
}  // namespace tandor::dos::testing
