// Messages: an id and two parameters, as the programs' window procedures expect them.
// The numbers are stable; programs and resources may store them.
#pragma once

#include <cstdint>

#include "platform/gdi/geometry.h"

namespace tandor::user {

struct WindowHandle {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(WindowHandle, WindowHandle) = default;
  friend auto operator<=>(WindowHandle, WindowHandle) = default;
};

using MessageId = std::uint32_t;
using WParam = std::uint64_t;
using LParam = std::int64_t;
using LResult = std::int64_t;

namespace msg {
constexpr MessageId kNull = 0x0000;          // does nothing; wakes a loop up
constexpr MessageId kCreate = 0x0001;        // l: the CreateParams*
constexpr MessageId kDestroy = 0x0002;
constexpr MessageId kMove = 0x0003;          // l: client top left on the screen, PackPoint
constexpr MessageId kSize = 0x0005;          // w: SizeKind, l: client width/height, PackPoint
constexpr MessageId kActivate = 0x0006;      // w: 1 active, 0 inactive
constexpr MessageId kSetFocus = 0x0007;
constexpr MessageId kKillFocus = 0x0008;
constexpr MessageId kEnable = 0x000A;        // w: 1 enabled
constexpr MessageId kSetText = 0x000C;       // sent after the text changed
constexpr MessageId kPaint = 0x000F;
constexpr MessageId kClose = 0x0010;         // the default destroys the window
constexpr MessageId kQueryEndSession = 0x0011;
constexpr MessageId kQuit = 0x0012;          // w: exit code; GetMessage answers false
constexpr MessageId kEraseBackground = 0x0014;  // l: the gdi::DeviceContext*
constexpr MessageId kEndSession = 0x0016;
constexpr MessageId kShowWindow = 0x0018;    // w: 1 shown, 0 hidden
constexpr MessageId kCancelMode = 0x001F;    // to the focus: a window system loop begins; close drops
constexpr MessageId kKeyDown = 0x0100;       // w: virtual key, l: KeyFlags
constexpr MessageId kKeyUp = 0x0101;
constexpr MessageId kChar = 0x0102;          // w: ANSI character
constexpr MessageId kSysKeyDown = 0x0104;    // keys with Alt held, and F10
constexpr MessageId kSysKeyUp = 0x0105;
constexpr MessageId kSysChar = 0x0106;
constexpr MessageId kInitDialog = 0x0110;
constexpr MessageId kCommand = 0x0111;       // see MakeCommand
constexpr MessageId kSysCommand = 0x0112;    // w: SysCommand
constexpr MessageId kTimer = 0x0113;         // w: timer id
constexpr MessageId kVScroll = 0x0115;       // see MakeScroll
constexpr MessageId kMouseMove = 0x0200;     // w: MouseFlags, l: client point, PackPoint
constexpr MessageId kLButtonDown = 0x0201;
constexpr MessageId kLButtonUp = 0x0202;
constexpr MessageId kLButtonDoubleClick = 0x0203;
constexpr MessageId kRButtonDown = 0x0204;
constexpr MessageId kRButtonUp = 0x0205;
constexpr MessageId kRButtonDoubleClick = 0x0206;
constexpr MessageId kDdeFirst = 0x03E0;      // the DDE messages, 0x03E0 .. 0x03E8
constexpr MessageId kUser = 0x0400;          // programs' own messages start here
}  // namespace msg

// w of msg::kSize.
enum SizeKind : int { kSizeRestored = 0, kSizeMinimized = 1, kSizeMaximized = 2 };

// w of msg::kSysCommand.
enum SysCommand : int {
  kSysClose = 0xF060,
  kSysMinimize = 0xF020,
  kSysMaximize = 0xF030,
  kSysRestore = 0xF120,
  kSysMove = 0xF010,       // moved with the keys
  kSysDragMove = 0xF012,   // dragged by the caption with the left button held
  kSysMouseMenu = 0xF090,  // the system menu, from a press on its box
  kSysKeyMenu = 0xF100,    // the system menu, from Alt+Space
};

// Scroll codes, the w of msg::kVScroll.
enum ScrollCode : int {
  kScrollLineUp = 0,
  kScrollLineDown = 1,
  kScrollPageUp = 2,
  kScrollPageDown = 3,
  kScrollThumbPosition = 4,  // the thumb was released
  kScrollThumbTrack = 5,
  kScrollTop = 6,
  kScrollBottom = 7,
  kScrollEnd = 8,
};

// w of mouse messages.
enum MouseFlags : int { kMouseLeft = 1, kMouseRight = 2, kMouseShift = 4, kMouseControl = 8 };

// l of key messages: bit 29 Alt held, bit 30 the key was down before, bit 31 released.
constexpr LParam kKeyAltHeld = LParam{1} << 29;
constexpr LParam kKeyWasDown = LParam{1} << 30;
constexpr LParam kKeyReleased = LParam{1} << 31;
// Set by a display whose host delivers the key's character separately, so that
// TranslateMessage makes none of its own.
constexpr LParam kKeyTextSeparate = LParam{1} << 25;

struct Message {
  WindowHandle window;
  MessageId id = 0;
  WParam w = 0;
  LParam l = 0;
  std::uint32_t timeMs = 0;
  gdi::Point screenPoint;  // the mouse at the time
  unsigned keyState = 0;   // modifier keys down at the time, see KeyDown()
};

// A point in l: x in the low 16 bits, y in the next 16, both signed.
constexpr LParam PackPoint(int x, int y) {
  return static_cast<LParam>(static_cast<std::uint16_t>(x)) |
         (static_cast<LParam>(static_cast<std::uint16_t>(y)) << 16);
}
constexpr gdi::Point UnpackPoint(LParam l) {
  return {static_cast<std::int16_t>(l & 0xFFFF), static_cast<std::int16_t>((l >> 16) & 0xFFFF)};
}

// msg::kCommand: w the command or control id; l the control's handle in the low 32 bits
// (0 for menus and accelerators) and its notification code in the high 16.
constexpr WParam CommandWParam(int id) { return static_cast<WParam>(static_cast<std::uint16_t>(id)); }
constexpr LParam CommandLParam(WindowHandle control, int notification) {
  return static_cast<LParam>(control.value) |
         (static_cast<LParam>(static_cast<std::uint16_t>(notification)) << 32);
}
constexpr int CommandId(WParam w) { return static_cast<int>(w & 0xFFFF); }
constexpr WindowHandle CommandControl(LParam l) { return {static_cast<std::uint32_t>(l & 0xFFFFFFFF)}; }
constexpr int CommandNotification(LParam l) { return static_cast<int>((l >> 32) & 0xFFFF); }

// msg::kVScroll: w the ScrollCode; l the position as the full 16-bit value in the low 16
// bits and the scroll bar's handle in the high 32.
constexpr LParam ScrollLParam(int position, WindowHandle bar) {
  return static_cast<LParam>(static_cast<std::uint16_t>(position)) |
         (static_cast<LParam>(bar.value) << 16);
}
constexpr int ScrollPosition(LParam l) { return static_cast<int>(l & 0xFFFF); }
constexpr WindowHandle ScrollBar(LParam l) { return {static_cast<std::uint32_t>((l >> 16) & 0xFFFFFFFF)}; }

}  // namespace tandor::user
