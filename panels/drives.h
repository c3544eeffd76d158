// Putting another drive into the left or the right panel through the dialog LAUFWBOX.
// Texts are ANSI.
#pragma once

#include <string>

namespace wtndr {

struct ProgramState;

// The letters of the drives the drive-type service knows, from A to Z: "ACF".
std::string ListedDrives();

// Commands 1001 (F1, Alt+F1, button 901) and 1002 (F2, Alt+F2, button 902): the dialog
// for that side, then the side is read from the drive chosen and both panels redrawn.
void ChooseLeftDrive(ProgramState& state);
void ChooseRightDrive(ProgramState& state);

}  // namespace wtndr
