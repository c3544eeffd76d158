// The transcript: what a person would have seen and heard, one event a line, written
// as it happens and flushed at once (see docs/automation.md for the line formats).
#pragma once

#include <string>
#include <string_view>

namespace tandor::automation {

// An ANSI text as a transcript string: UTF-8, in double quotes, with the escapes
// \\, \", \r, \n and \t.
std::string Quote(std::string_view ansi);
// The same for a text already in UTF-8.
std::string QuoteUtf8(std::string_view utf8);

// Appends one line (UTF-8, without its line end) to the transcript, if there is one.
// Safe from any thread; lines never mix.
void Record(std::string_view line);

// True when lines go somewhere: a caller may skip building lines that would go nowhere.
bool Transcribing();

// Records the line and ends the process at once with `status`, flushing nothing else.
[[noreturn]] void RecordAndEnd(std::string_view line, int status);

// True when this run is driven by a script (TANDOR_SCRIPT, or TANDOR_REPLAY of a started
// program).
bool Scripted();

// Where the transcript goes: TANDOR_TRANSCRIPT, else standard output when scripted,
// else nowhere; the null device counts as nowhere. Tests may point it elsewhere; an empty
// path means nowhere.
void SetTranscriptPath(const std::string& path);

}  // namespace tandor::automation
