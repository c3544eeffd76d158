// The program-wide values of the file manager that are neither panel state
// (core/panel_state.h) nor settings of wtndr.INI (core/configuration.h). Texts are ANSI.
#pragma once

#include <cstdint>
#include <string>

#include "platform/user/messages.h"

namespace wtndr {

// The drawing area: the screen's width (800 for a 1024-pixel screen, at most 800 after
// start-up) and its height less the window's own rows (405 at 640 x 480, 501 at 800 x 600
// and at 1024 x 768).
inline std::int16_t layoutWidth = 640;
inline std::int16_t layoutHeight = 405;

// The panels' text colour, red in the low byte; defined with the settings.
extern std::uint32_t textColour;

// SYSTEM.INI names another shell than the Program Manager.
inline bool shellMode = false;
inline std::string modeText;   // "Erweitert f. 386´er" or "Standard Modus"
inline std::string cpuText;    // "286 ", "386 ", "486 " or empty

// 0: every guarded question counts as answered Yes. Never saved.
inline bool confirmCommands = true;
// The pattern of the mark dialogs and the file search, and what the marking includes.
inline std::string searchMask = "*.*";
inline bool markFiles = true;
inline bool markDirectories = false;
// The program has swapped the mouse buttons.
inline bool mouseButtonsSwapped = false;

// The owner of every dialog, message box and help call of the program.
inline tandor::user::WindowHandle mainWindow;
// The one vertical scroll bar (id 911) between the panels; it follows the active panel.
inline tandor::user::WindowHandle scrollBar;

}  // namespace wtndr
