// The state of one run of the file manager in one object: the panels, the settings of the
// run and the handles of the main window and the progress window. Texts are ANSI.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "boxes/progress.h"
#include "core/panel_state.h"
#include "core/path_list.h"
#include "platform/gdi/color.h"
#include "platform/gdi/geometry.h"
#include "platform/shell/help.h"
#include "platform/user/messages.h"

namespace wtndr {

// Where the last mouse press in the panels landed: row 1 .. 20 and the side.
struct PanelPress {
  int row = 0;
  bool left = true;
};

struct ProgramState {
  // The panels.
  PanelState leftPanel;
  PanelState rightPanel;
  bool leftActive = true;           // the left panel holds the bar and gets the commands
  bool sortByExtension = true;      // files sort by extension, else by name
  bool sortAscending = true;
  bool filesChanged = false;        // a file operation changed the disk: read the panels again
  bool driveDialogForLeft = false;  // side the drive dialog was last opened for
  // Set by the start-up: the scroll bar gets the range 1 .. count and the position 1.
  std::function<void(int count)> setPanelScrollRange = [](int) {};
  // The panels' list areas in the main window, fixed at start-up; a double click counts
  // on the row of the last press.
  tandor::gdi::Rect leftListRect;
  tandor::gdi::Rect rightListRect;
  PanelPress lastPress;

  // The drawing area: the screen's width (800 for a 1024-pixel screen, at most 800 after
  // start-up) and its height less the window's own rows (405 at 640 x 480, 501 at 800 x 600
  // and at 1024 x 768).
  std::int16_t layoutWidth = 640;
  std::int16_t layoutHeight = 405;
  // The panels' text colour, red in the low byte; saved with the session.
  std::uint32_t textColour = 0;

  // SYSTEM.INI names another shell than the Program Manager.
  bool shellMode = false;
  std::string modeText;   // "Erweitert f. 386´er" or "Standard Modus"
  std::string cpuText;    // "286 ", "386 ", "486 " or empty

  // 0: every guarded question counts as answered Yes. Never saved.
  bool confirmCommands = true;
  // The pattern of the mark dialogs and the file search, and what the marking includes.
  std::string searchMask = "*.*";
  bool markFiles = true;
  bool markDirectories = false;
  // The program has swapped the mouse buttons.
  bool mouseButtonsSwapped = false;
  // The colour chooser's own colours, kept for the run.
  std::array<tandor::gdi::Color, 16> customColours = {
      tandor::gdi::Rgb(0, 0, 0),     tandor::gdi::Rgb(130, 130, 130), tandor::gdi::Rgb(192, 192, 192),
      tandor::gdi::Rgb(0, 128, 128), tandor::gdi::Rgb(128, 0, 64),    tandor::gdi::Rgb(128, 0, 255),
      tandor::gdi::Rgb(64, 0, 128),  tandor::gdi::Rgb(0, 255, 0),     tandor::gdi::Rgb(0, 255, 255),
      tandor::gdi::Rgb(255, 0, 0),   tandor::gdi::Rgb(64, 128, 0),    tandor::gdi::Rgb(176, 0, 0),
      tandor::gdi::Rgb(192, 0, 0),   tandor::gdi::Rgb(208, 0, 0),     tandor::gdi::Rgb(224, 0, 0),
      tandor::gdi::Rgb(255, 255, 255),
  };
  // Set while the program's own end request runs that the user has already agreed to.
  bool endAgreedByUser = false;

  // The owner of every dialog, message box and help call of the program.
  tandor::user::WindowHandle mainWindow;
  // The one vertical scroll bar (id 911) between the panels; it follows the active panel.
  tandor::user::WindowHandle scrollBar;

  ProgressState progress;
  // The directories of the copy's and the move's subdirectory walk, the file search's hits.
  PathList paths;

  // Closes the help window of "wtndr.HLP" at the session's end; tests replace it.
  std::function<void()> quitHelp = [] { tandor::shell::Help("wtndr.HLP", tandor::shell::kHelpQuit, ""); };

  PanelState& Panel(Side side) { return side == Side::Left ? leftPanel : rightPanel; }
  PanelState& ActivePanel() { return leftActive ? leftPanel : rightPanel; }
  PanelState& InactivePanel() { return leftActive ? rightPanel : leftPanel; }
};

// The state the layers below the command handlers work on: the run's own while it runs
// (ProgramScope), else one that lives as long as the process, for tests of single parts.
ProgramState& Program();

// Makes `state` the one Program() answers until the scope ends.
class ProgramScope {
 public:
  explicit ProgramScope(ProgramState& state);
  ~ProgramScope();
  ProgramScope(const ProgramScope&) = delete;
  ProgramScope& operator=(const ProgramScope&) = delete;

 private:
  ProgramState* previous_;
};

// Shorthands of the current state's panels.
inline PanelState& Panel(Side side) { return Program().Panel(side); }
inline PanelState& ActivePanel() { return Program().ActivePanel(); }
inline PanelState& InactivePanel() { return Program().InactivePanel(); }

// The 2 x 1025 records, allocated once and reused by every read. Allocating twice keeps
// the first allocation; releasing leaves both panels without entries.
void AllocateEntryRecords();
void ReleaseEntryRecords();
bool EntryRecordsAllocated();

}  // namespace wtndr
