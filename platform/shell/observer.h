// What the shell's services tell the layer that keeps the transcript and the recording
// (platform/automation, which installs itself), and the little they ask of it. Until one
// is installed nobody hears, and the run is neither scripted nor recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tandor::shell {

class Observer {
 public:
  // The transcript's lines (docs/automation.md); texts are ANSI.
  virtual void ProgramStarted(std::string_view commandLine, int showState, int result) = 0;
  virtual void HelpAsked(std::string_view file, unsigned command, std::string_view keyword) = 0;
  virtual void SoundPlayed(std::string_view path, unsigned flags) = 0;
  virtual void DdeExecuted(std::string_view command) = 0;
  virtual void MouseSwapped(bool swapped) = 0;
  virtual void SessionEndAsked(unsigned code) = 0;

  // A script drives this run: programs and help are only recorded, not started.
  virtual bool Scripted() = 0;
  // A person's session is recorded: the programs started write into the same recording.
  virtual bool Recording() = 0;
  // The environment entries a started program needs for its place in a recording or replay.
  virtual std::vector<std::string> ChildVariables() = 0;

 protected:
  ~Observer() = default;
};

// nullptr puts back the silent one.
void SetObserver(Observer* observer);
Observer& TheObserver();

}  // namespace tandor::shell
