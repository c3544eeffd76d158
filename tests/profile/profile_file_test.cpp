/*
 * Exercises reading and writing INI values in real files on the host, with a temporary folder for
 * each test that is removed afterwards. After a write the tests look at the raw bytes and, where
 * it matters, at permissions, extended attributes, links and the number of folder entries, which
 * would betray a leftover temporary file. The last test lets several processes write to one file
 * at once and checks that no update is lost.
 */
#include "platform/profile/profile_file.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/profile/profile_document.h"

using namespace tandor::profile;
namespace fs = std::filesystem;

namespace {

class ProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the trailing XXXXXX in place, so the pattern has to be a modifiable
    // string. The INI path is only formed here, not created, and a test starts with an empty
    // folder.
    std::string pattern = (fs::temp_directory_path() / "profile-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    file_ = folder_ / "wtndr.INI";
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A file that can't be opened gives an empty string, just like an empty file; fs::exists tells
  // the two apart.
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void Store(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Hidden files count too, since directory_iterator leaves out only "." and "..".
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_, file_;
};

}  // namespace

TEST_F(ProfileFileTest, CreatesAMissingFileWithCrLfLines) {
  EXPECT_EQ(ReadHostValue(file_, "boot", "wobaum"), std::nullopt);
  EXPECT_TRUE(WriteHostValue(file_, "boot", "wobaum", std::nullopt));
  EXPECT_FALSE(fs::exists(file_)) << "deleting from a missing file writes nothing";

  ASSERT_TRUE(WriteHostValue(file_, "boot", "wobaum", "true"));
  ASSERT_TRUE(WriteHostValue(file_, "startup", "panz", "0"));
  EXPECT_EQ(Contents(file_), "[boot]\r\nwobaum=true\r\n\r\n[startup]\r\npanz=0\r\n");
  EXPECT_EQ(ReadHostValue(file_, "BOOT", "WOBAUM"), "true");
  EXPECT_EQ(EntriesInFolder(), 1u) << "no temporary file is left behind";
}

TEST_F(ProfileFileTest, FailedWritesLeaveNothingBehind) {
  // A missing parent folder is not created on the way.
  EXPECT_FALSE(WriteHostValue(folder_ / "fehlt" / "a.ini", "a", "k", "1"));
  EXPECT_FALSE(WriteHostValue(file_, "a", "k", "1\r\n"));
  EXPECT_FALSE(WriteHostValue(folder_, "a", "k", "1"));  // a folder is not a profile
  EXPECT_EQ(EntriesInFolder(), 0u);
}

TEST_F(ProfileFileTest, ReplacementKeepsPermissionsAndExtendedAttributes) {
  Store(file_, "[A]\nk=1\n");
  ASSERT_EQ(chmod(file_.c_str(), 0640), 0);
  // Not every file system accepts user attributes. Where setting one fails, the attribute checks
  // below are left out and the rest of the test still counts.
  bool haveXattr = setxattr(file_.c_str(), "user.DOSATTRIB", "0x22", 4, 0) == 0;

  ASSERT_TRUE(WriteHostValue(file_, "a", "k", "2"));
  EXPECT_EQ(Contents(file_), "[A]\nk=2\n");
  struct stat status;
  ASSERT_EQ(stat(file_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  if (haveXattr) {
    // The attribute is stored as four bytes without a terminator; the zeroed buffer supplies the
    // one that the string comparison needs.
    char value[8] = {};
    EXPECT_EQ(getxattr(file_.c_str(), "user.DOSATTRIB", value, sizeof value), 4);
    EXPECT_STREQ(value, "0x22");
  }
}

TEST_F(ProfileFileTest, ReadOnlyFileIsNotWritten) {
  Store(file_, "[A]\r\nk=1\r\n");
  // Renaming a new file over this one would need write permission on the folder only, so the
  // refusal has to take the file's own mode into account.
  ASSERT_EQ(chmod(file_.c_str(), 0444), 0);
  EXPECT_FALSE(WriteHostValue(file_, "a", "k", "2"));
  EXPECT_FALSE(WriteHostValue(file_, "a", "k", std::nullopt));
  EXPECT_EQ(Contents(file_), "[A]\r\nk=1\r\n");
}

TEST_F(ProfileFileTest, WritingThroughALinkChangesItsTarget) {
  fs::path target = folder_ / "echt.ini";
  Store(target, "[A]\r\nk=1\r\n");
  fs::create_symlink(target, file_);
  ASSERT_TRUE(WriteHostValue(file_, "a", "k", "2"));
  // Had the link itself been replaced, it would now be an ordinary file and echt.ini would still
  // hold the old value.
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(Contents(target), "[A]\r\nk=2\r\n");
}

TEST_F(ProfileFileTest, WritersAtTheSameTimeAllLand) {
  // A write changes one key but has to preserve the others, so two writers starting from the same
  // old contents would lose one of their keys. Six writers with 20 keys give 120 chances for that.
  constexpr int kWriters = 6, kKeysEach = 20;
  Store(file_, "[A]\r\nstart=1\r\n");
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int k = 0; k < kKeysEach; ++k)
        ok &= WriteHostValue(file_, "A", "w" + std::to_string(w) + "k" + std::to_string(k),
                             std::to_string(w * 100 + k));
      // _exit ends the child at once, without going on through the test into TearDown, which would
      // delete the folder while others still write to it.
      _exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Values are distinct because k stays below 100: writer 3 stores 307 under w3k7, so a value
  // under the wrong key is noticed.
  ProfileDocument doc = ProfileDocument::Parse(Contents(file_));
  EXPECT_EQ(doc.Find("a", "start"), "1");
  for (int w = 0; w < kWriters; ++w)
    for (int k = 0; k < kKeysEach; ++k)
      EXPECT_EQ(doc.Find("a", "w" + std::to_string(w) + "k" + std::to_string(k)),
                std::to_string(w * 100 + k));
  EXPECT_EQ(EntriesInFolder(), 1u);
}
