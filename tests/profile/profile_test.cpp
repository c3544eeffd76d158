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
    machine::CreateDefaultIfMissing(folder_);
    fs::create_directories(folder_ / "drives" / "C" / "DATEN");
    fs::create_directories(folder_ / "drives" / "D");
    std::ofstream(folder_ / "machine.ini", std::ios::app)
        << "\n[drive D]\ntype=fixed\nroot=drives/D\nreadonly=1\n";
    machine::UseFolder(folder_);
  }
  void TearDown() override {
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
  EXPECT_EQ(GetString("SYSTEM.INI", "BOOT", "Shell", "PROGMAN.EXE"), "progman.exe");
  EXPECT_EQ(GetWinIni("Windows", "load", "NIX"), "");
  EXPECT_EQ(GetString("wtndr.INI", "boot", "bdlg", "NIX"), "NIX");

  ASSERT_TRUE(WriteString("wtndr.INI", "BOOT", "bdlg", "ja"));
  EXPECT_EQ(GetString("WTNDR.ini", "boot", "BDLG", "NIX"), "ja");
  EXPECT_EQ(GetString("c:\\windows\\wtndr.ini", "boot", "bdlg", "NIX"), "ja");
  ASSERT_TRUE(WriteWinIni("extensions", "wri", "write.exe ^.wri"));
  EXPECT_NE(Contents("drives/C/WINDOWS/WIN.INI").find("wri=write.exe ^.wri\r\n"),
            std::string::npos);
}

TEST_F(ProfileTest, PathsAreDosPaths) {
  ASSERT_TRUE(WriteString("C:\\DATEN\\EIGEN.INI", "a", "k", "1"));
  EXPECT_EQ(GetInt("c:/daten/eigen.ini", "A", "K", 999), 1);
  EXPECT_EQ(GetString("wtndr.INI", "a", "k", "NIX"), "NIX") << "not the Windows directory";

  EXPECT_FALSE(WriteString("D:\\GESCH.INI", "a", "k", "1")) << "write-protected drive";
  EXPECT_FALSE(fs::exists(folder_ / "drives" / "D" / "GESCH.INI"));
  EXPECT_FALSE(WriteString("Q:\\X.INI", "a", "k", "1")) << "no such drive";
  EXPECT_EQ(GetString("Q:\\X.INI", "a", "k", "NIX"), "NIX");
  EXPECT_FALSE(WriteString("", "a", "k", "1"));
}

TEST_F(ProfileTest, TextsAreCutToTheBuffer) {
  ASSERT_TRUE(WriteString("wtndr.INI", "boot", "lipfad", "C:\\TEXTE"));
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
  ASSERT_TRUE(WriteString("wtndr.INI", "eigenart", "sfarbe", " -255 Rot"));
  ASSERT_TRUE(WriteString("wtndr.INI", "startup", "panz", ""));
  EXPECT_EQ(GetInt("wtndr.INI", "EIGENART", "sfarbe", 999), -255);
  EXPECT_EQ(GetInt("wtndr.INI", "startup", "panz", 999), 0) << "present but empty";
  EXPECT_EQ(GetInt("wtndr.INI", "startup", "fehlt", 999), 999);

  ASSERT_TRUE(WriteString("wtndr.INI", "Eigenart", "SFARBE", std::nullopt));
  EXPECT_EQ(GetInt("wtndr.INI", "eigenart", "sfarbe", 999), 999);
}

// A write the write-protected drive refused never reached its file, so nobody is told.
TEST_F(ProfileTest, TheObserverIsToldOfEveryWriteThatLandedAsTheProgramGaveIt) {
  std::vector<std::string> told;
  SetWriteObserver([&](std::string_view file, std::string_view section, std::string_view key,
                       std::optional<std::string_view> value) {
    told.push_back(std::string(file) + "|" + std::string(section) + "|" + std::string(key) +
                   "|" + (value ? std::string(*value) : "-"));
  });
  WriteString("wtndr.INI", "boot", "wobaum", "true");
  WriteWinIni("extensions", "txt", std::nullopt);
  WriteString("D:\\GESCH.INI", "a", "k", "1");
  EXPECT_EQ(told, (std::vector<std::string>{"wtndr.INI|boot|wobaum|true",
                                            "WIN.INI|extensions|txt|-"}));
}
