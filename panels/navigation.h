// Moving the bar: line, page, first and last entry, the other panel, the mouse and the
// scroll bar. Every command ends with the scroll bar following the active panel.
#pragma once

#include <string>

#include "platform/gdi/geometry.h"

namespace wtndr {

struct ProgramState;

// Makes a panel's directory the DOS current one (a path longer than a root without its
// final "\"); answers the DOS error.
int ChangeToPanelDirectory(const std::string& panelPath);

void LineDown(ProgramState& state);
void LineUp(ProgramState& state);
void PageDown(ProgramState& state);
void PageUp(ProgramState& state);
void FirstEntry(ProgramState& state);
void LastEntry(ProgramState& state);
// Activates the other panel; a vanished directory sends it to C:\ with a warning.
void SwitchPanel(ProgramState& state);

// A left or right press in the client area: the pressed entry gets the cursor (on the
// inactive side the panel is switched first). False when the press hit no entry.
bool PressEntry(tandor::gdi::Point client);
// A double-click is on the entry under the cursor that the last press put there.
bool DoubleClickOnCursor();

// A vertical scroll notification of the scroll bar; position counts for the thumb only.
void ScrollPanel(int code, int position);

}  // namespace wtndr
