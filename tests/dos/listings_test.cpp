// What the layer keeps of host directories between calls stays true when another process
// changes them between two calls.
#include <chrono>
#include <thread>

#include "tests/dos/fixture.h"

namespace tandor::dos::testing {
namespace {

std::string AliasOf(const std::string& pattern) {
  FindData data;
  return FindFirst(pattern, 0x37, data) == kOk ? data.name : "";
}

// An upper-case host name always wins its 8.3 name, so a twin made by another process
// takes over the DOS path from a lower-case directory, also in the middle of a path.
TEST_F(DosTest, ATwinMadeByAnotherProcessTakesOverThePath) {
  Touch(Host("C", "work/sub/a.txt"), "lower");
  EXPECT_EQ(ReadAll("C:\\WORK\\SUB\\A.TXT"), "lower");
  Touch(Host("C", "WORK/SUB/A.TXT"), "upper");
  EXPECT_EQ(ReadAll("C:\\WORK\\SUB\\A.TXT"), "upper");
  fs::remove_all(Host("C", "WORK"));
  EXPECT_EQ(ReadAll("C:\\WORK\\SUB\\A.TXT"), "lower");
  fs::remove_all(Host("C", "work"));
  EXPECT_EQ(ReadAll("C:\\WORK\\SUB\\A.TXT"), "<error>");
}

// An alias is the name DOS knows a directory by only while no other entry claims it.
TEST_F(DosTest, AnAliasClaimedByAnotherProcessLeadsToTheNewEntry) {
  Touch(Host("C", "Long directory name/IN.TXT"), "long");
  auto alias = AliasOf("C:\\LONG*.*");
  ASSERT_FALSE(alias.empty());
  EXPECT_EQ(ReadAll("C:\\" + alias + "\\IN.TXT"), "long");
  Touch(Host("C", alias + "/IN.TXT"), "claimed");
  EXPECT_EQ(ReadAll("C:\\" + alias + "\\IN.TXT"), "claimed");
  auto names = Names("C:\\LONG*.*", 0x37);
  ASSERT_EQ(names.size(), 2u);
  auto moved = names[0] == alias ? names[1] : names[0];
  EXPECT_EQ(ReadAll("C:\\" + moved + "\\IN.TXT"), "long");
}

TEST_F(DosTest, DirectoriesMovedByAnotherProcessBetweenTwoCalls) {
  Touch(Host("C", "A/B/F.TXT"), "f");
  EXPECT_EQ(ReadAll("C:\\A\\B\\F.TXT"), "f");
  EXPECT_EQ(Names("C:\\A\\B\\*.*", 0x07), (std::vector<std::string>{"F.TXT"}));
  fs::rename(Host("C", "A"), Host("C", "C"));
  struct Case {
    const char* path;
    int open;
  } cases[] = {
      {"C:\\A\\B\\F.TXT", kPathNotFound},
      {"C:\\C\\B\\F.TXT", kOk},
  };
  for (const auto& c : cases) {
    Handle h = 0;
    EXPECT_EQ(Open(c.path, OpenMode::Read, h), c.open) << c.path;
    if (c.open == kOk) {
      EXPECT_EQ(Close(h), kOk);
    }
  }
  FindData data;
  EXPECT_EQ(FindFirst("C:\\A\\B\\*.*", 0x07, data), kPathNotFound);
  EXPECT_EQ(Erase("C:\\A\\B\\F.TXT"), kPathNotFound);
  // Another directory of the old name is another directory.
  Touch(Host("C", "A/B/G.TXT"), "g");
  EXPECT_EQ(Names("C:\\A\\B\\*.*", 0x07), (std::vector<std::string>{"G.TXT"}));
  EXPECT_EQ(Erase("C:\\A\\B\\F.TXT"), kFileNotFound);
  EXPECT_TRUE(fs::exists(Host("C", "C/B/F.TXT")));
}

// Our own erase, rename and create are applied to the names we keep; what another
// process does right after them, even within the same clock tick, shows once that tick
// is over.
TEST_F(DosTest, ChangesByAnotherProcessAfterOurOwnShow) {
  for (const char* name : {"ONE.TXT", "TWO.TXT", "Long name.text"}) Touch(Host("C", name));
  ASSERT_EQ(Names("C:\\*.*", 0x07).size(), 3u);
  ASSERT_EQ(Erase("C:\\ONE.TXT"), kOk);
  Touch(Host("C", "NEW.TXT"));
  ASSERT_EQ(Rename("C:\\TWO.TXT", "C:\\THREE.TXT"), kOk);
  fs::remove(Host("C", "Long name.text"));
  ASSERT_EQ(WriteFile("C:\\MINE.TXT", "x"), kOk);
  Touch(Host("C", "OTHER.TXT"));
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(Names("C:\\*.*", 0x07),
            (std::vector<std::string>{"MINE.TXT", "NEW.TXT", "OTHER.TXT", "THREE.TXT"}));
}

}  // namespace
}  // namespace tandor::dos::testing
