/*
 * Moves the bar and the visible page through the active panel's entries, and switches between the
 * panels. A position consists of top and bottom, the entry numbers at the page's ends, and
 * cursorRow, counted from 1, so the bar is on entry top + cursorRow - 1. Commands change these
 * fields first and then move the bar, scroll a line or redraw. ScrollPanel and PressEntry turn
 * scroll bar and mouse events into the same movements.
 */
#include "panels/navigation.h"

#include <algorithm>

#include "core/messages.h"
#include "core/program_state.h"
#include "panels/directory_reading.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/text/text.h"
#include "platform/user/message_loop.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace user = tandor::user;

constexpr int kInformationBeep = 0x40;

Side ActiveSide() { return Program().leftActive ? Side::Left : Side::Right; }

// One line further (direction 1) or back (-1) when the bar is on the page's last or
// first row: the rows move by pixels and only the new row is drawn.
void ScrollOneLine(int direction) {
  PanelState& panel = ActivePanel();
  const Side side = ActiveSide();
  panel.top = static_cast<std::int16_t>(panel.top + direction);
  panel.bottom = static_cast<std::int16_t>(panel.bottom + direction);
  panel.barRow = panel.cursorRow;
  // Inverting takes the bar off before the rows move, otherwise its inverted pixels would scroll
  // along; the second call puts it on the new row.
  InvertBar(side);
  ScrollPanelRows(side, direction);
  DrawPanelRow(side, panel.cursorRow);
  InvertBar(side);
}

void RedrawActiveFromTop(bool fullWidthClearing) {
  const Side side = ActiveSide();
  ClearPanelRows(side);
  DrawPanel(side, fullWidthClearing);
}

void ShowFirstPage(PanelState& panel) {
  panel.top = 1;
  panel.bottom = std::min<std::int16_t>(panel.count, kPanelRows);
}

void MoveThumb(int p) {
  PanelState& panel = ActivePanel();
  p = std::clamp(p, 1, std::max<int>(1, panel.count));  // a position past the list is its end
  const int q = user::GetScrollPos(Program().scrollBar);
  user::SetScrollPos(Program().scrollBar, p);
  if (p == q) return;
  if (p > q && p <= kPanelRows) {
    if (panel.top != 1) {
      ShowFirstPage(panel);
      RedrawActiveFromTop(false);
      panel.barRow = 0;  // the clearing took the bar away
    }
    panel.cursorRow = static_cast<std::int16_t>(p);
    MoveCursorBar();
  } else if (p > q) {
    // Moving down past the first page puts the target on the last row: p = 50 shows entries 31 to
    // 50.
    panel.bottom = static_cast<std::int16_t>(p);
    panel.top = static_cast<std::int16_t>(p - 19);
    panel.cursorRow = kPanelRows;
    RefreshPanels(false);
  } else if (p == 1) {
    FirstEntry(Program());
  } else {
    // Moving up puts the target on the first row unless the page would run past the list's end.
    // With 100 entries, p = 30 gives top 30 and row 1, while p = 90 gives top 81 and row 10.
    panel.top = static_cast<std::int16_t>(std::min(p, std::max(1, panel.count - 19)));
    panel.cursorRow = static_cast<std::int16_t>(p - panel.top + 1);
    panel.bottom = static_cast<std::int16_t>(std::min(panel.top + 19, static_cast<int>(panel.count)));
    RefreshPanels(false);
  }
}

}  // namespace

int ChangeToPanelDirectory(const std::string& path) {
  std::string directory = path;
  // DOS takes a trailing backslash only for a root: "C:\DOS\" becomes "C:\DOS", while "C:\" with
  // its 3 characters stays.
  if (directory.size() > 3 && directory.back() == '\\') directory.pop_back();
  return tandor::dos::ChangeDirectory(directory);
}

void LineDown(ProgramState& state) {
  PanelState& panel = state.ActivePanel();
  if (panel.count == 0) return;
  // The bar is on the last entry: the bottom row of a full page, or row 15 of a list of 15.
  if (panel.bottom == panel.count && (panel.cursorRow == kPanelRows || panel.cursorRow == panel.count))
    return;
  if (panel.cursorRow < kPanelRows) {
    ++panel.cursorRow;
    MoveCursorBar();
  } else if (panel.bottom < panel.count) {
    ScrollOneLine(1);
  }
  SyncScrollBar();
}

void LineUp(ProgramState& state) {
  PanelState& panel = state.ActivePanel();
  if (panel.count == 0) return;
  if (panel.cursorRow == 1 && panel.top == 1) return;
  if (panel.cursorRow > 1) {
    --panel.cursorRow;
    MoveCursorBar();
  } else {
    ScrollOneLine(-1);
  }
  SyncScrollBar();
}

void PageDown(ProgramState& state) {
  PanelState& panel = state.ActivePanel();
  // The first press goes to the page's last row, later ones turn pages. From the top of 50 entries
  // the bar reaches 20, 40 and 50, the last page being 31 to 50; the next press beeps.
  if (panel.cursorRow < kPanelRows && panel.cursorRow < panel.bottom) {
    panel.cursorRow = std::min<std::int16_t>(panel.bottom, kPanelRows);
  } else if (panel.cursorRow == kPanelRows && panel.bottom < panel.count) {
    panel.bottom = std::min<std::int16_t>(panel.bottom + kPanelRows, panel.count);
    panel.top = static_cast<std::int16_t>(panel.bottom - 19);
  } else {
    user::MessageBeep(kInformationBeep);
    return;
  }
  RefreshPanels(false);
  SyncScrollBar();
}

void PageUp(ProgramState& state) {
  PanelState& panel = state.ActivePanel();
  if (panel.top > 0 && panel.cursorRow >= 2) {
    panel.cursorRow = 1;
  } else if (panel.cursorRow == 1 && panel.top >= 2) {
    // Near the start the page stops at entry 1: top goes from 31 to 11, then to 1.
    panel.top = static_cast<std::int16_t>(std::max(panel.top - kPanelRows, 1));
    panel.bottom = static_cast<std::int16_t>(panel.top + 19);
  } else {
    user::MessageBeep(kInformationBeep);
    return;
  }
  RefreshPanels(false);
  SyncScrollBar();
}

void FirstEntry(ProgramState& state) {
  PanelState& panel = state.ActivePanel();
  if (panel.top != 1) {
    ShowFirstPage(panel);
    panel.cursorRow = 1;
    // The redraw wipes out the bar, so barRow is set directly and the bar drawn afresh instead of
    // being moved from its old row.
    panel.barRow = 1;
    RedrawActiveFromTop(true);
    InvertBar(ActiveSide());
  } else {
    panel.cursorRow = 1;
    MoveCursorBar();
  }
  SyncScrollBar();
}

void LastEntry(ProgramState& state) {
  PanelState& panel = state.ActivePanel();
  if (panel.count == 0) return;
  if (panel.bottom == panel.count) {
    panel.cursorRow = std::min<std::int16_t>(panel.count, kPanelRows);
    MoveCursorBar();
  } else {
    panel.bottom = panel.count;
    // A bottom below count means more entries than one page holds, so top stays positive: 45
    // entries show 26 to 45.
    panel.top = static_cast<std::int16_t>(panel.count - 19);
    panel.cursorRow = kPanelRows;
    panel.barRow = kPanelRows;
    RedrawActiveFromTop(true);
    InvertBar(ActiveSide());
  }
  SyncScrollBar();
}

void SwitchPanel(ProgramState& state) {
  const Side other = state.leftActive ? Side::Right : Side::Left;
  InvertBar(Side::Left);
  InvertBar(Side::Right);
  if (const int error = ChangeToPanelDirectory(state.Panel(other).path); error != tandor::dos::kOk) {
    ShowWarning(
        "Fehler bei Ausführung, des TAB-Befehls.\r\rIm Multi-Tasking-Betrieb ist es möglich, daß "
        "ein Verzeichnis nicht mehr existiert. Daher wird in das Standard-Verzeichnis verzweigt."_ansi,
        error);
    if (const int fallback = tandor::dos::ChangeDirectory("C:\\"); fallback != tandor::dos::kOk)
      StopWithDosError(fallback);
    ReadPanelFromCurrentDirectory(0, other);
    user::InvalidateRect(state.mainWindow, nullptr, false);
  }
  const PanelState& panel = state.Panel(other);
  user::SetScrollRange(state.scrollBar, 1, panel.count);
  user::SetScrollPos(state.scrollBar, panel.top + panel.cursorRow - 1);
  state.leftActive = !state.leftActive;
  MoveCursorBar();
}

bool PressEntry(tandor::gdi::Point client) {
  SyncScrollBar();
  PanelPress& press = Program().lastPress;
  const bool narrow = Program().layoutWidth <= 640;
  // In the narrow layout y = 57 gives 30 / 15 = row 2, in the wide one y = 67 gives 38 / 19 = row
  // 2. A press above the first row gives 0 or less and is refused below.
  press.row = narrow ? (client.y - 27) / 15 : (client.y - 29) / 19;
  press.left = client.x <= (narrow ? 320 : 400);
  PanelState& pressed = Panel(press.left ? Side::Left : Side::Right);
  if (press.row < 1 || press.row > kPanelRows || press.row > pressed.bottom) return false;
  pressed.cursorRow = static_cast<std::int16_t>(press.row);
  if (press.left == Program().leftActive) MoveCursorBar();
  else SwitchPanel(Program());
  SyncScrollBar();
  return true;
}

bool DoubleClickOnCursor() {
  // PressEntry records a press before checking it, so this may also be one that it refused.
  const PanelPress& press = Program().lastPress;
  return press.left == Program().leftActive && press.row == ActivePanel().cursorRow;
}

void ScrollPanel(int code, int position) {
  switch (code) {
    case user::kScrollLineUp: LineUp(Program()); break;
    case user::kScrollLineDown: LineDown(Program()); break;
    case user::kScrollPageUp: PageUp(Program()); break;
    case user::kScrollPageDown: PageDown(Program()); break;
    case user::kScrollThumbPosition:
      MoveThumb(position);
      SyncScrollBar();
      break;
    default: break;  // tracking, top, bottom and end of scroll
  }
}

}  // namespace wtndr
