/*
 * Runs a program from a script. BeginRun loads the script, sets up replay and recording, writes
 * the start line and starts the time limit; after that the program calls FeedFromScript whenever
 * it waits for input. Each command goes through Execute to the window system's InputActions, the
 * topmost dialog, the display or a dump. One that does not fit the moment ends the run in
 * DoesNotFit.
 */
#include "platform/automation/run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/automation/hooks.h"
#include "platform/automation/records.h"
#include "platform/automation/recording.h"
#include "platform/automation/replay.h"
#include "platform/automation/transcript.h"
#include "platform/display/display.h"
#include "platform/text/text.h"

namespace tandor::automation {
namespace {

// Not owned: it points to the static script in BeginRun or to one that a caller of UseScript must
// keep alive.
Script* activeScript = nullptr;

int TimeoutSeconds() {
  const char* value = std::getenv("TANDOR_TIMEOUT");
  if (!value || !*value) return 60;
  char* end = nullptr;
  long seconds = std::strtol(value, &end, 10);
  // The whole value must be a positive number: "90" gives 90 seconds, while "90s", "0" and "-5"
  // fall back to 60.
  return *end == '\0' && seconds > 0 ? static_cast<int>(seconds) : 60;
}

void StartTimeLimit() {
  // The limit is read on the calling thread, before the new one starts. Detached, so that a
  // program ending in time need not wait for the sleep.
  std::thread([seconds = TimeoutSeconds()] {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    EndAtTimeout();
  }).detach();
}

[[noreturn]] void DoesNotFit(const Command& c, const std::string& why) {
  std::fprintf(stderr, "script line %d: %s\n", c.line, why.c_str());
  EndWithExpectFailed(text::Utf8ToAnsi(c.source));
}

DialogInspector& TopDialogFor(const Command& c) {
  DialogInspector* dialog = TopDialog();
  if (!dialog) DoesNotFit(c, "no dialog or message box is open");
  return *dialog;
}

void Expect(const Command& c) {
  DialogInspector* top = TopModalDialog();
  // With no modal window the name is "none", so `expect dialog none` checks that nothing modal is
  // open. Case makes no difference.
  std::string found = top ? top->Name() : "none";
  if (text::AnsiUpper(found) != text::AnsiUpper(text::Utf8ToAnsi(c.text)))
    DoesNotFit(c, "the topmost modal window is " + found);
}

bool DialogCommand(const Command& c) {
  DialogInspector& d = TopDialogFor(c);
  std::string ansi = text::Utf8ToAnsi(c.text);
  switch (c.kind) {
    case CommandKind::Push: return d.PushButton(c.id);
    case CommandKind::Set: return d.SetText(c.id, ansi);
    case CommandKind::Check: return d.Check(c.id, c.state);
    case CommandKind::SelectText: return d.SelectText(c.id, ansi);
    // Execute passes only five kinds here, so what remains is SelectIndex.
    default: return d.SelectIndex(c.id, c.number);
  }
}

// True when the command gave the program input.
bool Execute(const Command& c, Script& script, InputActions& a) {
  // After input the caller stops, so that the program can react before the next command. Dumps,
  // expectations and the clipboard answer false, and the next command follows in the same call.
  switch (c.kind) {
    case CommandKind::Key:
      if (!a.Key(c)) DoesNotFit(c, "no window takes keys");
      return true;
    case CommandKind::Type:
      if (!a.Type(c.text)) DoesNotFit(c, "no window takes characters");
      return true;
    case CommandKind::Click:
    case CommandKind::RightClick:
    case CommandKind::DoubleClick:
      if (!a.Click(c.x, c.y, c.kind == CommandKind::RightClick ? 1 : 0, c.kind == CommandKind::DoubleClick,
                   c.screen))
        DoesNotFit(c, "there is no main window");
      return true;
    case CommandKind::Drag:
      if (!a.Drag(c.x, c.y, c.x2, c.y2, c.screen)) DoesNotFit(c, "there is no main window");
      return true;
    case CommandKind::Clipboard:
      display::Current().SetClipboardText(c.text);
      return false;
    case CommandKind::Command:
      if (!a.MenuCommand(c.id)) DoesNotFit(c, "there is no main window");
      return true;
    case CommandKind::ScrollThumb:
    case CommandKind::ScrollLineUp:
    case CommandKind::ScrollLineDown:
    case CommandKind::ScrollPageUp:
    case CommandKind::ScrollPageDown:
      if (!a.Scroll(c.kind, c.number)) DoesNotFit(c, "the main window has no scroll bar");
      return true;
    case CommandKind::Push:
    case CommandKind::Set:
    case CommandKind::Check:
    case CommandKind::SelectText:
    case CommandKind::SelectIndex:
      if (!DialogCommand(c)) DoesNotFit(c, "the dialog has no such control");
      return true;
    case CommandKind::DumpPanels:
      if (!PanelsDump()) DoesNotFit(c, "this program has no panels");
      // The first call fetches the hook, the second runs it.
      PanelsDump()();
      return false;
    case CommandKind::DumpDialog:
      TopDialogFor(c).Dump();
      return false;
    case CommandKind::DumpScreen: {
      std::filesystem::path file = std::filesystem::u8path(c.text);
      // A relative name is taken from the script's folder, not the working directory: `a.png` in a
      // script in /t lands in /t/a.png.
      if (file.is_relative()) file = script.Folder() / file;
      if (!a.DumpScreen(file)) DoesNotFit(c, "cannot write " + file.string());
      return false;
    }
    case CommandKind::ExpectDialog:
      Expect(c);
      return false;
  }
  return false;
}

}  // namespace

// Marks the host file as one of the platform's own programs (shell::IsPlatformProgram).
[[gnu::used, gnu::section(".tandor_program")]] const char kPlatformProgramMark[] = "tandor";

// The person's script, or the recording whose block a starter handed on.
const char* ScriptPath() {
  // TANDOR_SCRIPT wins when both are set; an empty value counts as unset.
  for (const char* name : {"TANDOR_SCRIPT", "TANDOR_REPLAY"})
    if (const char* path = std::getenv(name); path && *path) return path;
  return nullptr;
}

void BeginRun(std::string_view module, std::string_view ansiArgs) {
  if (const char* path = ScriptPath()) {
    // Static, because activeScript points to it for the rest of the run.
    static Script script;
    std::string error;
    if (!script.Load(path, error, ProgramId())) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(2);
    }
    activeScript = &script;
    // A starter sets TANDOR_PROGRAM, so its absence marks the first program.
    BeginReplay(script, !std::getenv("TANDOR_PROGRAM"));
  }
  // Follows the loading, so that a script that cannot be read ends the run before an earlier
  // recording is emptied.
  BeginRecording(module, ansiArgs);
  RecordStart(module, ansiArgs);
  if (activeScript) StartTimeLimit();
}

Script* RunScript() { return activeScript; }
void UseScript(Script* script) { activeScript = script; }

bool FeedFromScript(Script& script, InputActions& actions) {
  PublishProgress(script);
  for (;;) {
    int done = script.LastLine();
    std::optional<Command> c = script.Next();
    if (!c) return false;
    AwaitOthers(script, done, c->line);
    if (Execute(*c, script, actions)) return true;
  }
}

}  // namespace tandor::automation
