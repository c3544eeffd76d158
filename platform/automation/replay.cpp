#include "platform/automation/replay.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/automation/recording.h"
#include "platform/automation/run.h"
#include "platform/machine/machine.h"

namespace tandor::automation {
namespace {

namespace fs = std::filesystem;

constexpr auto kProgressPoll = std::chrono::milliseconds(5);
constexpr const char* kEnded = "end";

bool replaying = false;
bool first = false;

fs::path ProgressFolder() { return machine::Current().SessionFolder() / "replay"; }

// Replaced whole, so that a reader never sees half a number.
void WriteProgress(const std::string& id, const std::string& value) {
  std::error_code ignored;
  fs::create_directories(ProgressFolder(), ignored);
  fs::path file = ProgressFolder() / id, fresh = ProgressFolder() / (id + ".new");
  std::ofstream(fresh) << value << '\n';
  fs::rename(fresh, file, ignored);
}

// nullopt: the program was never started in this replay.
std::optional<std::string> ReadProgress(const std::string& id) {
  std::ifstream in(ProgressFolder() / id);
  std::string value;
  if (!(in >> value)) return std::nullopt;
  return value;
}

bool HasDone(const std::string& id, int line) {
  std::optional<std::string> progress = ReadProgress(id);
  if (!progress || *progress == kEnded) return true;
  return std::atoi(progress->c_str()) >= line;
}

void RemoveProgress() {
  std::error_code ignored;
  fs::remove_all(ProgressFolder(), ignored);
}

}  // namespace

void BeginReplay(const Script& script, bool firstProgram) {
  replaying = script.HasBlocks();
  if (!replaying) return;
  first = firstProgram;
  if (first) RemoveProgress();
  WriteProgress(ProgramId(), "0");
}

void PublishProgress(const Script& script) {
  if (replaying) WriteProgress(ProgramId(), std::to_string(script.DoneBeforeNext()));
}

void AwaitOthers(const Script& script, int after, int before) {
  if (!replaying) return;
  for (const auto& [id, line] : script.OthersBetween(after, before))
    while (!HasDone(id, line)) std::this_thread::sleep_for(kProgressPoll);
}

void EndReplay() {
  if (!replaying) return;
  if (first) RemoveProgress();
  else WriteProgress(ProgramId(), kEnded);
}

std::vector<std::string> ChildVariables() {
  const Script* script = RunScript();
  bool replay = replaying && script && !script->Path().empty();
  if (!Recording() && !replay) return {};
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
