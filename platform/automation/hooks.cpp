#include "platform/automation/hooks.h"

#include <algorithm>
#include <vector>

namespace tandor::automation {
namespace {

std::vector<DialogInspector*>& Stack() {
  static std::vector<DialogInspector*> stack;
  return stack;
}

std::function<void()>& Panels() {
  static std::function<void()> dump;
  return dump;
}

std::function<bool(int)>& TestCommands() {
  static std::function<bool(int)> isTestCommand;
  return isTestCommand;
}

}  // namespace

void PushDialog(DialogInspector* dialog) {
  RemoveDialog(dialog);
  Stack().push_back(dialog);
}

void RemoveDialog(DialogInspector* dialog) {
  auto& s = Stack();
  s.erase(std::remove(s.begin(), s.end(), dialog), s.end());
}

DialogInspector* TopDialog() { return Stack().empty() ? nullptr : Stack().back(); }

DialogInspector* TopModalDialog() {
  auto& s = Stack();
  for (auto it = s.rbegin(); it != s.rend(); ++it)
    if ((*it)->Modal()) return *it;
  return nullptr;
}

void SetPanelsDump(std::function<void()> dump) { Panels() = std::move(dump); }
const std::function<void()>& PanelsDump() { return Panels(); }

void SetTestCommands(std::function<bool(int)> isTestCommand) { TestCommands() = std::move(isTestCommand); }
bool IsTestCommand(int id) { return TestCommands() && TestCommands()(id); }

}  // namespace tandor::automation
