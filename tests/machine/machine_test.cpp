/*
 * Checks how machine.ini in a machine folder is read into a description of the emulated PC, how
 * single sections are written back, and how running programs notice a change. Each test works in a
 * fresh temporary folder, writes an ini text there and reads it with Load, which takes the folder
 * directly. WriteDriveLabel, ReloadIfChanged and Current take no folder, so UseFolder has to be
 * called before them. That chosen folder, the environment variables and the change counter belong
 * to the whole process and outlast a single test.
 */
#include "platform/machine/machine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace tandor::machine;

namespace {

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char name[] = "/tmp/machine-test-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder = name;
  }
  void TearDown() override { fs::remove_all(folder); }

  void WriteIni(const std::string& content) {
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the test loads it. Binary mode keeps \r\n and \n as given.
    std::ofstream(folder / "machine.ini", std::ios::binary) << content;
  }
  std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path folder;
};

TEST_F(MachineTest, MissingIniGivesTheDefaults) {
  auto m = Load(folder);
  EXPECT_EQ(m.versionMajor, 3);
  EXPECT_EQ(m.versionMinor, 10);
  EXPECT_EQ(m.mode, WindowsMode::Enhanced);
  EXPECT_EQ(m.cpu, 486);
  EXPECT_EQ(m.screenWidth, 640);
  EXPECT_EQ(m.screenHeight, 480);
  EXPECT_EQ(m.windowsDir, "C:\\WINDOWS");
  ASSERT_NE(m.FindDrive('c'), nullptr);
  EXPECT_EQ(m.FindDrive('C')->root, folder / "drives" / "C");
  EXPECT_EQ(m.FindDrive('D'), nullptr);
  // The default drive has a root path, but no such folder exists yet, so it counts as a drive
  // without a medium.
  EXPECT_FALSE(m.FindDrive('C')->HasMedium());
}

TEST_F(MachineTest, ReadsKeysAndIgnoresBrokenLines) {
  WriteIni(
      "garbage before any section\n"
      "[Windows]\r\n"
      "Version = 3.0 ; comment\r\n"
      "mode=standard\n"
      "cpu=586\n"  // unknown value: default stays
      "screen=800x600\n"
      "baseunits=9x9\n"  // not one of the two: default stays
      "path=C:\\WINDOWS;C:\\DOS\n"
      "=no key\n"
      "[unknown]\n"
      "version=9.9\n"
      "[drive a]\n"
      "label=Diskette 1234\n"  // cut to 11
      "[drive D]\n"
      "type=remote\n"
      "root=/nonexistent/share\n"
      "capacity=12x\n"
      "readonly=1\n"
      "[drive 7]\n"
      "[programs]\n"
      "notepad.exe=gedit\n");
  auto m = Load(folder);
  // The 9.9 under [unknown] must not reach the version: a key counts only within its own section.
  EXPECT_EQ(m.versionMajor, 3);
  EXPECT_EQ(m.versionMinor, 0);
  EXPECT_EQ(m.mode, WindowsMode::Standard);
  EXPECT_EQ(m.cpu, 486);
  EXPECT_EQ(m.screenWidth, 800);
  EXPECT_EQ(m.baseUnitX, 8);
  EXPECT_EQ(m.searchPath, "C:\\WINDOWS;C:\\DOS");
  m.searchPath = " C:\\WINDOWS ;;C:\\DOS; ";
  // Splits at semicolons, trims the blanks around each folder and drops empty entries.
  EXPECT_EQ(m.SearchFolders(), (std::vector<std::string>{"C:\\WINDOWS", "C:\\DOS"}));
  EXPECT_EQ(m.FindDrive('C'), nullptr) << "configured drives replace the default C:";
  ASSERT_NE(m.FindDrive('A'), nullptr);
  // The section names no type; drive A is removable by default.
  EXPECT_EQ(m.FindDrive('A')->type, DriveType::Removable);
  EXPECT_EQ(m.FindDrive('A')->label, "Diskette 12");
  const Drive* d = m.FindDrive('D');
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->type, DriveType::Remote);
  EXPECT_EQ(d->root, fs::path("/nonexistent/share"));
  // "12x" is rejected as a whole rather than read as 12.
  EXPECT_FALSE(d->capacity.has_value());
  EXPECT_TRUE(d->readOnly);
  EXPECT_FALSE(d->HasMedium());
  // The program was written in small letters and is found under capitals; its value keeps its
  // case.
  EXPECT_EQ(m.programs.at("NOTEPAD.EXE"), "gedit");
}

TEST_F(MachineTest, VersionTexts) {
  // A single digit after the dot counts as tens, so "3.1" and "3.10" both give minor 10, while
  // "3.11" gives 11. A text that is no version leaves the default 3.10.
  struct Case {
    const char* text;
    int major, minor;
  } cases[] = {{"3.10", 3, 10}, {"3.1", 3, 10}, {"3.0", 3, 0}, {"3.11", 3, 11}, {"x.1", 3, 10}};
  for (const auto& c : cases) {
    WriteIni(std::string("[windows]\nversion=") + c.text + "\n");
    auto m = Load(folder);
    EXPECT_EQ(m.versionMajor, c.major) << c.text;
    EXPECT_EQ(m.versionMinor, c.minor) << c.text;
  }
}

TEST_F(MachineTest, EmptyRootIsADriveWithoutMedium) {
  // An empty root and a missing one differ: C gets no folder at all, while E falls back to
  // drives/E in the machine folder.
  WriteIni("[drive C]\nroot=\n[drive E]\ncapacity=1000\n");
  auto m = Load(folder);
  EXPECT_TRUE(m.FindDrive('C')->root.empty());
  EXPECT_FALSE(m.FindDrive('C')->HasMedium());
  EXPECT_EQ(m.FindDrive('E')->root, folder / "drives" / "E");
  EXPECT_EQ(m.FindDrive('E')->capacity, 1000u);
}

TEST_F(MachineTest, CreatesTheDefaultMachineOnce) {
  auto created = CreateDefaultIfMissing(folder);
  // The returned text names what was created; it is empty when there was nothing to do, as the
  // second call below shows.
  EXPECT_NE(created.find("machine.ini"), std::string::npos);
  EXPECT_NE(created.find("WIN.INI"), std::string::npos);
  auto windows = folder / "drives" / "C" / "WINDOWS";
  EXPECT_TRUE(fs::is_directory(windows / "SYSTEM"));
  auto winIni = ReadText(windows / "WIN.INI");
  // rfind with position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(winIni.rfind("[windows]\r\nload=\r\nrun=\r\n", 0), 0u);
  EXPECT_NE(winIni.find("[extensions]\r\ntxt=notepad.exe ^.txt\r\n"), std::string::npos);
  EXPECT_EQ(ReadText(windows / "SYSTEM.INI"), "[boot]\r\nshell=progman.exe\r\n");

  auto m = Load(folder);
  EXPECT_TRUE(m.FindDrive('C')->HasMedium());
  EXPECT_EQ(CreateDefaultIfMissing(folder), "");
}

TEST_F(MachineTest, TheDefaultMachineShowsTheHomeFolderAsD) {
  const char* home = std::getenv("HOME");
  std::string saved = home ? home : "";
  ::setenv("HOME", (folder / "home").c_str(), 1);
  EXPECT_EQ(LoadOrDefault(folder).FindDrive('D')->root, folder / "home");  // before it exists
  CreateDefaultIfMissing(folder);
  const auto machine = Load(folder);
  const auto d = machine.FindDrive('D');
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->root, folder / "home");
  EXPECT_EQ(d->type, DriveType::Fixed);
  ::setenv("HOME", saved.c_str(), 1);
}

// Sections are replaced, added and removed whole; every other line stays as it was.
TEST_F(MachineTest, DriveSectionsAreReplacedAddedAndRemoved) {
  WriteIni("; mine\n[drive A]\nroot=old ; here\n\n[drive C]\nroot=drives/C\n");
  // The body comes back raw, with its comment and the blank line before the next header, but
  // without its own header.
  EXPECT_EQ(ReadDriveSection(folder, 'a'), "root=old ; here\n\n");
  EXPECT_EQ(ReadDriveSection(folder, 'E'), std::nullopt);

  Drive e;
  e.letter = 'E';
  e.type = DriveType::Removable;
  e.root = "/media/stick";
  e.readOnly = true;
  ASSERT_TRUE(WriteDriveSection(folder, 'E', DriveSectionBody(e)));
  ASSERT_TRUE(WriteDriveSection(folder, 'A', std::string("root=new\n")));
  // The blank line belonged to the old section A and goes with it. The new section E is appended
  // at the end, with its empty label and capacity written out.
  EXPECT_EQ(ReadText(folder / "machine.ini"),
            "; mine\n[drive A]\nroot=new\n[drive C]\nroot=drives/C\n"
            "[drive E]\ntype=removable\nroot=/media/stick\nlabel=\ncapacity=\nreadonly=1\n");
  const auto machine = Load(folder);
  const auto read = machine.FindDrive('E');
  EXPECT_EQ(read->root, fs::path("/media/stick"));
  EXPECT_TRUE(read->readOnly);

  ASSERT_TRUE(WriteDriveSection(folder, 'A', std::nullopt));
  // Removing a section that is not there counts as success.
  ASSERT_TRUE(WriteDriveSection(folder, 'Q', std::nullopt));
  EXPECT_EQ(ReadText(folder / "machine.ini").find("[drive A]"), std::string::npos);
  EXPECT_EQ(Load(folder).FindDrive('A'), nullptr);

  // The platform's home is one section of its own, written once and replaced in place.
  ASSERT_TRUE(WritePlatformHome(folder, "/opt/old"));
  ASSERT_TRUE(WritePlatformHome(folder, "/opt/tandor"));
  const std::string text = ReadText(folder / "machine.ini");
  // First and last hit at the same place mean a single section. Both would also agree if there
  // were none, which the last check of this test rules out.
  EXPECT_EQ(text.find("[platform]"), text.rfind("[platform]"));
  EXPECT_NE(text.find("[drive E]"), std::string::npos);
  EXPECT_EQ(Load(folder).platformHome, fs::path("/opt/tandor"));
}

TEST_F(MachineTest, WritingALabelKeepsEveryOtherLine) {
  fs::create_directories(folder / "drives" / "C");
  const std::string before =
      "; mine\n[drive C]\nroot=drives/C ; here\nlabel=OLD\nreadonly=0\n\n[drive D]\nroot=d\n";
  WriteIni(before);
  UseFolder(folder);
  ASSERT_TRUE(WriteDriveLabel('c', "NEU"));
  EXPECT_EQ(
      ReadText(folder / "machine.ini"),
      "; mine\n[drive C]\nroot=drives/C ; here\nlabel=NEU\nreadonly=0\n\n[drive D]\nroot=d\n");
  // The current machine shows the new label at once, without a call of ReloadIfChanged.
  EXPECT_EQ(Current().FindDrive('C')->label, "NEU");

  // Section D has no label line yet, so one is added behind its root.
  ASSERT_TRUE(WriteDriveLabel('D', "\xC4RGER"));  // ANSI in, UTF-8 in the file
  EXPECT_NE(ReadText(folder / "machine.ini").find("[drive D]\nroot=d\nlabel=ÄRGER\n"),
            std::string::npos);
  // A drive that the machine does not have gets no section, unlike the implicit C: in the next
  // test.
  EXPECT_FALSE(WriteDriveLabel('Q', "X"));
}

TEST_F(MachineTest, LabelOfTheImplicitDriveGetsItsSection) {
  WriteIni("[windows]\ncpu=386\n");
  UseFolder(folder);
  ASSERT_TRUE(WriteDriveLabel('C', "DATEN"));
  auto m = Load(folder);
  EXPECT_EQ(m.cpu, 386);
  EXPECT_EQ(m.FindDrive('C')->label, "DATEN");
  EXPECT_EQ(m.FindDrive('C')->root, folder / "drives" / "C");
}

// Two programs writing labels of different drives at once: neither write is lost.
TEST_F(MachineTest, LabelWritesOfTwoProcessesBothLand) {
  WriteIni("[drive C]\nroot=drives/C\n[drive D]\nroot=drives/D\n");
  UseFolder(folder);
  constexpr int kRounds = 60;
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves by _exit, so it neither runs the remaining tests nor removes the folder the
  // parent still uses.
  if (child == 0) {
    UseFolder(folder);
    for (int i = 0; i < kRounds; ++i) WriteDriveLabel('D', "D" + std::to_string(i));
    ::_exit(0);
  }
  for (int i = 0; i < kRounds; ++i) WriteDriveLabel('C', "C" + std::to_string(i));
  // The file is read only after the child has ended, when both last labels, "C59" and "D59", have
  // to be there. A write based on an outdated copy of the file would bring back an older label of
  // the other drive.
  int status = 0;
  ::waitpid(child, &status, 0);
  auto m = Load(folder);
  EXPECT_EQ(m.FindDrive('C')->label, "C" + std::to_string(kRounds - 1));
  EXPECT_EQ(m.FindDrive('D')->label, "D" + std::to_string(kRounds - 1));
}

int changes = 0;
void CountChange() { ++changes; }

TEST_F(MachineTest, ReloadsWhenAnotherProcessChangedTheFile) {
  // A callback stays registered for the life of the process; the flag keeps a repeated run from
  // counting each change twice.
  static bool registered = false;
  if (!registered) OnMachineChanged(CountChange);
  registered = true;
  WriteIni("[drive C]\nlabel=EINS\n");
  UseFolder(folder);
  // Taken after UseFolder, so that only the reloads below are counted.
  int before = changes;
  ReloadIfChanged();
  EXPECT_EQ(changes, before);
  // The new label is one character longer, so the file's size differs even if both writes fall
  // into the same tick of its time stamp.
  WriteIni("[drive C]\nlabel=ZWEI2\n");
  ReloadIfChanged();
  EXPECT_EQ(changes, before + 1);
  EXPECT_EQ(Current().FindDrive('C')->label, "ZWEI2");
}

TEST_F(MachineTest, ChosenFolderFollowsTheEnvironment) {
  ::setenv("TANDOR_MACHINE", folder.c_str(), 1);
  // TANDOR_MACHINE is taken as it stands, while the folders found through XDG_DATA_HOME and HOME
  // get "tandor" appended. Each of the first two variables is unset before the next case, so that
  // it cannot decide that one.
  EXPECT_EQ(ChosenFolder(), folder);
  ::unsetenv("TANDOR_MACHINE");
  ::setenv("XDG_DATA_HOME", "/x/data", 1);
  EXPECT_EQ(ChosenFolder(), fs::path("/x/data/tandor"));
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/x/home", 1);
  EXPECT_EQ(ChosenFolder(), fs::path("/x/home/.local/share/tandor"));
}

}  // namespace
