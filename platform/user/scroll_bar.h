// The vertical scroll bar control (class "scrollbar"): arrows at both ends, a thumb in
// between. Clicks and drags notify the parent with msg::kVScroll (line, page, thumb
// tracking, thumb released, then kScrollEnd); the position is the program's to set.
#pragma once

#include "platform/user/messages.h"

namespace tandor::user {

inline constexpr const char* kScrollBarClass = "scrollbar";

void SetScrollRange(WindowHandle bar, int min, int max, bool redraw = true);
void GetScrollRange(WindowHandle bar, int& min, int& max);
// Answers the old position; the position is kept within the range.
int SetScrollPos(WindowHandle bar, int position, bool redraw = true);
int GetScrollPos(WindowHandle bar);

// What a click on a part of the bar, or a drag of its thumb to `position` (kept within the
// range) and its release, makes the parent get: the mouse's notifications, posted (scripts
// use it). A bar that takes no input, as behind a modal dialog, notifies nothing.
void ScrollBarAction(WindowHandle bar, ScrollCode code, int position = 0);

// The first scroll bar among the children of `w` (the main window's, for scripts).
WindowHandle FindScrollBar(WindowHandle w);

}  // namespace tandor::user
