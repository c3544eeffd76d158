// Changes never land outside a drive's root, whatever links lead there; reading through
// them still works. Each case runs with the kernel resolving beneath the root and with the
// walk by descriptors that stands in where the kernel cannot.
#include <functional>

#include "platform/dos/internal.h"
#include "tests/dos/fixture.h"

namespace tandor::dos::testing {
namespace {

// The parameter chooses the resolution: true for the walk by descriptors, false for the kernel.
// SetUp builds a folder beside the drives with links into it, and TearDown compares that folder
// with its first snapshot, so a case that asserts nothing about the outside still fails if it
// changed.
class ContainmentTest : public DosTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    DosTest::SetUp();
    // The setting lives outside the fixture, so TearDown has to put it back to false for the tests
    // that follow.
    detail::ResolveByWalking(GetParam());
    Touch(outside() / "F.TXT", "outside");
    Touch(outside() / "RO.TXT", "read-only");
    // The attribute goes on before the write permission is taken away, since Linux wants write
    // permission on a file to set a user attribute.
    SetXattr(outside() / "RO.TXT", "0x21");
    fs::permissions(outside() / "RO.TXT", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directories(outside() / "SUB");
    fs::create_directory_symlink(outside(), Host("C", "OUT"));
    // A relative target that climbs from the drive's root to the folder above the drives. OUT
    // reaches the same place by the path of outside() itself.
    fs::create_directory_symlink("../../outside", Host("C", "REL"));
    fs::create_symlink(outside() / "RO.TXT", Host("C", "RO.TXT"));
    // Taken last, when the outside folder is complete; a file added there after this would count
    // as a change.
    before_ = Snapshot();
  }
  void TearDown() override {
    EXPECT_EQ(Snapshot(), before_) << "the folder outside the drive changed";
    detail::ResolveByWalking(false);
    DosTest::TearDown();
  }

  fs::path outside() const { return folder / "outside"; }

  // Every entry outside with its mode, content and stored attributes.
  std::vector<std::string> Snapshot() const {
    // One line per entry, such as "RO.TXT 288 0x21 read-only", where 288 is the mode 0440 in
    // decimal. Times are not recorded.
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(outside())) {
      // getxattr adds no terminator, so the zeroed buffer and the spare last byte end the string.
      // When the attribute is missing the text stays empty.
      char xattr[32] = {};
      ::getxattr(e.path().c_str(), "user.DOSATTRIB", xattr, sizeof xattr - 1);
      std::string line = e.path().lexically_relative(outside()).string() + " " +
                         std::to_string(static_cast<int>(e.status().permissions())) + " " + xattr;
      if (e.is_regular_file()) line += " " + ReadHost(e.path());
      out.push_back(line);
    }
    // Directory iteration has no fixed order; sorting makes two snapshots comparable.
    std::sort(out.begin(), out.end());
    return out;
  }

  std::vector<std::string> before_;
};

// Returns the DOS error. If the creation succeeds against expectation, the close keeps the handle
// from leaking into later cases.
int MakeUnnamedIn(const std::string& directory) {
  Handle h = 0;
  int error = CreateUnnamed(directory, h);
  if (!error) {
    EXPECT_EQ(Close(h), kOk);
  }
  return error;
}

// The file is made in the root of C:, where that is allowed, so the error to look for comes from
// the naming alone.
int NameUnnamed(const std::string& path) {
  Handle h = 0;
  if (int error = CreateUnnamed("C:\\", h)) return error;
  int error = NameFile(h, path, kArchive);
  EXPECT_EQ(Close(h), kOk);
  return error;
}

// Opening is the whole test: a refusal has to come here, before a byte could be written.
int OpenForWriting(const std::string& path) {
  Handle h = 0;
  int error = Open(path, OpenMode::ReadWrite, h);
  if (!error) {
    EXPECT_EQ(Close(h), kOk);
  }
  return error;
}

TEST_P(ContainmentTest, NoChangeFollowsALinkOutOfTheDrive) {
  Touch(Host("C", "MINE.TXT"), "mine");
  struct Change {
    std::string what;
    std::function<int()> run;
  };
  // The calls are stored and run later in one loop. Each lambda copies dir, because the loop
  // variable is gone by then.
  std::vector<Change> changes;
  for (std::string dir : {"C:\\OUT\\", "C:\\REL\\"}) {
    changes.push_back({"create " + dir, [=] { return WriteFile(dir + "NEW.TXT", "x"); }});
    changes.push_back({"unnamed in " + dir, [=] { return MakeUnnamedIn(dir); }});
    changes.push_back({"name into " + dir, [=] { return NameUnnamed(dir + "NEW.TXT"); }});
    changes.push_back({"text file " + dir, [=] { return WriteTextFile(dir + "F.TXT", {"x"}); }});
    changes.push_back({"write " + dir, [=] { return OpenForWriting(dir + "F.TXT"); }});
    changes.push_back({"erase " + dir, [=] { return Erase(dir + "F.TXT"); }});
    changes.push_back({"rename out of " + dir, [=] { return Rename(dir + "F.TXT", "C:\\F.TXT"); }});
    changes.push_back({"rename into " + dir, [=] { return Rename("C:\\MINE.TXT", dir + "MINE.TXT"); }});
    changes.push_back({"replace out of " + dir, [=] { return ReplaceFile(dir + "F.TXT", "C:\\MINE.TXT"); }});
    changes.push_back({"replace into " + dir, [=] { return ReplaceFile("C:\\MINE.TXT", dir + "F.TXT"); }});
    changes.push_back({"md " + dir, [=] { return MakeDirectory(dir + "NEU"); }});
    changes.push_back({"rd " + dir, [=] { return RemoveDirectory(dir + "SUB"); }});
    changes.push_back({"attributes " + dir, [=] { return SetAttributes(dir + "F.TXT", kHidden); }});
  }
  // The link to a read-only file outside, as a delete or a copy meets it in a tree.
  changes.push_back({"create link", [] { return WriteFile("C:\\RO.TXT", "x"); }});
  changes.push_back({"write link", [] { return OpenForWriting("C:\\RO.TXT"); }});
  changes.push_back({"attributes link", [] { return SetAttributes("C:\\RO.TXT", kArchive); }});
  for (const auto& change : changes) EXPECT_EQ(change.run(), kAccessDenied) << change.what;

  // MINE.TXT was the source or the target of several refused calls, so it must still be in place
  // with its content.
  EXPECT_EQ(ReadAll("C:\\MINE.TXT"), "mine");
  EXPECT_EQ(ReadAll("C:\\OUT\\F.TXT"), "outside") << "reading through a link stays";
  // Reading attributes does follow the link: this is the 0x21 that SetUp stored on the file
  // outside.
  EXPECT_EQ(GetAttributes("C:\\RO.TXT"), kReadOnly | kArchive);
  Handle h = 0;
  ASSERT_EQ(Open("C:\\RO.TXT", OpenMode::Read, h), kOk);
  // The snapshot holds no times, so this result is what covers a changed file time.
  EXPECT_EQ(SetFileTime(h, 0x21, 0), kAccessDenied) << "a time through a link outside";
  EXPECT_EQ(Close(h), kOk);
  EXPECT_EQ(Erase("C:\\RO.TXT"), kOk) << "the link itself goes";
  EXPECT_FALSE(fs::is_symlink(Host("C", "RO.TXT")));
}

// A delete or move lists a directory, then works on its entries by name: a directory
// swapped for a link meanwhile must not lead the changes outside.
TEST_P(ContainmentTest, ADirectorySwappedForALinkAfterItsListingLeadsNowhere) {
  Touch(Host("C", "TREE/SUB/F.TXT"), "mine");
  // The listing comes first so that whatever it leaves behind is in place when the directory is
  // swapped.
  ASSERT_EQ(Names("C:\\TREE\\SUB\\*.*", 0x37), (std::vector<std::string>{".", "..", "F.TXT"}));
  fs::rename(Host("C", "TREE/SUB"), folder / "moved");
  // The outside folder has an F.TXT and a SUB of its own, so a call that followed the link would
  // find real entries to change.
  fs::create_directory_symlink(outside(), Host("C", "TREE/SUB"));
  EXPECT_EQ(Erase("C:\\TREE\\SUB\\F.TXT"), kAccessDenied);
  EXPECT_EQ(Rename("C:\\TREE\\SUB\\F.TXT", "C:\\TREE\\F.TXT"), kAccessDenied);
  EXPECT_EQ(RemoveDirectory("C:\\TREE\\SUB\\SUB"), kAccessDenied);
}

// Links that stay in the drive still lead changes, where the kernel can tell them; attribute
// changes never follow a link.
TEST_P(ContainmentTest, LinksInsideTheDrive) {
  Touch(Host("C", "SRC/B.TXT"), "b");
  fs::create_directory_symlink("SRC", Host("C", "LNK"));
  fs::create_symlink("SRC/B.TXT", Host("C", "LNKF.TXT"));
  // The walk refuses to change through a link even when it stays in the drive; the kernel's
  // resolution lets it through.
  const int followed = GetParam() ? kAccessDenied : kOk;
  EXPECT_EQ(WriteFile("C:\\LNK\\A.TXT", "a"), followed);
  EXPECT_EQ(OpenForWriting("C:\\LNKF.TXT"), followed);
  // The host must agree with the result: A.TXT exists in SRC exactly when the write was reported
  // as done.
  EXPECT_EQ(fs::exists(Host("C", "SRC/A.TXT")), followed == kOk);
  EXPECT_EQ(SetAttributes("C:\\LNKF.TXT", kReadOnly), kAccessDenied);
  EXPECT_EQ(SetAttributes("C:\\LNK", kDirectory | kHidden), kAccessDenied);
  EXPECT_EQ(GetAttributes("C:\\SRC\\B.TXT"), kArchive);
  // Erasing takes the link and not its target, under both resolutions, as the read of B.TXT then
  // shows.
  EXPECT_EQ(Erase("C:\\LNKF.TXT"), kOk);
  EXPECT_EQ(ReadHost(Host("C", "SRC/B.TXT")), "b");
}

// The names follow the parameter, so false runs as ByKernel and true as ByWalking.
INSTANTIATE_TEST_SUITE_P(Resolution, ContainmentTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByWalking" : "ByKernel"; });

}  // namespace
}  // namespace tandor::dos::testing
