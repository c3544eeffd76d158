// A recorded session replayed by its programs together: each takes its own block, and
// before each command waits until the others have done the lines that stand before it in
// the file, so that the programs act in the recorded order. Each publishes how far it
// is in a file of the machine's session folder (run/replay/ID, gone when it ends).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/automation/script.h"

namespace tandor::automation {

// The first program of a replay starts the session's progress afresh.
void BeginReplay(const Script& script, bool first);
// The program waits for input: it has done its lines before its next command.
void PublishProgress(const Script& script);
// Before the command of line `before`: waits for the other programs' lines after `after`,
// doing `work` meanwhile (what the program does while it waits, such as answering the
// others: one of them may need it).
void AwaitOthers(const Script& script, int after, int before);
void WhileAwaiting(std::function<void()> work);
// The program ends: nobody waits for it any more.
void EndReplay();

// The environment of a program this one starts: its id (TANDOR_PROGRAM), the recording
// it writes into (TANDOR_RECORD) and the recording whose block it replays (TANDOR_REPLAY).
std::vector<std::string> ChildVariables();

}  // namespace tandor::automation
