/*
 * Tests the profile calls as a program uses them, on a default machine laid out under a temporary
 * folder. File names go in as DOS names, and the results are checked through the reading calls and
 * by opening the host files behind them. The chosen machine and the write observer are set through
 * free functions and outlast a single call, so the fixture selects its machine before each test
 * and removes the observer afterwards. The last test plants links to make sure that writes stay
 * within the drive.
 */
#include "platform/profile/profile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/machine/machine.h"

using namespace tandor;
using namespace tandor::profile;
namespace fs = std::filesystem;

namespace {

// A default machine in a temporary folder, with a write-protected drive D:.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "profile-machine-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // The default machine comes first because the section for drive D: is appended to its
    // machine.ini; UseFolder comes last, when both drives and their folders are in place.
    machine::CreateDefaultIfMissing(folder_);
    fs::create_directories(folder_ / "drives" / "C" / "DATEN");
    fs::create_directories(folder_ / "drives" / "D");
    // The leading line break keeps the header on a line of its own whatever the file ends with.
    // The unnamed stream closes at the end of the statement, so the text is written before the
    // machine is used.
    std::ofstream(folder_ / "machine.ini", std::ios::app)
        << "\n[drive D]\ntype=fixed\nroot=drives/D\nreadonly=1\n";
    machine::UseFolder(folder_);
  }
  void TearDown() override {
    // An observer may hold references to a test's local variables, so it must not survive into the
    // writes of the next test.
    SetWriteObserver(nullptr);
    fs::remove_all(folder_);
  }

  std::string Contents(const fs::path& relative) const {
    std::ifstream in(folder_ / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  fs::path folder_;
};

}  // namespace

TEST_F(ProfileTest, BareNamesAreFoundInTheWindowsDirectory) {
  // The default differs from the stored value in case alone, so the lower-case answer proves that
  // it came from the file.
  EXPECT_EQ(GetString("SYSTEM.INI", "BOOT", "Shell", "PROGMAN.EXE"), "progman.exe");
  // An empty answer instead of NIX means that the key is present without a value.
  EXPECT_EQ(GetWinIni("Windows", "load", "NIX"), "");
  EXPECT_EQ(GetString("wtndr.INI", "boot", "bdlg", "NIX"), "NIX");

  ASSERT_TRUE(WriteString("wtndr.INI", "BOOT", "bdlg", "ja"));
  // Other spellings of the file, section and key, and the full DOS path below, must all lead back
  // to what was just written.
  EXPECT_EQ(GetString("WTNDR.ini", "boot", "BDLG", "NIX"), "ja");
  EXPECT_EQ(GetString("c:\\windows\\wtndr.ini", "boot", "bdlg", "NIX"), "ja");
  ASSERT_TRUE(WriteWinIni("extensions", "wri", "write.exe ^.wri"));
  EXPECT_NE(Contents("drives/C/WINDOWS/WIN.INI").find("wri=write.exe ^.wri\r\n"),
            std::string::npos);
}

TEST_F(ProfileTest, PathsAreDosPaths) {
  ASSERT_TRUE(WriteString("C:\\DATEN\\EIGEN.INI", "a", "k", "1"));
  // Forward slashes and lower case name the same file as the backslashes and capitals it was
  // written with.
  EXPECT_EQ(GetInt("c:/daten/eigen.ini", "A", "K", 999), 1);
  EXPECT_EQ(GetString("wtndr.INI", "a", "k", "NIX"), "NIX") << "not the Windows directory";

  EXPECT_FALSE(WriteString("D:\\GESCH.INI", "a", "k", "1")) << "write-protected drive";
  EXPECT_FALSE(fs::exists(folder_ / "drives" / "D" / "GESCH.INI"));
  EXPECT_FALSE(WriteString("Q:\\X.INI", "a", "k", "1")) << "no such drive";
  // Reading from a drive that does not exist simply gives the default, whereas the write above
  // reports failure.
  EXPECT_EQ(GetString("Q:\\X.INI", "a", "k", "NIX"), "NIX");
  EXPECT_FALSE(WriteString("", "a", "k", "1"));
}

TEST_F(ProfileTest, TextsAreCutToTheBuffer) {
  ASSERT_TRUE(WriteString("wtndr.INI", "boot", "lipfad", "C:\\TEXTE"));
  // The size counts the terminating NUL, as in the Windows call. "C:\TEXTE" has 8 characters, so 9
  // holds it whole and 8 leaves 7 of them; 1 leaves room for the NUL alone, and zero or less also
  // gives an empty text. A default is cut in the same way: NIX at size 3 becomes NI.
  struct Case {
    int bufferSize;
    const char* key;
    const char* expected;
  } cases[] = {
      {9, "lipfad", "C:\\TEXTE"}, {8, "lipfad", "C:\\TEXT"}, {1, "lipfad", ""},
      {0, "lipfad", ""},            {-5, "lipfad", ""},         {3, "fehlt", "NI"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetString("wtndr.INI", "boot", c.key, "NIX", c.bufferSize), c.expected)
        << c.bufferSize;
}

TEST_F(ProfileTest, IntegersAndDeletedKeysGiveTheirDefaults) {
  // The leading blank is skipped and the number ends at the blank before "Rot".
  ASSERT_TRUE(WriteString("wtndr.INI", "eigenart", "sfarbe", " -255 Rot"));
  ASSERT_TRUE(WriteString("wtndr.INI", "startup", "panz", ""));
  EXPECT_EQ(GetInt("wtndr.INI", "EIGENART", "sfarbe", 999), -255);
  EXPECT_EQ(GetInt("wtndr.INI", "startup", "panz", 999), 0) << "present but empty";
  EXPECT_EQ(GetInt("wtndr.INI", "startup", "fehlt", 999), 999);

  // Deleting under another spelling removes the same key, so the next read falls back to 999.
  ASSERT_TRUE(WriteString("wtndr.INI", "Eigenart", "SFARBE", std::nullopt));
  EXPECT_EQ(GetInt("wtndr.INI", "eigenart", "sfarbe", 999), 999);
}

// A write the write-protected drive refused never reached its file, so nobody is told.
TEST_F(ProfileTest, TheObserverIsToldOfEveryWriteThatLandedAsTheProgramGaveIt) {
  std::vector<std::string> told;
  // A deletion arrives without a value and is noted as "-", which keeps it apart from writing an
  // empty text.
  SetWriteObserver([&](std::string_view file, std::string_view section, std::string_view key,
                       std::optional<std::string_view> value) {
    told.push_back(std::string(file) + "|" + std::string(section) + "|" + std::string(key) +
                   "|" + (value ? std::string(*value) : "-"));
  });
  WriteString("wtndr.INI", "boot", "wobaum", "true");
  WriteWinIni("extensions", "txt", std::nullopt);
  WriteString("D:\\GESCH.INI", "a", "k", "1");
  // WriteWinIni is reported under the name WIN.INI, and the refused third write does not appear.
  EXPECT_EQ(told, (std::vector<std::string>{"wtndr.INI|boot|wobaum|true",
                                            "WIN.INI|extensions|txt|-"}));
}

// A profile on a drive is replaced beneath the drive's root: a link inside the drive leads
// to the file it names, one that leads out makes the write fail and changes nothing there.
TEST_F(ProfileTest, WritesNeverLandOutsideTheDrive) {
  const fs::path windows = folder_ / "drives" / "C" / "WINDOWS";
  const fs::path outside = folder_ / "draussen";
  fs::create_directories(outside);
  std::ofstream(outside / "FREMD.INI", std::ios::binary) << "[A]\r\nk=1\r\n";
  // The names have to be free, because create_symlink fails on an existing one; removing a file
  // that is not there does no harm.
  for (const char* name : {"WIN.INI", "SYSTEM.INI", "wtndr.INI"}) fs::remove(windows / name);
  fs::create_symlink(outside / "FREMD.INI", windows / "WIN.INI");
  // A relative link is resolved from the folder it lies in: three steps up from drives/C/WINDOWS
  // reach the machine folder, outside the drive. The single step of the wtndr.INI link below stays
  // within C.
  fs::create_symlink("../../../draussen/FREMD.INI", windows / "SYSTEM.INI");
  fs::create_symlink(outside, folder_ / "drives" / "C" / "AUSSEN");
  std::ofstream(folder_ / "drives" / "C" / "DATEN" / "ECHT.INI", std::ios::binary) << "[A]\r\nk=1\r\n";
  fs::create_symlink("../DATEN/ECHT.INI", windows / "wtndr.INI");

  EXPECT_FALSE(WriteWinIni("a", "k", "2")) << "an absolute link out";
  EXPECT_FALSE(WriteString("SYSTEM.INI", "a", "k", std::nullopt)) << "a relative link out";
  EXPECT_FALSE(WriteString("C:\\AUSSEN\\NEU.INI", "a", "k", "2")) << "a folder linked out";
  EXPECT_FALSE(WriteString("C:\\AUSSEN\\FREMD.INI", "a", "k", "2"));
  EXPECT_EQ(Contents("draussen/FREMD.INI"), "[A]\r\nk=1\r\n");
  // FREMD.INI must still be the sole entry, so neither NEU.INI nor a temporary file was created
  // out there.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), {}), 1);
  // The refused write must not have replaced the link with an ordinary file either.
  EXPECT_TRUE(fs::is_symlink(windows / "WIN.INI"));

  ASSERT_TRUE(WriteString("wtndr.INI", "a", "k", "2")) << "a link inside the drive";
  EXPECT_EQ(Contents("drives/C/DATEN/ECHT.INI"), "[A]\r\nk=2\r\n");
  EXPECT_TRUE(fs::is_symlink(windows / "wtndr.INI"));
  EXPECT_EQ(GetString("WIN.INI", "a", "k", "NIX"), "1") << "reading through a link stays allowed";
}
