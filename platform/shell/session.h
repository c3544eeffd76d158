// Ending and restarting the session. Every running program of the machine that joined
// the session is asked whether it may end (its close query); one refusal leaves
// everything running, otherwise all of them end. A restart is carried out by the session
// starter, which is itself one of the programs asked.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tandor::shell {

constexpr unsigned kEndSession = 0x0;
constexpr unsigned kRestartSession = 0x42;

struct SessionMember {
  // The close query: may the program end now?
  std::function<bool()> canEnd;
  // The session ends with `code`: the program ends itself (its message loop ends, or it
  // exits). Without it, the process exits with status 0 at once.
  std::function<void(unsigned code)> onEnd;
  // Another program (the Task Manager) asks this one to come to the front.
  std::function<void()> onActivate;
};

// Makes this process one of the running programs of the session (run/session/).
void JoinSession(SessionMember member);
// Answers the requests of other programs; the message loop calls it. When the session
// ends, this calls onEnd.
void PollSession(int timeoutMs = 0);
// What PollSession answers: one of them is readable when another program's request waits
// (none before JoinSession).
std::vector<int> SessionDescriptors();

// Ends this program as the session's end `code` does, without its close query: nobody can
// answer it (the display went away).
void EndWithoutAsking(unsigned code);

// Records "session-end 0xN" and asks every running program, this one first. Answers false
// when one refused; when all agreed, all of them end, this one through its onEnd (and
// true then, when onEnd returns).
bool EndSession(unsigned code);

struct RunningProgram {
  int pid = 0;
  std::string module;   // its DOS path (ANSI)
};
// One running program of the session: asked to end through its close query (false when it
// refused or is gone), or to come to the front.
bool EndProgram(int pid);
bool ActivateProgram(int pid);

// Waits until the program `pid` first waits for input (only then does it answer the
// session), at most `timeoutMs` and only while `running` holds. False when it did not.
bool AwaitFirstWait(int pid, int timeoutMs, const std::function<bool()>& running);

// The programs that joined the session and still run, this one included; one that does
// not say who it is within `answerMs` is left out.
constexpr int kMemberAnswerMs = 5000;
std::vector<RunningProgram> RunningPrograms(int answerMs = kMemberAnswerMs);

}  // namespace tandor::shell
