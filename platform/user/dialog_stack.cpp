/*
 * Keeps the shown dialogs in one list of borrowed pointers, newest last; since nothing here owns
 * them, an inspector has to be removed before it is destroyed.
 */
#include "platform/user/dialog_stack.h"

#include <algorithm>
#include <vector>

namespace tandor::user {
namespace {

std::vector<DialogInspector*>& Stack() {
  static std::vector<DialogInspector*> stack;
  return stack;
}

}  // namespace

void PushDialog(DialogInspector* dialog) {
  // Keeps each dialog in the list once; pushing it again moves it to the top.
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

}  // namespace tandor::user
