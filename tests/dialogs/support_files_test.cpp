/*
 * Checks the text files that hold the pictures of the styled controls and the templates of the
 * common dialogs. The first tests parse the built files back and compare them with the built-in
 * contents, then feed the parsers damaged input. The later test lays files into a temporary
 * machine folder and looks at the screen and at captions to see whether they were used. What was
 * loaded is remembered between uses, so ForgetSupportFiles must follow each change of the files or
 * of the machine.
 */
#include "platform/user/dialogs/support_files.h"

#include <cstdlib>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/user/dialogs/common_dialogs.h"
#include "platform/user/dialogs/message_box.h"
#include "tests/dialogs/fixture.h"

namespace tandor::user::testing {
namespace {
namespace fs = std::filesystem;

constexpr gdi::Color kMagenta = gdi::Rgb(255, 0, 255);

bool SamePixels(const gdi::Image& a, const gdi::Image& b) {
  // Sizes must agree first, because the loops read both images with the bounds of the first.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Opaque(x, y) != b.Opaque(x, y) || (a.Opaque(x, y) && a.Get(x, y) != b.Get(x, y))) return false;
  return true;
}

TEST(SupportFiles, TheBuiltFilesCarryExactlyTheBuiltInContents) {
  auto pictures = ParseStyledControlsFile(StyledControlsFile());
  ASSERT_TRUE(pictures);
  // With the count fixed here and each picture compared by its id below, a picture that is left
  // out of the file is noticed.
  ASSERT_EQ(pictures->size(), std::size(internal::look::kStandardButtonIds) + std::size(internal::look::kBoxIconStyles));
  for (const auto& p : *pictures) {
    // The id means a box icon style or a button id depending on the icon flag, so it must be
    // looked up in the matching set.
    const gdi::Image& builtIn = p.icon ? *internal::look::BuiltInBoxIcon(p.id)
                                       : internal::look::BuiltInPicture(static_cast<int>(p.id));
    EXPECT_TRUE(SamePixels(p.image, builtIn)) << p.id;
  }
  auto dialogs = ParseCommonDialogsFile(CommonDialogsFile());
  ASSERT_TRUE(dialogs);
  auto builtIn = internal::BuiltInCommonDialogs();
  ASSERT_EQ(dialogs->size(), builtIn.size());
  // Compared index by index: the file must keep the order of the built-in dialogs and of their
  // controls.
  for (std::size_t i = 0; i < builtIn.size(); ++i) {
    const auto &got = (*dialogs)[i], &want = builtIn[i];
    EXPECT_EQ(got.name + got.caption, want.name + want.caption);
    EXPECT_EQ(got.style, want.style);
    ASSERT_EQ(got.controls.size(), want.controls.size()) << want.name;
    for (std::size_t c = 0; c < want.controls.size(); ++c) {
      const auto &g = got.controls[c], &w = want.controls[c];
      EXPECT_TRUE(g.kind == w.kind && g.id == w.id && g.text == w.text && g.flags == w.flags && g.limit == w.limit &&
                  g.className == w.className && g.rect.x == w.rect.x && g.rect.y == w.rect.y &&
                  g.rect.width == w.rect.width && g.rect.height == w.rect.height)
          << want.name << " control " << c;
    }
  }
}

TEST(SupportFiles, BrokenFilesAreRefused) {
  // Each entry breaks a single rule, so that no other fault can be the cause of the refusal. In
  // the third, the size 2 x 1 asks for two letters but the row has one.
  const char* pictures[] = {
      "",
      "picture button 1 2 1\nrow aa\nend\n",                             // no header
      "TANDOR-BWCC 1\npicture button 1 2 1\ncolor a FF0000\nrow a\nend\n",  // short row
      "TANDOR-BWCC 1\npicture button 1 2 1\nrow ab\nend\n",              // letters without colours
      "TANDOR-BWCC 1\npicture button 1 2 2\ncolor a FF0000\nrow aa\nend\n",  // a row missing
      "TANDOR-BWCC 1\npicture button 1 2 1\ncolor a FF0000\nrow aa\n",     // no end
  };
  for (const char* file : pictures) EXPECT_FALSE(ParseStyledControlsFile(file)) << file;
  // The last entry is well formed up to its control kind, "knob", which the parser does not know.
  const char* dialogs[] = {
      "TANDOR-COMMDLG 1\ndialog \"A\" \"B\" 1 2 3 4 0x0 system\n",                                // no end
      "TANDOR-COMMDLG 1\ndialog \"A\" \"B 1 2 3 4 0x0 system\nend\n",                            // open quote
      "TANDOR-COMMDLG 1\ndialog \"A\" \"B\" 1 2 3 4 0x0 system\ncontrol knob 1 0 0 1 1 0x0 0 \"\" \"\"\nend\n",
  };
  for (const char* file : dialogs) EXPECT_FALSE(ParseCommonDialogsFile(file)) << file;
}

// A machine whose Windows directories hold what a test lays there.
class InstalledSupportFilesTest : public DialogTest {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable string and not a
    // temporary or a literal.
    std::string pattern = (fs::temp_directory_path() / "support-machine-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    fs::create_directories(folder_ / "drives/C/WINDOWS/SYSTEM");
    std::ofstream(folder_ / "machine.ini") << "[drive C]\nroot=drives/C\n";
    machine::UseFolder(folder_);
    dos::Reset();
    // The folder must be in use and earlier files forgotten before the base class opens windows,
    // so that nothing from a former machine is still in effect.
    ForgetSupportFiles();
    DialogTest::SetUp();
  }
  void TearDown() override {
    // The window goes first, while the machine's folder still exists; the files are removed last.
    DialogTest::TearDown();
    ForgetSupportFiles();
    fs::remove_all(folder_);
  }
  // The name is a path below drive C written with forward slashes, as it is used on the host.
  // Binary mode keeps the line ends as given.
  void Install(const char* dosName, const std::string& content) {
    std::ofstream(folder_ / "drives/C" / dosName, std::ios::binary) << content;
    ForgetSupportFiles();
  }
  // Magenta pixels on the screen while the next dialog or box waits.
  int MagentaWhileShown(const std::function<void()>& show) {
    // Stays -1 if the step never ran, which a test can tell from a box without magenta.
    int count = -1;
    Then([&] {
      // The step may run before the box is painted, so waiting messages are handled before the
      // pixels are counted.
      Pump();
      count = 0;
      for (auto pixel : display::Current().Screen().pixels) count += gdi::FromPixel(pixel) == kMagenta;
      EndDialog(GetActiveWindow(), 1);
    });
    show();
    return count;
  }
  std::string ColorCaption() {
    std::string caption;
    ChooseColorRequest request{main, gdi::colors::kBlack, false, nullptr};
    Then([&] {
      caption = GetWindowText(GetActiveWindow());
      // Ends the dialog as cancelled, with the id 2, since just its caption is of interest.
      EndDialog(GetActiveWindow(), 2);
    });
    ChooseColor(request);
    return caption;
  }
  fs::path folder_;
};

// Two pictures of 4 x 4, so 16 magenta pixels whenever one of them is drawn in its own size. The
// lines end in \r\n, so the parser has to accept these as well.
std::string MagentaSquares() {
  std::string rows;
  for (int y = 0; y < 4; ++y) rows += "row aaaa\r\n";
  return "TANDOR-BWCC 1\r\npicture button 998 4 4\r\ncolor a FF00FF\r\n" + rows + "end\r\n" +
         "picture icon 0x40 4 4\r\ncolor a FF00FF\r\n" + rows + "end\r\n";
}

TEST_F(InstalledSupportFilesTest, InstalledFilesReachTheScreenAndMissingOrBrokenOnesLeaveTheBuiltIn) {
  DialogTemplate helpBox{"HILFEBOX", "Hilfe", {10, 10, 120, 60}, kDialogCaption, {Button(998, "&Hilfe", {10, 10, 60, 24})}};
  auto helpButton = [&] { DialogBox(helpBox, main); };
  auto informationBox = [&] { StyledMessageBox(main, "Text", "Titel", mb::kIconInformation); };
  auto plainBox = [&] { MessageBox(main, "Text", "Titel", mb::kIconInformation); };

  // The counts before installing must be 0; otherwise magenta found later would prove nothing.
  EXPECT_EQ(MagentaWhileShown(helpButton), 0);
  EXPECT_EQ(MagentaWhileShown(informationBox), 0);
  EXPECT_EQ(ColorCaption(), "Farbe");

  Install("WINDOWS/BWCC.DLL", MagentaSquares());
  std::string commonDialogs = CommonDialogsFile();
  // The 7 covers the five letters and both quotes, so the whole quoted caption is exchanged and
  // the line stays readable for the parser.
  commonDialogs.replace(commonDialogs.find("\"Farbe\""), 7, "\"Farbwahl\"");
  Install("WINDOWS/SYSTEM/COMMDLG.DLL", commonDialogs);
  EXPECT_EQ(MagentaWhileShown(helpButton), 16);
  EXPECT_EQ(MagentaWhileShown(plainBox), 0) << "the system's box keeps its own icons";
  EXPECT_EQ(MagentaWhileShown(informationBox), 16);
  EXPECT_EQ(ColorCaption(), "Farbwahl");
  EXPECT_NE(InstalledButtonPicture(998), nullptr);
  EXPECT_EQ(InstalledButtonPicture(1), nullptr) << "what the file lacks stays built in";

  // Neither content can be parsed, so the built-in picture and caption must come back instead of
  // the ones loaded before.
  Install("WINDOWS/BWCC.DLL", "MZ kein Bild");
  Install("WINDOWS/SYSTEM/COMMDLG.DLL", "");
  EXPECT_EQ(MagentaWhileShown(helpButton), 0);
  EXPECT_EQ(ColorCaption(), "Farbe");
}

}  // namespace
}  // namespace tandor::user::testing
