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

Observer& Silence() {
  static Silent silent;
  return silent;
}

Observer*& Installed() {
  static Observer* installed = &Silence();
  return installed;
}

}  // namespace

void SetObserver(Observer* observer) { Installed() = observer ? observer : &Silence(); }

Observer& TheObserver() { return *Installed(); }

}  // namespace tandor::shell
