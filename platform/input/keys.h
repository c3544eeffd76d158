// Virtual keys: the numbers the key messages carry, the same on every display. The display
// back ends, the window system and scripts all speak them, so they depend on nothing.
#pragma once

namespace tandor::input::key {

constexpr int kBackspace = 0x08;
constexpr int kTab = 0x09;
constexpr int kEnter = 0x0D;
constexpr int kShift = 0x10;
constexpr int kControl = 0x11;
constexpr int kAlt = 0x12;
constexpr int kEscape = 0x1B;
constexpr int kSpace = 0x20;
constexpr int kPageUp = 0x21;
constexpr int kPageDown = 0x22;
constexpr int kEnd = 0x23;
constexpr int kHome = 0x24;
constexpr int kLeft = 0x25;
constexpr int kUp = 0x26;
constexpr int kRight = 0x27;
constexpr int kDown = 0x28;
constexpr int kInsert = 0x2D;
constexpr int kDelete = 0x2E;
constexpr int k0 = 0x30;  // '0' .. '9' are 0x30 .. 0x39
constexpr int kA = 0x41;  // 'A' .. 'Z' are 0x41 .. 0x5A
constexpr int kAdd = 0x6B;       // grey + of the numeric keypad
constexpr int kSubtract = 0x6D;  // grey - of the numeric keypad
constexpr int kF1 = 0x70;        // F1 .. F12 are 0x70 .. 0x7B
constexpr int kF10 = 0x79;
constexpr int kF12 = 0x7B;

constexpr int Digit(int d) { return k0 + d; }
constexpr int Letter(char upper) { return kA + (upper - 'A'); }
constexpr int Function(int n) { return kF1 + n - 1; }

}  // namespace tandor::input::key
