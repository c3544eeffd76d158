// A script's commands as a person's keys and mouse: the window system's input source
// for a scripted run, doing what automation's commands ask.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/automation/run.h"
#include "platform/automation/script.h"
#include "platform/user/message_loop.h"

namespace tandor::startup {

class ScriptedInput final : public user::InputSource, public automation::InputActions {
 public:
  explicit ScriptedInput(automation::Script& script);

  bool FeedNext() override;
  bool Key(const automation::Command& c) override;
  bool Type(std::string_view utf8) override;
  bool Click(int x, int y, int button, bool twice, bool screen) override;
  bool Drag(int x1, int y1, int x2, int y2, bool screen) override;
  bool MenuCommand(int id) override;
  bool Scroll(automation::CommandKind kind, int position) override;
  bool DumpScreen(const std::filesystem::path& file) override;

 private:
  automation::Script& script_;
};

}  // namespace tandor::startup
