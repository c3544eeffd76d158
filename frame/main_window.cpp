/*
 * Lays out and runs the main window. The constructor computes the layout from the screen size,
 * stores its width and height in the program state, creates the buttons and the scroll bar and
 * fills the command table. From then on menu items, keys, picture buttons and some mouse actions
 * reach their feature through that table, as functions that take the program state. SetupWindow
 * puts the window handles into the state, where other code finds its owner window. Painting,
 * scrolling and mouse presses go to the panel functions, the questions before closing to the
 * session functions.
 */
#include "frame/main_window.h"

#include <cmath>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "fileops/attributes.h"
#include "fileops/copy.h"
#include "fileops/delete.h"
#include "fileops/file_info.h"
#include "fileops/make_directory.h"
#include "fileops/move.h"
#include "fileops/rename.h"
#include "fileops/search.h"
#include "fileops/shredder.h"
#include "frame/about_box.h"
#include "frame/options.h"
#include "frame/session_control.h"
#include "launch/associations.h"
#include "launch/editors.h"
#include "launch/execute.h"
#include "launch/user_menu.h"
#include "panels/disk_info.h"
#include "panels/drives.h"
#include "panels/marking.h"
#include "panels/navigation.h"
#include "panels/panel_display.h"
#include "panels/volume_label.h"
#include "platform/framework/message_box.h"
#include "platform/shell/help.h"
#include "platform/text/text.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace gdi = tandor::gdi;
namespace user = tandor::user;
namespace framework = tandor::framework;

constexpr int kScrollBarWidth = 24;

// Halves go away from zero: 115.2 gives 115, 102.5 gives 103.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }

gdi::Rect Sized(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// The commands whose features are still to be built do nothing yet.
[[maybe_unused]] void NotYetBuilt() {}

void CloseMainWindow(ProgramState& state) {
  // Asks nothing itself: the question whether to leave is put by CanClose. A handle without a
  // window object is passed over.
  if (framework::Window* window = framework::Window::FromHandle(state.mainWindow)) window->CloseWindow();
}

void HelpOnHelp(ProgramState&) { tandor::shell::Help("winhelp.hlp", tandor::shell::kHelpOnHelp, ""); }
void HelpIndex(ProgramState&) { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpContents, ""); }
void HelpOnMenus(ProgramState&) { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, "Pull-Down Menü"_ansi); }

}  // namespace

// On 640 x 480 the height is 405, the step 64 and the offset 63: the buttons stand at x 1, 65 and
// so on up to 577, and at y 384. On 800 x 600 the height is 525 - 24 = 501, the step 80 and the
// offset 78 - 7 = 71: x 9, 89 and so on up to 729, and y 486.
MainLayout ComputeMainLayout(int screenWidth, int screenHeight) {
  MainLayout layout;
  int width = screenWidth;
  int height = screenHeight - 75;
  if (height > 500) height -= 24;
  int offset = width > 650 ? 78 : 63;
  const int step = Rounded(width / 10.0);
  // 12 is half of kScrollBarWidth, so the bar is centred: 640 / 2 - 12 = 308.
  const int barX = Rounded(width / 2.0) - 12;
  // A height of exactly 500 (screens 575 and 599 pixels high) takes the tall layout: its
  // scroll bar matches the list boxes of that height.
  const bool tall = height >= 500;
  if (tall) offset -= 7;
  int buttonY = tall ? height - 15 : height - 21;
  layout.scrollBar = Sized(barX, 38, kScrollBarWidth, tall ? 405 : 307);
  int buttonStep = step;
  // This width gets the fixed layout 800 x 501 in place of the computed one. It must come after
  // the steps above, whose results it replaces; only offset carries over, 71 at 1024 x 768, so the
  // buttons start at x 9 as on 800 x 600.
  if (width == 1024) {
    layout.scrollBar = Sized(385, 38, 29, 402);
    width = 800;
    height = 501;
    buttonStep = 80;
    buttonY = 501 - 21;
  }
  for (int k = 1; k <= 10; ++k) layout.buttons[k - 1] = {k * buttonStep - offset, buttonY};
  layout.layoutWidth = width;
  layout.layoutHeight = height;
  return layout;
}

MainWindow::MainWindow(ProgramState& state) : Window(nullptr, "Tandor for Windows"), state_(state) {
  const int screenWidth = user::metrics::ScreenWidth();
  const int screenHeight = user::metrics::ScreenHeight();
  Attr().rect = {0, 0, screenWidth, screenHeight};
  AssignMenu(state_.shellMode ? "isshell" : "generic");
  const MainLayout layout = ComputeMainLayout(screenWidth, screenHeight);
  state_.layoutWidth = static_cast<std::int16_t>(layout.layoutWidth);
  state_.layoutHeight = static_cast<std::int16_t>(layout.layoutHeight);
  // Size 0: a button takes its size from its pictures (1000, 3000 and 5000 + its id).
  for (int k = 0; k < kButtonCount; ++k) {
    const gdi::Point at = layout.buttons[k];
    buttons_[k] = std::make_unique<framework::Button>(this, kFirstButton + k, "", gdi::Rect{at.x, at.y, at.x, at.y});
  }
  scrollBar_ = std::make_unique<framework::ScrollBar>(this, kScrollBar, layout.scrollBar);
  BuildCommandTable();
}

// Every command of the menus, the keys and the buttons, in one place.
void MainWindow::BuildCommandTable() {
  struct Row {
    int id;
    void (*run)(ProgramState&);
  };
  static constexpr Row kRows[] = {
      // Files and directories
      {kFileInfoCommand, FileInfoCommand},
      {kEditCommand, EditWithNotepad},
      {kExternalEditorCommand, EditWithExternalEditor},
      {kCopyCommand, CopyCommand},
      {kMoveCommand, MoveCommand},
      {kRenameCommand, RenameCommand},
      {kAttributesCommand, AttributesCommand},
      {kSearchCommand, SearchCommand},
      {kDeleteCommand, DeleteCommand},
      {kShredderCommand, ShredderCommand},
      {kMakeDirectoryCommand, MakeDirectoryCommand},
      // Marking
      {kMarkCommand, MarkByPattern},
      {kUnmarkCommand, UnmarkByPattern},
      {kToggleMarkCommand, ToggleMarkAndMoveDown},
      {kToggleMarkInPlaceCommand, ToggleMarkInPlace},
      // Executing
      {kExecuteCommand, ExecuteCommand},
      {kParameterLineCommand, ParameterLineCommand},
      {kDosCommand, DosCommandLine},
      {kWindowsCommand, WindowsCommandLine},
      {kCommandInterpreterCommand, StartCommandInterpreter},
      // Session and shell
      {kQuitCommand, CloseMainWindow},
      {kEndWindowsCommand, EndWindowsCommand},
      {kRestartWindowsCommand, RestartWindowsCommand},
      {kShellCommand, ShellDialogCommand},
      {kProgramManagerCommand, StartProgramManager},
      {kSystemEditorCommand, StartSystemEditor},
      {kControlPanelCommand, StartControlPanel},
      {kTaskManagerCommand, StartTaskManager},
      // Drives and disks
      {kLeftDriveCommand, ChooseLeftDrive},
      {kRightDriveCommand, ChooseRightDrive},
      {kDiskInformationCommand, ShowDiskInformation},
      {kVolumeLabelCommand, VolumeLabelCommand},
      {kFormatDriveACommand, FormatDriveA},
      {kFormatDriveBCommand, FormatDriveB},
      // Options
      {kConfirmationsCommand, ConfirmationsCommand},
      {kMouseButtonsCommand, MouseButtonsCommand},
      {kSortOrderCommand, SortOrderCommand},
      {kTextColourCommand, TextColourCommand},
      {kAssociationsCommand, AssociationsCommand},
      {kInstallEditorCommand, InstallExternalEditor},
      // User application menu
      {kAddToUserMenuCommand, AddToUserMenu},
      {kRemoveFromUserMenuCommand, RemoveFromUserMenu},
      {kUserMenuCommand, OpenUserMenu},
      // Help and about
      {kHelpOnHelpCommand, HelpOnHelp},
      {kHelpIndexCommand, HelpIndex},
      {kHelpOnMenusCommand, HelpOnMenus},
      {kAboutCommand, ShowAboutBox},
      // Panels
      {kLineDownCommand, LineDown},
      {kLineUpCommand, LineUp},
      {kSwitchPanelCommand, SwitchPanel},
      {kPageDownCommand, PageDown},
      {kPageUpCommand, PageUp},
      {kFirstEntryCommand, FirstEntry},
      {kLastEntryCommand, LastEntry},
  };
  // run is copied into each handler, while state_ is reached through this, so the handlers must
  // not outlive the window.
  for (const Row& row : kRows)
    AddCommand(row.id, [this, run = row.run](const framework::CommandEvent&) { run(state_); });
  // Buttons 1 to 9 repeat F1 to F9 (F3 itself sends the move button), button 10 opens the about box.
  static constexpr int kButtonCommands[kButtonCount] = {
      kLeftDriveCommand, kRightDriveCommand, kMoveCommand, kEditCommand, kCopyCommand,
      kRenameCommand, kMakeDirectoryCommand, kDeleteCommand, kQuitCommand, kAboutCommand};
  for (int k = 0; k < kButtonCount; ++k)
    AddCommand(kFirstButton + k, [this, command = kButtonCommands[k]](const framework::CommandEvent&) {
      // Goes back through the table rather than to the function, so a button cannot drift from the
      // menu command it repeats.
      RunCommand(command);
    });
}

void MainWindow::RunCommand(int id) { DispatchCommand({id, 0, {}}); }

void MainWindow::GetWindowClass(user::WindowClass& cls) {
  // Windows sends double-click messages only to classes with this style; without it
  // LeftButtonDoubleClick would not be called.
  cls.style = user::kClassDoubleClicks;
  cls.cursor = "";  // the program sets its cursors itself
  cls.icon = "Vello";
  cls.background = gdi::brushes::kLightGrey;
}

void MainWindow::SetupWindow() {
  // The handles exist only now, after creation, so the constructor could not store them.
  state_.mainWindow = Handle();
  state_.scrollBar = scrollBar_->Handle();
}

void MainWindow::Paint(gdi::DeviceContext& dc, const gdi::Rect&) { PaintPanels(dc); }

// The window keeps its standard size; maximised and minimised are accepted.
void MainWindow::Size(int, gdi::Size client) {
  if (state_.leftPanel.count < 0) return;  // start-up is not finished
  gdi::Rect standard = Sized(-1, -1, state_.layoutWidth, state_.layoutHeight + 10);
  if (user::metrics::ScreenWidth() == 1024) {
    standard = Sized(111, 71, state_.layoutWidth + 10, state_.layoutHeight + 100);
  } else {
    // One axis inside its band is enough to put the window back: a width of 500 in a layout of 640
    // gives 78.1. Values near 0 (an icon) and near or above 100 (maximised) lie outside the band
    // and are left alone.
    const double px = client.width * 100.0 / state_.layoutWidth;
    const double py = client.height * 100.0 / state_.layoutHeight;
    if (!((px > 6.0 && px < 97.89) || (py > 9.0 && py < 88.63))) return;
  }
  // Moving brings a new size message, so the comparison keeps a window already in place from being
  // moved over and over.
  if (user::GetWindowRect(Handle()) != standard) user::MoveWindow(Handle(), standard);
}

void MainWindow::LeftButtonDown(gdi::Point p, unsigned) { PressEntry(p); }

void MainWindow::RightButtonDown(gdi::Point p, unsigned) {
  // The press is handled first, as with the left button, and the mark changes only when PressEntry
  // reports true.
  if (PressEntry(p)) RunCommand(kToggleMarkInPlaceCommand);
}

void MainWindow::LeftButtonDoubleClick(gdi::Point, unsigned) {
  // The point is not needed: the first press of the double click has already gone through
  // LeftButtonDown.
  if (!DoubleClickOnCursor()) return;
  RunCommand(kExecuteCommand);
  SyncScrollBar();
  user::SetCursor("zeiger");
}

void MainWindow::VerticalScroll(int code, int position, user::WindowHandle) { ScrollPanel(code, position); }

// Tells Windows Help that this program is done with it, so that a help window it opened need not
// stay behind.
void MainWindow::Destroyed() { tandor::shell::Help("wtndr.HLP", tandor::shell::kHelpQuit, ""); }

bool MainWindow::CanClose() { return MayCloseProgram(state_); }

bool MainWindow::QueryEndSession() { return MayEndSession(state_); }

}  // namespace wtndr
