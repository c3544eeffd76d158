/*
 * Checks how the settings file is read, repaired, saved and first created. Tests put an INI text
 * on the test machine's drive C: and read it through typed readers, which return a default
 * together with a flag that tells a missing key from a present one. Saving is followed through a
 * write observer, because the order of the writes counts as well as their result. The session
 * being saved comes from the shared Program() state, which the test fills first.
 */
#include "core/configuration.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/dos/dos.h"
#include "platform/profile/profile.h"
#include "tests/panels/test_machine.h"

namespace wtndr {
namespace {

namespace profile = tandor::profile;

class ConfigurationTest : public ::testing::Test {
 protected:
  void WriteIni(const std::string& text) {
    std::ofstream(machine.Host('C', "WINDOWS/WTNDR.INI"), std::ios::binary) << text;
  }
  // A DOS path without a host path becomes an empty name, which opens nothing; the result is then
  // empty text, the same as for an empty file.
  static std::string HostText(const std::string& dosPath) {
    std::ifstream in(tandor::dos::HostPath(dosPath).value_or(""), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  testing::TestMachine machine;
};

TEST_F(ConfigurationTest, OnlyModulePresentReportsTheSixStartupKeysWithDefaults) {
  WriteIni("[eigenart]\r\nmodule=C:\\WTNDR\\wtndrMO\r\n");

  const TextSetting module = Read(keys::moduleAtStartup);
  EXPECT_FALSE(module.missing);
  EXPECT_EQ(module.value, "C:\\WTNDR\\wtndrMO");

  const ColourSetting colour = ReadTextColour();
  EXPECT_TRUE(colour.missing);
  EXPECT_FALSE(colour.tooBright);
  EXPECT_EQ(colour.colour, 0u);
  // A missing flag reads as true, whereas a key that is present with any text but "true" reads as
  // false. Callers that need to know which it was must look at `missing`.
  for (const TextKey& key : {keys::sortKey, keys::sortOrder, keys::activeSide}) {
    const FlagSetting flag = ReadStartupFlag(key);
    EXPECT_TRUE(flag.missing) << key.key;
    EXPECT_TRUE(flag.value) << key.key;
  }
  for (Side side : {Side::Left, Side::Right}) {
    const TextSetting path = ReadPanelPath(side);
    EXPECT_TRUE(path.missing);
    EXPECT_EQ(path.value, "C:\\");
  }
}

TEST_F(ConfigurationTest, MissingFileLacksModule) {
  EXPECT_TRUE(Read(keys::moduleAtStartup).missing);
  EXPECT_TRUE(Read(keys::moduleForLabel).missing);
  EXPECT_TRUE(Read(keys::launcher).missing);
  EXPECT_TRUE(Read(keys::userMenuCount).missing);
  EXPECT_TRUE(ReadUserMenuProgram(-1).missing);  // the launcher's empty-list case
}

TEST_F(ConfigurationTest, FlagIsSetOnlyByLowerCaseTrue) {
  // The empty text counts as present: the key stands in the file, so `missing` stays false and the
  // value is false, not the default true.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"true", true}, {"TRUE", false}, {"True", false}, {"false", false}, {"", false}};
  for (const auto& [text, expected] : cases) {
    WriteIni("[BOOT]\r\nwobaum=" + text + "\r\n");
    const FlagSetting flag = ReadStartupFlag(keys::activeSide);
    EXPECT_FALSE(flag.missing) << text;
    EXPECT_EQ(flag.value, expected) << text;
  }
}

TEST_F(ConfigurationTest, ColourRangeTest) {
  struct Case {
    const char* stored;
    std::uint32_t colour;
    bool missing;
    bool tooBright;
  };
  // 16777214 is 0xFFFFFE, the highest colour accepted; 16777215 and -1 are reported as too bright.
  // 999 lies within the range, yet reads as if the key were missing. In the refused cases the
  // colour itself is 0.
  for (const Case& c : {Case{"16777214", 16777214, false, false},
                        Case{"16777215", 0, false, true}, Case{"-1", 0, false, true},
                        Case{"255", 255, false, false}, Case{"999", 0, true, false}}) {
    WriteIni(std::string("[EIGENART]\r\nsfarbe=") + c.stored + "\r\n");
    const ColourSetting colour = ReadTextColour();
    EXPECT_EQ(colour.colour, c.colour) << c.stored;
    EXPECT_EQ(colour.missing, c.missing) << c.stored;
    EXPECT_EQ(colour.tooBright, c.tooBright) << c.stored;
  }
}

TEST_F(ConfigurationTest, MissingBootConfirmationIsRepairedAsJa) {
  WriteIni("[BOOT]\r\n");
  EXPECT_TRUE(Read(keys::bootConfirmation).missing);
  RepairBootConfirmation();
  EXPECT_EQ(Read(keys::bootConfirmation).value, "ja");
}

TEST(StoredPanelPath, FloppyDrivesBecomeCAndDirectoriesLoseTheirBackslash) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"A:\\DATEN\\", "C:\\"}, {"B:\\", "C:\\"},         {"D:\\", "D:\\"},
      {"D:\\TEXTE\\", "D:\\TEXTE"}, {"C:\\DOS\\UTIL\\", "C:\\DOS\\UTIL"}};
  for (const auto& [panel, stored] : cases) EXPECT_EQ(StoredPanelPath(panel), stored) << panel;
}

TEST_F(ConfigurationTest, SaveSessionWritesInOrderThenQuitsHelp) {
  WriteIni("[eigenart]\r\nmodule=C:\\WTNDR\\wtndrMO\r\n");
  Program().leftPanel.path = "A:\\DATEN\\";
  Program().rightPanel.path = "D:\\TEXTE\\";
  Program().leftActive = false;
  Program().sortByExtension = true;
  Program().sortAscending = false;
  Program().textColour = 0xFFFFFFFF;  // written as a signed number

  std::vector<std::string> events;
  profile::SetWriteObserver([&](std::string_view file, std::string_view section,
                                std::string_view key, std::optional<std::string_view> value) {
    events.push_back(std::string(file) + " " + std::string(section) + " " + std::string(key) +
                     "=" + std::string(value.value_or("<none>")));
  });
  Program().quitHelp = [&] { events.push_back("help quit"); };
  SaveSession(Program());
  // The observer and quitHelp capture the local `events` by reference, so both must be taken out
  // before the test returns.
  profile::SetWriteObserver(nullptr);
  Program().quitHelp = nullptr;

  EXPECT_EQ(events, (std::vector<std::string>{
                        "wtndr.INI boot lipfad=C:\\", "wtndr.INI boot repfad=D:\\TEXTE",
                        "wtndr.INI boot wobaum=false", "wtndr.INI boot sortierung=true",
                        "wtndr.INI boot hochrunter=false", "wtndr.INI eigenart sfarbe=-1",
                        "help quit"}));
  EXPECT_EQ(Program().leftPanel.path, "A:\\DATEN\\");
  EXPECT_EQ(Program().rightPanel.path, "D:\\TEXTE\\");
  EXPECT_EQ(ReadPanelPath(Side::Right).value, "D:\\TEXTE");
  EXPECT_EQ(Read(keys::moduleAtStartup).value, "C:\\WTNDR\\wtndrMO");  // other lines kept
}

TEST_F(ConfigurationTest, InitialFileByteForByte) {
  // The old line must be gone afterwards, which shows that the file is replaced and not merged.
  WriteIni("[BOOT]\r\nold=1\r\n");
  ASSERT_EQ(WriteInitialConfiguration("C:\\WINDOWS\\WTNDR\\"), 0);

  std::string expected =
      "[BOOT]\r\nbdlg=ja\r\nwobaum=true\r\nlipfad=C:\\\r\nrepfad=C:\\\r\n"
      "sortierung=true\r\nhochrunter=true\r\n \r\n"
      "[EIGENART]\r\nlaunch=C:\\WINDOWS\\WTNDR\\wtndrST.EXE\r\n"
      "tndr=C:\\WINDOWS\\WTNDR\\wtndr.EXE\r\nmodule=C:\\WINDOWS\\WTNDR\\wtndrMO\r\n"
      "sfarbe=0\r\n \r\n[STARTUP]\r\n";
  for (int k = 0; k <= 9; ++k)
    expected += "p" + std::to_string(k) + "=\r\nn" + std::to_string(k) + "=\r\n";
  expected += "panz=0\r\n \r\n[EXTEDIT]\r\neditor=\r\n";
  EXPECT_EQ(HostText("C:\\WINDOWS\\wtndr.INI"), expected);
  // 8 lines for BOOT and 6 for EIGENART, each with its closing line of one space, then 1 + 20 + 2
  // for STARTUP and 2 for EXTEDIT make 39.
  EXPECT_EQ(InitialConfigurationLines("C:\\WINDOWS\\WTNDR\\").size(), 39u);

  // Found under [EIGENART] here and under [eigenart] in the first test: section names match in any
  // case.
  EXPECT_EQ(Read(keys::moduleAtStartup).value, "C:\\WINDOWS\\WTNDR\\wtndrMO");
  EXPECT_EQ(Read(keys::userMenuCount).value, 0);
  EXPECT_FALSE(Read(keys::externalEditor).missing);  // present, empty
}

}  // namespace
}  // namespace wtndr
