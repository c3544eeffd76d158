/*
 * Holds the one observer the services report through. It starts as a silent object that drops
 * reports and answers no, so the pointer is never null and callers need no test.
 */
#include "platform/shell/observer.h"

namespace tandor::shell {
namespace {

class Silent final : public Observer {
 public:
  void ProgramStarted(std::string_view, int, int) override {}
  void HelpAsked(std::string_view, unsigned, std::string_view) override {}
  void SoundPlayed(std::string_view, unsigned) override {}
  void DdeExecuted(std::string_view) override {}
  void MouseSwapped(bool) override {}
  void SessionEndAsked(unsigned) override {}
  bool Scripted() override { return false; }
  bool Recording() override { return false; }
  std::vector<std::string> ChildVariables() override { return {}; }
};

// Constant-initialised: ready before any observer installs itself.
constinit Silent silence;
constinit Observer* installed = &silence;

}  // namespace

// Only the address is kept: an observer must live until another replaces it.
void SetObserver(Observer* observer) { installed = observer ? observer : &silence; }

Observer& TheObserver() { return *installed; }

}  // namespace tandor::shell
