/*
 * Keeps the program's accelerator tables under their resource-name keys and turns key presses into
 * commands. A table is checked and stored at registration, found again by name, and passed by the
 * caller to TranslateAccelerator along with each message. The registry is built at its first use,
 * so registering may happen during static initialisation.
 */
#include "platform/user/menus/accelerators.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/user/keys.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/message_loop.h"

namespace tandor::user {
namespace {

std::map<std::string, AcceleratorTable>& Registry() {
  static std::map<std::string, AcceleratorTable> tables;
  return tables;
}

void RequireDistinctChords(const gdi::ResourceName& name, const AcceleratorTable& table) {
  for (auto a = table.begin(); a != table.end(); ++a)
    if (std::any_of(table.begin(), a, [&](const Accelerator& b) { return b.chord == a->chord; }))
      throw std::invalid_argument("accelerator table \"" + name.Shown() + "\" gives key " +
                                  std::to_string(a->chord.key) + " twice");
}

unsigned ModifiersOf(const Message& m) {
  return (KeyDown(key::kShift) ? kModShift : 0u) | (KeyDown(key::kControl) ? kModCtrl : 0u) |
         ((m.l & kKeyAltHeld) || KeyDown(key::kAlt) ? kModAlt : 0u);
}

}  // namespace

void RegisterAccelerators(const gdi::ResourceName& name, AcceleratorTable table) {
  // Checked before the insertion, so a table with a repeated chord leaves the registry unchanged.
  RequireDistinctChords(name, table);
  if (!Registry().emplace(name.Key(), std::move(table)).second)
    throw std::invalid_argument("accelerator table \"" + name.Shown() + "\" is registered twice");
}

// The pointer stays good while other tables are registered, because a std::map does not move its
// entries.
const AcceleratorTable* FindAccelerators(const gdi::ResourceName& name) {
  auto found = Registry().find(name.Key());
  return found == Registry().end() ? nullptr : &found->second;
}

bool TranslateAccelerator(WindowHandle w, const AcceleratorTable& table, const Message& m) {
  if (m.id != msg::kKeyDown && m.id != msg::kSysKeyDown) return false;
  if (!w || InMenuMode()) return false;
  KeyChord pressed{static_cast<int>(m.w), ModifiersOf(m)};
  for (const Accelerator& a : table) {
    // Modifiers must match exactly: a chord with Ctrl (2) does not fire while Ctrl and Shift (3)
    // are held.
    if (a.chord == pressed) {
      SendMessage(w, msg::kCommand, CommandWParam(a.command), CommandLParam({}, 1));
      return true;
    }
  }
  return false;
}

}  // namespace tandor::user
