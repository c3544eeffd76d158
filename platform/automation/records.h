// The transcript lines of the platform's layers, each in its one format (docs/automation.md):
// the window system and the dialog layer, the shell's services, profiles. The layers report
// through their observers (observers.h); the programs write theirs with Record() and Quote().
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::automation {

// All texts are ANSI.
void RecordStart(std::string_view module, std::string_view args);
void RecordExit(long long code);
void RecordBeep(int value);
// kind: "styled" or "plain"; owner: "main", a dialog's resource name or "none".
void RecordMessageBox(std::string_view caption, std::string_view text, unsigned style,
                      std::string_view kind, std::string_view owner);
void RecordMessageBoxEnd(int button);
void RecordDialog(std::string_view name, std::string_view owner);
void RecordDialogEnd(std::string_view name, long long result);
void RecordCaption(std::string_view window, std::string_view caption);
void RecordText(std::string_view window, int id, std::string_view text);
void RecordCursor(std::string_view name);
// A profile value written; no value: the key was deleted.
void RecordProfile(std::string_view file, std::string_view section, std::string_view key,
                   std::optional<std::string_view> value);

// The shell's: a program started (or only recorded), help asked for, a sound, a DDE
// command, the mouse buttons swapped, a session end asked for.
void RecordExec(std::string_view commandLine, int showState, int result);
void RecordHelp(std::string_view file, unsigned command, std::string_view keyword);
void RecordSound(std::string_view path, unsigned flags);
void RecordDdeExecute(std::string_view command);
void RecordSwapMouse(bool swapped);
void RecordSessionEnd(unsigned code);

// The lines of `dump dialog`: the first line, then one per control in template order.
// kind: button, default, check, radio, edit, static, list, combo, other. `checked` only for
// check boxes and radio buttons (-1: none); `items` and `selected` only for lists and combo
// boxes (pass listed = true).
void RecordDumpDialog(std::string_view name, std::string_view caption);
void RecordDumpMessageBox(std::string_view caption, std::string_view text);
void RecordDumpControl(int id, std::string_view kind, std::string_view text, int checked = -1,
                       bool listed = false, int selected = -1,
                       const std::vector<std::string>& items = {});
// The clipboard's text (UTF-8, as the host holds it), the last line of the dump when there is one.
void RecordDumpClipboard(std::string_view utf8);

// Ends the run at once, without the program's own shutdown, after the line that says why:
// `script-end` (status 3), `timeout` (4), `expect-failed "WHAT"` (5).
[[noreturn]] void EndAtScriptEnd();
[[noreturn]] void EndAtTimeout();
[[noreturn]] void EndWithExpectFailed(std::string_view what);

}  // namespace tandor::automation
