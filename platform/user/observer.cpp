/*
 * Routes the window system's reports to one observer, which TheObserver() answers without a null
 * check. `installed` starts at a silent object that drops reports and records nothing; SetObserver
 * swaps the pointer. EndOfInput tells the observer first and ends the process itself if that call
 * returns.
 */
#include "platform/user/observer.h"

#include <cstdlib>

namespace tandor::user {
namespace {

class Silent final : public Observer {
 public:
  void Beep(int) override {}
  void CursorShown(std::string_view) override {}
  void CaptionChanged(std::string_view, std::string_view) override {}
  void TextChanged(std::string_view, int, std::string_view) override {}
  void MessageBoxShown(std::string_view, std::string_view, unsigned, std::string_view, std::string_view) override {}
  void MessageBoxEnded(int) override {}
  void DialogShown(std::string_view, std::string_view) override {}
  void DialogEnded(std::string_view, long long) override {}
  void DumpDialog(std::string_view, std::string_view) override {}
  void DumpMessageBox(std::string_view, std::string_view) override {}
  void DumpControl(int, std::string_view, std::string_view, int, bool, int, const std::vector<std::string>&) override {}
  void DumpClipboard(std::string_view) override {}
  bool Recording() override { return false; }
  void InputLine(const std::string&) override {}
  void Click(const std::string&) override {}
  void AmendClick(const std::string&) override {}
  void Typed(std::string_view) override {}
  void ClipboardRead(const std::string&) override {}
  void Note(const std::string&) override {}
  std::string KeyLine(int, bool, bool, bool) override { return {}; }
  void InputUsedUp() override {}
  void WhileAwaiting(std::function<void()>) override {}
};

// Constant-initialised: ready before any observer installs itself.
constinit Silent silence;
constinit Observer* installed = &silence;

}  // namespace

// The pointer is borrowed, not owned: an observer must stay alive until another, or nullptr, is
// set.
void SetObserver(Observer* observer) { installed = observer ? observer : &silence; }

Observer& TheObserver() { return *installed; }

void EndOfInput() {
  TheObserver().InputUsedUp();
  // Reached when InputUsedUp returns, as the silent one does. _Exit runs no destructors or atexit
  // handlers, and keeps the [[noreturn]] promise.
  std::_Exit(3);
}

}  // namespace tandor::user
