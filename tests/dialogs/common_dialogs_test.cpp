/*
 * Runs the colour chooser and the file dialog as a caller would and works them from inside. Both
 * calls return only when their dialog has ended, so the steps are handed to Then beforehand and
 * run while the dialog is open. Each test then compares the request with what was chosen, after OK
 * and after Cancel. The file tests run on a temporary machine folder with a drive C of their own.
 */
#include "platform/user/dialogs/common_dialogs.h"

#include <cstdlib>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "tests/dialogs/fixture.h"

namespace tandor::user::testing {
namespace {

using CommonDialogTest = DialogTest;

TEST_F(CommonDialogTest, ColourChooserPreselectsAndKeepsTheCallersColoursUntilOk) {
  std::array<gdi::Color, 16> custom{};
  custom.fill(gdi::colors::kWhite);
  ChooseColorRequest request{main, gdi::Rgb(0, 128, 128), true, &custom};
  // Custom colours are changed in the dialog's own copy: button 726 takes the colour over there,
  // and the caller's array must still be white after Cancel.
  Then([&] {
    WindowHandle d = GetActiveWindow();
    EXPECT_EQ(GetDlgItemText(d, 723) + "," + GetDlgItemText(d, 724) + "," + GetDlgItemText(d, 725), "0,128,128");
    EXPECT_TRUE(Top().SetText(723, "10"));
    EXPECT_TRUE(Top().PushButton(726));  // into the custom colours
    EXPECT_TRUE(Top().PushButton(2));
  });
  EXPECT_FALSE(ChooseColor(request));
  EXPECT_EQ(request.color, gdi::Rgb(0, 128, 128));
  EXPECT_EQ(custom[0], gdi::colors::kWhite);

  Then([&] {
    EXPECT_TRUE(Top().SetText(723, "10"));
    EXPECT_TRUE(Top().SetText(724, "20"));
    // 999 passes the limit of three digits and is brought down to 255, which gives the colour 10,
    // 20, 255 below.
    EXPECT_TRUE(Top().SetText(725, "999"));  // the limit keeps three digits, the range 255
    EXPECT_TRUE(Top().PushButton(726));
    EXPECT_TRUE(Top().PushButton(1));
  });
  EXPECT_TRUE(ChooseColor(request));
  EXPECT_EQ(request.color, gdi::Rgb(10, 20, 255));
  EXPECT_EQ(custom[0], gdi::Rgb(10, 20, 255));
  EXPECT_EQ(custom[1], gdi::colors::kWhite);
}

class OpenDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "dialogs-machine-XXXXXX").string();
    // mkdtemp writes the folder's real name over the six X's, so it needs a string it may change.
    folder_ = mkdtemp(pattern.data());
    std::filesystem::create_directories(folder_ / "drives/C/PROGS/SUB");
    for (const char* file : {"PROGS/A.EXE", "PROGS/START.BAT", "PROGS/B.TXT", "PROGS/SUB/C.COM"})
      std::ofstream(folder_ / "drives/C" / file).close();
    // machine.ini has to be there before UseFolder, and the drive before the change to its root.
    // The base fixture is set up last, on the finished machine.
    std::ofstream(folder_ / "machine.ini") << "[drive C]\nroot=drives/C\n";
    machine::UseFolder(folder_);
    ASSERT_EQ(dos::ChangeDirectory("C:\\"), dos::kOk);
    DialogTest::SetUp();
  }
  void TearDown() override {
    // The reverse of SetUp: the dialogs go first, then the folder under them.
    DialogTest::TearDown();
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
};

TEST_F(OpenDialogTest, BrowsesDirectoriesFiltersAndDemandsAnExistingFile) {
  OpenFileRequest request{main, "Programme", "*.pif;*.bat;*.com;*.exe", "C:\\PROGS"};
  std::string listing;
  // The four steps run in turn: a missing file brings up a message box, the box is closed, a
  // directory's name with OK opens that directory, and a file picked there ends the dialog.
  Then([&] {
    // Remembers where the transcript ends, so that the listing holds only what this dump adds.
    std::size_t before = Transcript().size();
    Top().Dump();
    listing = Transcript().substr(before);
    EXPECT_TRUE(Top().SetText(1152, "fehlt.exe"));
    EXPECT_TRUE(Top().PushButton(1));
  });
  Then([&] {
    EXPECT_EQ(automation::TopModalDialog()->Name(), "msgbox");
    EXPECT_TRUE(Top().PushButton(1));
  });
  Then([&] {
    EXPECT_TRUE(Top().SetText(1152, "sub"));
    EXPECT_TRUE(Top().PushButton(1));
  });
  Then([&] {
    EXPECT_EQ(GetDlgItemText(GetActiveWindow(), 1088), "c:\\progs\\sub");
    EXPECT_TRUE(Top().SelectText(1120, "c.com"));
    EXPECT_TRUE(Top().PushButton(1));
  });
  EXPECT_TRUE(GetOpenFileName(request));
  EXPECT_EQ(request.file, "C:\\PROGS\\SUB\\C.COM");
  std::string cwd;
  ASSERT_EQ(dos::GetCurrentDirectory(0, cwd), dos::kOk);
  EXPECT_EQ(cwd, "C:\\");  // browsing changed nothing
  // B.TXT is missing because no pattern of the filter matches it.
  EXPECT_NE(listing.find("control 1120 list \"\" sel=-1 \"a.exe\" \"start.bat\"\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("control 1121 list \"\" sel=-1 \"[..]\" \"[sub]\"\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("control 1137 combo \"c:\" sel=0 \"c:\"\n"), std::string::npos) << listing;

  Then([&] { Key(key::kEscape); });
  EXPECT_FALSE(GetOpenFileName(request));
  EXPECT_EQ(request.file, "C:\\PROGS\\SUB\\C.COM");  // kept on Cancel
}

}  // namespace
}  // namespace tandor::user::testing
