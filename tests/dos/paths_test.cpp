// Drives, current directories and path resolution.
#include <cstdlib>

#include "tests/dos/fixture.h"

namespace tandor::dos::testing {
namespace {

// Adds directories on two drives, so that a test can tell the current drive from the directory
// each drive keeps for itself.
class PathTest : public DosTest {
 protected:
  void SetUp() override {
    // Has to come first: it creates the temporary folder and the drives that the paths below are
    // built from.
    DosTest::SetUp();
    fs::create_directories(Host("C", "WINDOWS/SYSTEM"));
    fs::create_directories(Host("A", "DISK"));
  }
  // Drive 0 means the current one, 1 is A, 2 is B. An error becomes text such as "error 15", so
  // paths and failures can be compared in the same way.
  std::string Current(int drive = 0) {
    std::string path;
    int error = GetCurrentDirectory(drive, path);
    return error ? "error " + std::to_string(error) : path;
  }
};

// The steps build on one another: each starts from the drive and directories the previous ones
// left, so the order of the rows matters.
TEST_F(PathTest, ChangingDirectories) {
  struct Step {
    const char* path;
    int error;
    const char* current;  // of the current drive afterwards
  } steps[] = {
      {"C:\\WINDOWS", kOk, "C:\\WINDOWS"},
      {"system", kOk, "C:\\WINDOWS\\SYSTEM"},
      {"..", kOk, "C:\\WINDOWS"},
      {"\\", kOk, "C:\\"},
      {"..\\..\\..", kOk, "C:\\"},  // above the root stays in the root
      {"windows\\.\\system\\", kOk, "C:\\WINDOWS\\SYSTEM"},
      {"A:DISK", kOk, "A:\\DISK"},         // relative to A:'s own directory; A: becomes current
      {"C:", kOk, "C:\\WINDOWS\\SYSTEM"},  // the drive alone keeps its directory
      {"A:", kOk, "A:\\DISK"},
      {"Q:", kInvalidDrive, "A:\\DISK"},
      {"Q:\\", kInvalidDrive, "A:\\DISK"},
      {"F:", kDriveNotReady, "A:\\DISK"},
      {"C:\\NIRGENDS", kPathNotFound, "A:\\DISK"},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(ChangeDirectory(s.path), s.error) << s.path;
    // Checked after failures as well: a refused change must leave both drive and directory alone,
    // which is why the last four rows all stay at A:\\DISK.
    EXPECT_EQ(Current(), s.current) << s.path;
  }
  // C is not the current drive at this point; its directory has outlasted the moves to A and the
  // failed steps.
  EXPECT_EQ(Current(3), "C:\\WINDOWS\\SYSTEM");
  EXPECT_EQ(Current(2), "error 15") << "drive B: is not configured";
}

// The DOS path is always in capitals, while the host path takes existing directories in their host
// spelling and a last name that does not exist yet as it was typed: win.ini stays small below
// WINDOWS.
TEST_F(PathTest, ResolvingPaths) {
  ASSERT_EQ(ChangeDirectory("C:\\WINDOWS"), kOk);
  struct Case {
    const char* path;
    const char* dos;
    const char* host;  // below the machine folder
  } cases[] = {
      {"win.ini", "C:\\WINDOWS\\WIN.INI", "drives/C/WINDOWS/win.ini"},
      {"system\\x.dll", "C:\\WINDOWS\\SYSTEM\\X.DLL", "drives/C/WINDOWS/SYSTEM/x.dll"},
      {"\\", "C:\\", "drives/C"},
      {"..\\..", "C:\\", "drives/C"},
      {"c:/windows/system", "C:\\WINDOWS\\SYSTEM", "drives/C/WINDOWS/SYSTEM"},
      {"A:x", "A:\\X", "drives/A/x"},
  };
  for (const auto& c : cases) {
    ResolvedPath r;
    ASSERT_EQ(ResolvePath(c.path, r), kOk) << c.path;
    EXPECT_EQ(r.dosPath, c.dos) << c.path;
    EXPECT_EQ(r.host, folder / c.host) << c.path;
  }
  // An unconfigured drive has no host path at all, which is told by nullopt and not by an empty
  // path.
  EXPECT_EQ(HostPath("Q:\\X"), std::nullopt);
}

// As in DOS, "README." names README, in every service; only a dot ending a name without
// extension goes.
TEST_F(PathTest, AFinalDotNamesTheNameWithoutExtension) {
  Touch(Host("C", "T/README"), "text");
  struct Case {
    const char* path;
    const char* dos;  // nullptr: no such path
  } cases[] = {
      {"C:\\T\\README.", "C:\\T\\README"},
      {"c:\\t.\\readme.", "C:\\T\\README"},
      {"C:\\T\\NEW.", "C:\\T\\NEW"},
      {"C:\\T\\.", "C:\\T"},
      {"C:\\T\\README..", nullptr},
      {"C:\\T\\A.B.", nullptr},
  };
  for (const auto& c : cases) {
    // Declared anew for each case, so that a refused path is seen with an empty dosPath and not
    // with the one from the case before.
    ResolvedPath r;
    ASSERT_EQ(ResolvePath(c.path, r), c.dos ? kOk : kPathNotFound) << c.path;
    EXPECT_EQ(r.dosPath, c.dos ? c.dos : "") << c.path;
  }
  EXPECT_EQ(HostPath("C:\\T\\README."), Host("C", "T/README"));
  EXPECT_EQ(ReadAll("C:\\T\\README."), "text");
  EXPECT_EQ(GetAttributes("C:\\T\\README."), kArchive);
  EXPECT_EQ(Names("C:\\T\\README.", 0x37), (std::vector<std::string>{"README"}));
  // The dot must go from the target too, or the host would get an entry called "NEU." that shows
  // under an alias; the listing below expects plain NEU.
  EXPECT_EQ(Rename("C:\\T\\README.", "C:\\T\\NEU."), kOk);
  EXPECT_EQ(MakeDirectory("C:\\T\\D."), kOk);
  // T is a subdirectory, so its listing starts with "." and "..", which the listings of a drive's
  // root do not contain.
  EXPECT_EQ(Names("C:\\T\\*.*", 0x37), (std::vector<std::string>{".", "..", "D", "NEU"}));
  EXPECT_EQ(RemoveDirectory("C:\\T\\D."), kOk);
  EXPECT_EQ(Erase("C:\\T\\NEU."), kOk);
  EXPECT_TRUE(fs::is_empty(Host("C", "T")));
}

// A path cut to 79 characters could name another file, which a delete would then hit.
TEST_F(PathTest, PathsLongerThanDosAllowsAreRefused) {
  std::string dir = "C:";
  // Each round adds nine characters, a backslash and eight letters or digits: 2 + 8 * 9 = 74. That
  // leaves exactly five for "\\ABCD".
  for (int i = 0; i < 8; ++i) dir += "\\ABCDEFG" + std::to_string(i);
  ASSERT_EQ(dir.size(), 74u);
  auto hostDir = Host("C");
  for (int i = 0; i < 8; ++i) hostDir /= "ABCDEFG" + std::to_string(i);
  fs::create_directories(hostDir);
  // The file a cut path would hit. Both files exist, so the refusals below can only come from the
  // length and not from a missing name.
  Touch(hostDir / "ABCD", "victim");
  Touch(hostDir / "ABCDE.TXT", "long");
  std::string exact = dir + "\\ABCD";         // 79
  std::string tooLong = dir + "\\ABCDE.TXT";  // 84, cut to 79 it would be ...\ABCD
  ASSERT_EQ(exact.size(), 79u);
  EXPECT_EQ(ReadAll(exact), "victim");
  Handle h = 0;
  EXPECT_EQ(Open(tooLong, OpenMode::Read, h), kPathNotFound);
  EXPECT_EQ(Erase(tooLong), kPathNotFound);
  EXPECT_EQ(Create(tooLong, 0, h), kPathNotFound);
  EXPECT_EQ(GetAttributes(tooLong), 0);
  // GetAttributes has no separate error result; a 0 is explained by this call.
  EXPECT_EQ(LastAttributeError(), kPathNotFound);
  // Read through the host because the layer refuses the longer of the two paths.
  EXPECT_EQ(ReadHost(hostDir / "ABCD"), "victim");
  EXPECT_EQ(ReadHost(hostDir / "ABCDE.TXT"), "long");
}

TEST_F(PathTest, StartedProgramsInheritTheDriveState) {
  // The order counts: C is changed to last and so becomes the current drive, while A keeps DISK.
  ASSERT_EQ(ChangeDirectory("A:\\DISK"), kOk);
  ASSERT_EQ(ChangeDirectory("C:\\WINDOWS\\SYSTEM"), kOk);
  auto state = ExportState();
  // The current drive comes first, then the directory of each drive that has left its root,
  // separated by '|'. D and E are still in their roots and do not appear.
  EXPECT_EQ(state, "C:|A:\\DISK|C:\\WINDOWS\\SYSTEM");

  // With the variable not set, a new start begins in the root of C; this shows that the
  // directories seen after the next Reset come from the variable.
  Reset();
  EXPECT_EQ(Current(), "C:\\");
  ::setenv(kStateVariable, state.c_str(), 1);
  // Reset reads the variable, as a started program would. It is removed again afterwards because
  // SetUp of a later test calls Reset too and would otherwise start from this state.
  Reset();
  EXPECT_EQ(Current(), "C:\\WINDOWS\\SYSTEM");
  EXPECT_EQ(Current(1), "A:\\DISK");
  ::unsetenv(kStateVariable);

  // Entries are taken one by one: a missing directory, an unknown drive or plain garbage is
  // skipped and does not spoil the valid "A:" in front.
  ImportState("A:|C:\\GONE|Q:\\X|garbage");
  EXPECT_EQ(Current(), "A:\\");
  EXPECT_EQ(Current(3), "C:\\") << "a directory that no longer exists is left out";
}

TEST_F(PathTest, DrivesAndMedia) {
  // The drive functions here count from 0, so 0 is A, 1 is B and 5 is F, whereas
  // GetCurrentDirectory and DiskFree count from 1.
  EXPECT_TRUE(DriveExists(0));
  EXPECT_FALSE(DriveExists(1));
  EXPECT_TRUE(DriveExists(5));
  // F is configured and therefore exists, but its root folder is missing; the two questions have
  // to be asked separately.
  EXPECT_FALSE(DriveHasMedium(5));
  EXPECT_EQ(CurrentDrive(), 2);
  EXPECT_EQ(SetCurrentDrive(1), kInvalidDrive);
  // The refused change to B before this has no effect; 3 is D, where a write-protected drive can
  // still be made current.
  EXPECT_EQ(SetCurrentDrive(3), kOk);
  EXPECT_EQ(Current(), "D:\\");
}

}  // namespace
}  // namespace tandor::dos::testing
