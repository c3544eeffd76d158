/*
 * Keeps the programs of a replayed session in step through one small file for each, named by its
 * id and holding the number of the last line it has done. PublishProgress writes a program's own
 * number, and AwaitOthers polls those of the others. BeginReplay comes first: until it has found
 * blocks in the script, nothing here waits or publishes.
 */
#include "platform/automation/replay.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/automation/recording.h"
#include "platform/automation/run.h"
#include "platform/machine/machine.h"

namespace tandor::automation {
namespace {

namespace fs = std::filesystem;

constexpr auto kProgressPoll = std::chrono::milliseconds(5);

bool replaying = false;

std::function<void()>& AwaitingWork() {
  static std::function<void()> work;
  return work;
}

fs::path ProgressFolder() { return machine::Current().SessionFolder() / "replay"; }

// Replaced whole, so that a reader never sees half a number.
void WriteProgress(const std::string& id, const std::string& value) {
  std::error_code ignored;
  fs::create_directories(ProgressFolder(), ignored);
  fs::path file = ProgressFolder() / id, fresh = ProgressFolder() / (id + ".new");
  std::ofstream(fresh) << value << '\n';
  fs::rename(fresh, file, ignored);
}

// A program without a file was never started in this replay, or has ended.
bool HasDone(const std::string& id, int line) {
  std::ifstream in(ProgressFolder() / id);
  int done = 0;
  return !(in >> done) || done >= line;
}

}  // namespace

void BeginReplay(const Script& script, bool first) {
  replaying = script.HasBlocks();
  if (!replaying) return;
  std::error_code ignored;
  if (first) fs::remove_all(ProgressFolder(), ignored);  // a crashed replay's
  WriteProgress(ProgramId(), "0");
}

void PublishProgress(const Script& script) {
  if (replaying) WriteProgress(ProgramId(), std::to_string(script.DoneBeforeNext()));
}

void AwaitOthers(const Script& script, int after, int before) {
  if (!replaying) return;
  for (const auto& [id, line] : script.OthersBetween(after, before))
    while (!HasDone(id, line)) {
      // Runs in every round before the sleep, so it should be brief and must not expect to be
      // called only once.
      if (AwaitingWork()) AwaitingWork()();
      std::this_thread::sleep_for(kProgressPoll);
    }
}

void WhileAwaiting(std::function<void()> work) { AwaitingWork() = std::move(work); }

void EndReplay() {
  if (!replaying) return;
  std::error_code ignored;
  fs::remove(ProgressFolder() / ProgramId(), ignored);
  // Removes a folder only when it is empty; while others still have files there, the failure is
  // ignored.
  fs::remove(ProgressFolder(), ignored);  // when it was the last
}

std::vector<std::string> ChildVariables() {
  const Script* script = RunScript();
  // A script loaded from text has no path that could be handed on.
  bool replay = replaying && script && !script->Path().empty();
  if (!Recording() && !replay) return {};
  // An id is used up only when there is something to hand on, so the numbers count just those
  // starts.
  std::string id = NextChildId();
  std::vector<std::string> variables = {"TANDOR_PROGRAM=" + id};
  if (Recording()) variables.push_back("TANDOR_RECORD=" + RecordFile().string());
  if (replay && script->HasBlockOf(id)) {
    WriteProgress(id, "0");  // before it runs: its starter's next lines wait for it
    variables.push_back("TANDOR_REPLAY=" + script->Path().string());
  }
  return variables;
}

}  // namespace tandor::automation
