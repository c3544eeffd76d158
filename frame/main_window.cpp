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

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace gdi = tandor::gdi;
namespace user = tandor::user;
namespace framework = tandor::framework;

constexpr int kFirstButton = 901;
constexpr int kScrollBarId = 911;
constexpr int kScrollBarWidth = 24;

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

gdi::Rect Sized(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// The commands whose features are still to be built do nothing yet.
[[maybe_unused]] void NotYetBuilt() {}

void CloseMainWindow(ProgramState& state) {
  if (framework::Window* window = framework::Window::FromHandle(state.mainWindow)) window->CloseWindow();
}

void HelpOnHelp(ProgramState&) { tandor::shell::Help("winhelp.hlp", tandor::shell::kHelpOnHelp, ""); }
void HelpIndex(ProgramState&) { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpContents, ""); }
void HelpOnMenus(ProgramState&) { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, "Pull-Down Menü"_ansi); }

}  // namespace

MainLayout ComputeMainLayout(int screenWidth, int screenHeight) {
  MainLayout layout;
  int width = screenWidth;
  int height = screenHeight - 75;
  if (height > 500) height -= 24;
  int offset = width > 650 ? 78 : 63;
  const int step = Rounded(width / 10.0);
  const int barX = Rounded(width / 2.0) - 12;
  // A height of exactly 500 (screens 575 and 599 pixels high) takes the tall layout: its
  // scroll bar matches the list boxes of that height.
  const bool tall = height >= 500;
  if (tall) offset -= 7;
  int buttonY = tall ? height - 15 : height - 21;
  layout.scrollBar = Sized(barX, 38, kScrollBarWidth, tall ? 405 : 307);
  int buttonStep = step;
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
  for (int k = 0; k < 10; ++k) {
    const gdi::Point at = layout.buttons[k];
    buttons_[k] = std::make_unique<framework::Button>(this, kFirstButton + k, "", gdi::Rect{at.x, at.y, at.x, at.y});
  }
  scrollBar_ = std::make_unique<framework::ScrollBar>(this, kScrollBarId, layout.scrollBar);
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
      {108, FileInfoCommand},
      {103, EditWithNotepad},
      {110, EditWithExternalEditor},
      {1005, CopyCommand},
      {1003, MoveCommand},
      {1006, RenameCommand},
      {107, AttributesCommand},
      {111, SearchCommand},
      {1008, DeleteCommand},
      {112, ShredderCommand},
      {1007, MakeDirectoryCommand},
      // Marking
      {1021, MarkByPattern},
      {1022, UnmarkByPattern},
      {1020, ToggleMarkAndMoveDown},
      {886, ToggleMarkInPlace},
      // Executing
      {1014, ExecuteCommand},
      {1015, ParameterLineCommand},
      {104, DosCommandLine},
      {106, WindowsCommandLine},
      {105, StartCommandInterpreter},
      // Session and shell
      {101, CloseMainWindow},
      {102, EndWindowsCommand},
      {109, RestartWindowsCommand},
      {405, ShellDialogCommand},
      {551, StartProgramManager},
      {552, StartSystemEditor},
      {554, StartControlPanel},
      {555, StartTaskManager},
      // Drives and disks
      {1001, ChooseLeftDrive},
      {1002, ChooseRightDrive},
      {304, ShowDiskInformation},
      {303, VolumeLabelCommand},
      {301, FormatDriveA},
      {302, FormatDriveB},
      // Options
      {401, ConfirmationsCommand},
      {402, MouseButtonsCommand},
      {403, SortOrderCommand},
      {409, TextColourCommand},
      {410, AssociationsCommand},
      {408, InstallExternalEditor},
      // User application menu
      {406, AddToUserMenu},
      {407, RemoveFromUserMenu},
      {553, OpenUserMenu},
      // Help and about
      {501, HelpOnHelp},
      {502, HelpIndex},
      {503, HelpOnMenus},
      {602, ShowAboutBox},
      // Panels
      {1011, LineDown},
      {1012, LineUp},
      {1013, SwitchPanel},
      {1016, PageDown},
      {1017, PageUp},
      {1018, FirstEntry},
      {1019, LastEntry},
  };
  for (const Row& row : kRows)
    AddCommand(row.id, [this, run = row.run](const framework::CommandEvent&) { run(state_); });
  // Buttons 1 to 9 repeat F1 to F9 (F3 itself sends 903), button 10 opens the about box.
  static constexpr int kButtonCommands[10] = {1001, 1002, 1003, 103, 1005, 1006, 1007, 1008, 101, 602};
  for (int k = 0; k < 10; ++k)
    AddCommand(kFirstButton + k, [this, command = kButtonCommands[k]](const framework::CommandEvent&) {
      RunCommand(command);
    });
}

void MainWindow::RunCommand(int id) { DispatchCommand({id, 0, {}}); }

void MainWindow::GetWindowClass(user::WindowClass& cls) {
  cls.style = user::kClassDoubleClicks;
  cls.cursor = "";  // the program sets its cursors itself
  cls.icon = "Vello";
  cls.background = gdi::brushes::kLightGrey;
}

void MainWindow::SetupWindow() {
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
    const double px = client.width * 100.0 / state_.layoutWidth;
    const double py = client.height * 100.0 / state_.layoutHeight;
    if (!((px > 6.0 && px < 97.89) || (py > 9.0 && py < 88.63))) return;
  }
  if (user::GetWindowRect(Handle()) != standard) user::MoveWindow(Handle(), standard);
}

void MainWindow::LeftButtonDown(gdi::Point p, unsigned) { PressEntry(p); }

void MainWindow::RightButtonDown(gdi::Point p, unsigned) {
  if (PressEntry(p)) RunCommand(886);
}

void MainWindow::LeftButtonDoubleClick(gdi::Point, unsigned) {
  if (!DoubleClickOnCursor()) return;
  RunCommand(1014);
  SyncScrollBar();
  user::SetCursor("zeiger");
}

void MainWindow::VerticalScroll(int code, int position, user::WindowHandle) { ScrollPanel(code, position); }

void MainWindow::Destroyed() { tandor::shell::Help("wtndr.HLP", tandor::shell::kHelpQuit, ""); }

bool MainWindow::CanClose() { return MayCloseProgram(state_); }

bool MainWindow::QueryEndSession() { return MayEndSession(state_); }

}  // namespace wtndr
