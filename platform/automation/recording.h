// A person's session recorded as a script (TANDOR_RECORD): every input that reaches the
// program becomes a script line, written and flushed as it happens. The programs of one
// session share the file; each stretch of lines is headed by `program ID NAME "ARGS"` of
// the program it belongs to (docs/automation.md).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tandor::automation {

bool Recording();
// The file, as an absolute path.
std::filesystem::path RecordFile();
// Opens the file of TANDOR_RECORD (the session's first program empties it; only its owner
// may read it) and writes this program's head line.
void BeginRecording(std::string_view module, std::string_view ansiArgs);

// A key, a right click, a scroll: a line of its own.
void RecordInputLine(const std::string& line);
// A left click: written at once, but it stays open, since the next press may make it a
// double click (AmendClick), its release a drag or the end of a thumb drag.
void RecordClick(const std::string& line);
void AmendClick(const std::string& line);
// Characters typed (ANSI): gathered into one `type` line until other input comes.
void RecordTyped(std::string_view ansi);
// The clipboard held this (UTF-8) from outside when the program read it: set before the
// open line, so that its replay finds it there.
void RecordClipboard(const std::string& utf8);
// What the open click did to a dialog control, written below it as `# NOTE`; nothing
// when the last input was no click.
void RecordNote(const std::string& note);

// This program's place in the session: `1` for the one started by the person, `1.2` for
// the second program that it started, and so on (TANDOR_PROGRAM).
const std::string& ProgramId();
// The id of the next program this one starts.
std::string NextChildId();

}  // namespace tandor::automation
