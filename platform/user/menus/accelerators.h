// Accelerator tables: keys, with or without Ctrl, Alt and Shift, that stand for commands.
// The application's message loop translates them before the window sees the key:
//   RegisterAccelerators("hauptmenue", {
//       {key::Function(5), 1005},
//       {Ctrl(key::Function(4)), 110},
//       {Alt(key::kEnter), 1015},
//       {Shift(key::kTab), 1013},
//   });
#pragma once

#include <vector>

#include "platform/gdi/resources.h"
#include "platform/user/messages.h"

namespace tandor::user {

enum Modifier : unsigned { kModShift = 1, kModCtrl = 2, kModAlt = 4 };

struct KeyChord {
  int key = 0;             // virtual key, platform/user/keys.h
  unsigned modifiers = 0;  // Modifier bits, all of which must be held, and no other
  constexpr KeyChord(int virtualKey, unsigned mods = 0) : key(virtualKey), modifiers(mods) {}  // NOLINT
  friend constexpr bool operator==(const KeyChord&, const KeyChord&) = default;
};
constexpr KeyChord Shift(KeyChord k) { return {k.key, k.modifiers | kModShift}; }
constexpr KeyChord Ctrl(KeyChord k) { return {k.key, k.modifiers | kModCtrl}; }
constexpr KeyChord Alt(KeyChord k) { return {k.key, k.modifiers | kModAlt}; }

struct Accelerator {
  KeyChord chord;
  int command = 0;
};
using AcceleratorTable = std::vector<Accelerator>;

// By resource name (any case). A name registered twice, or a chord given twice within a
// table, is a fault of the program's resources: std::invalid_argument.
void RegisterAccelerators(const gdi::ResourceName& name, AcceleratorTable table);
// nullptr when the program has no such table.
const AcceleratorTable* FindAccelerators(const gdi::ResourceName& name);

// A key press of the table becomes msg::kCommand (notification 1) sent to `w`; true when
// it did, and the key is then not to be dispatched. Nothing is translated while a menu
// has the keyboard.
bool TranslateAccelerator(WindowHandle w, const AcceleratorTable& table, const Message& m);

}  // namespace tandor::user
