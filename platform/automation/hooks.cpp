/*
 * Keeps two callbacks in function-local statics, built on first use, so that registering does not
 * depend on the order in which global objects are set up.
 */
#include "platform/automation/hooks.h"

#include <utility>

namespace tandor::automation {
namespace {

std::function<void()>& Panels() {
  static std::function<void()> dump;
  return dump;
}

std::function<bool(int)>& TestCommands() {
  static std::function<bool(int)> isTestCommand;
  return isTestCommand;
}

}  // namespace

void SetPanelsDump(std::function<void()> dump) { Panels() = std::move(dump); }
const std::function<void()>& PanelsDump() { return Panels(); }

void SetTestCommands(std::function<bool(int)> isTestCommand) { TestCommands() = std::move(isTestCommand); }
// Without a registered test the answer is false; calling an empty function would throw.
bool IsTestCommand(int id) { return TestCommands() && TestCommands()(id); }

}  // namespace tandor::automation
