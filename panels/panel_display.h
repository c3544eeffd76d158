// Drawing the two panels into the main window: header, rows, footer, the frame and the
// bar, which is drawn by inverting its pixels. Every routine obtains its own context of
// the main window, in textColour on white. Commands that changed a panel's list or view
// call the refresh routines here.
#pragma once

#include <string>

#include "core/panel_state.h"
#include "platform/gdi/device_context.h"

namespace wtndr {

// The geometry shared by drawing and the mouse.
int PanelHalf();                 // layoutWidth / 2 rounded: the right panel's x offset
int RowHeight();                 // 15 up to 640 pixels, else 19
int LetterGap();                 // extra distance of the attribute letters at 800 pixels
int RowTop(int row);             // y of the text of row 1 .. 20
int PanelLeft(Side side);        // x0: 0 or PanelHalf()

// The footer's text: "12 File(s) mit    1.500 KByte(s)" (kilobytes rounded, "." before
// their last three digits); ">" before the count when the directory held more entries.
std::string FooterText(const PanelState& panel);
// A path too long for the side's header keeps its drive and its last 27 characters.
std::string HeaderPath(Side side, const std::string& path);

// The rectangles whose repaint InvalidatePanel asks for; set once the layout is known.
void SetPanelListRectangles();

// rescan: read the active panel (both when they show the same path) from the DOS current
// directory first. Then the panel(s) are cleared and drawn with the bar.
void RefreshPanels(bool rescan);
// Clears and draws both panels from their lists, then the active bar; reads nothing.
void RedrawPanels();
// Range 1 .. count of the active panel, position at the entry under its cursor.
void SyncScrollBar();
// The active panel's bar goes from barRow to cursorRow.
void MoveCursorBar();
// Inverts the side's bar at its barRow, if any.
void InvertBar(Side side);
// Overwrites the side's 20 rows with blanks.
void ClearPanelRows(Side side);
// Draws rows top .. bottom, the footer and the header. fullWidthClearing: at 800 pixels
// the header and footer are cleared with 87 blanks instead of 67 (paint, Home, End and
// the entering of a directory).
void DrawPanel(Side side, bool fullWidthClearing = false);
// The paint response: frame, both panels, the active bar, the arrow cursor.
void PaintPanels(tandor::gdi::DeviceContext& dc);
// A line step: the rows' pixels move by one row (direction 1: up, the view goes down;
// -1: down), then the one row that came into view is drawn.
void ScrollPanelRows(Side side, int direction);
void DrawPanelRow(Side side, int row);

// Asks for a repaint of the side's list area, without erasing.
void InvalidatePanel(Side side);
// The same for the panel's header box, whose path a list repaint leaves as it is.
void InvalidatePanelHeader(Side side);

}  // namespace wtndr
