/*
 * Builds transcript lines from the values of an event and hands each to Record. Free text such as
 * captions, paths and command lines goes through Quote, while names and numbers stand bare between
 * blanks. The functions that finish a run also call EndReplay, so that other programs of a replay
 * stop waiting for this one.
 */
#include "platform/automation/records.h"

#include <cstdio>
#include <string>

#include "platform/automation/replay.h"
#include "platform/automation/transcript.h"

namespace tandor::automation {

void RecordStart(std::string_view module, std::string_view args) {
  Record("start " + std::string(module) + " " + Quote(args));
}

void RecordExit(long long code) {
  Record("exit " + std::to_string(code));
  // Comes after the exit line; from here on the programs waiting for this one go ahead.
  EndReplay();
}

void RecordBeep(int value) { Record("beep " + std::to_string(value)); }

void RecordMessageBox(std::string_view caption, std::string_view text, unsigned style,
                      std::string_view kind, std::string_view owner) {
  char hex[16];
  // Four digits are the least, not the most: 0x30 gives 0x0030, and 0x12010 keeps its five. The
  // buffer has room for eight digits, the prefix and the terminating zero.
  std::snprintf(hex, sizeof hex, "0x%04X", style);
  Record("msgbox " + Quote(caption) + " " + Quote(text) + " style=" + hex + " kind=" +
         std::string(kind) + " owner=" + std::string(owner));
}

void RecordMessageBoxEnd(int button) { Record("msgbox-end " + std::to_string(button)); }

void RecordDialog(std::string_view name, std::string_view owner) {
  Record("dialog " + std::string(name) + " owner=" + std::string(owner));
}

void RecordDialogEnd(std::string_view name, long long result) {
  Record("dialog-end " + std::string(name) + " " + std::to_string(result));
}

void RecordCaption(std::string_view window, std::string_view caption) {
  Record("caption " + std::string(window) + " " + Quote(caption));
}

// Texts and cursors change at every step of a long operation: their lines are built only
// for a transcript that takes them.
void RecordText(std::string_view window, int id, std::string_view text) {
  if (!Transcribing()) return;
  Record("text " + std::string(window) + " " + std::to_string(id) + " " + Quote(text));
}

void RecordCursor(std::string_view name) {
  if (Transcribing()) Record("cursor " + std::string(name));
}

void RecordProfile(std::string_view file, std::string_view section, std::string_view key,
                   std::optional<std::string_view> value) {
  // A deleted key ends in a bare `-`, which a reader can tell from a value consisting of a dash,
  // since that one stands in quotes.
  Record("profile " + Quote(file) + " " + Quote(section) + " " + Quote(key) + " " +
         (value ? Quote(*value) : std::string("-")));
}

namespace {

// Without padding, unlike the style of a message box: 17 gives 0x11.
std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

}  // namespace

void RecordExec(std::string_view commandLine, int showState, int result) {
  Record("exec " + Quote(commandLine) + " show=" + std::to_string(showState) + " result=" + std::to_string(result));
}

void RecordHelp(std::string_view file, unsigned command, std::string_view keyword) {
  Record("help " + Quote(file) + " " + Hex(command) + " " + Quote(keyword));
}

void RecordSound(std::string_view path, unsigned flags) {
  Record("sound " + Quote(path) + " " + std::to_string(flags));
}

void RecordDdeExecute(std::string_view command) { Record("dde-execute " + Quote(command)); }

void RecordSwapMouse(bool swapped) { Record(swapped ? "swapmouse 1" : "swapmouse 0"); }

void RecordSessionEnd(unsigned code) { Record("session-end " + Hex(code)); }

void RecordDumpDialog(std::string_view name, std::string_view caption) {
  // Starts with the same word as the line of RecordDialog, but a quoted caption follows the name
  // here and `owner=` there.
  Record("dialog " + std::string(name) + " " + Quote(caption));
}

void RecordDumpMessageBox(std::string_view caption, std::string_view text) {
  Record("msgbox " + Quote(caption) + " " + Quote(text));
}

// The optional parts follow in a fixed order. A check box 7 that is set gives `control 7 check
// "Save" checked=1`; a list 8 without items or selection gives `control 8 list "" sel=-1`, so
// `sel=` appears for an empty list too.
void RecordDumpControl(int id, std::string_view kind, std::string_view text, int checked,
                       bool listed, int selected, const std::vector<std::string>& items) {
  std::string line = "control " + std::to_string(id) + " " + std::string(kind) + " " + Quote(text);
  if (checked >= 0) line += " checked=" + std::to_string(checked);
  if (listed) {
    line += " sel=" + std::to_string(selected);
    for (const std::string& item : items) line += " " + Quote(item);
  }
  Record(line);
}

// This text is UTF-8 and so takes QuoteUtf8, where the other lines quote ANSI.
void RecordDumpClipboard(std::string_view utf8) { Record("clipboard " + QuoteUtf8(utf8)); }

void EndAtScriptEnd() {
  // RecordAndEnd does not return, so the progress file has to go first; left behind, it could keep
  // other programs waiting for lines that nobody will do.
  EndReplay();
  RecordAndEnd("script-end", 3);
}
// Runs on the thread of the time limit (StartTimeLimit), whatever the program's main thread is
// doing at that moment.
void EndAtTimeout() {
  EndReplay();
  RecordAndEnd("timeout", 4);
}
void EndWithExpectFailed(std::string_view what) {
  EndReplay();
  RecordAndEnd("expect-failed " + Quote(what), 5);
}

}  // namespace tandor::automation
