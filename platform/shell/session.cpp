/*
 * Lets the programs of a session end, activate and identify one another through small text
 * requests. Each member listens on a socket named after its pid, so a pid is enough to reach it,
 * and the folder listing serves as the member list. Requests are answered only while the member
 * runs PollSession, which passes them to Answer; the callbacks and any pending end live in the one
 * Membership of the process. Ending goes in two rounds: all are asked first, and only then is
 * anyone told to end.
 */
#include "platform/shell/session.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "platform/shell/observer.h"
#include "platform/shell/queries.h"
#include "platform/shell/session_folder.h"

namespace tandor::shell {
namespace fs = std::filesystem;

namespace {

// How long a program may take for its close query (the user may be asked).
constexpr int kQueryMs = 10 * 60 * 1000;
constexpr int kEndMs = kMemberAnswerMs;

struct Membership {
  SessionMember member;
  std::unique_ptr<Listener> listener;
  std::optional<unsigned> endingWith;   // set by a request, carried out after answering
};

Membership& Me() {
  static Membership membership;
  return membership;
}

fs::path SessionSockets() { return SessionSubfolder("session"); }

std::string Hex(unsigned code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", code);
  return text;
}

// A member without a close query agrees to end.
bool MayEnd() { return !Me().member.canEnd || Me().member.canEnd(); }

void EndThisProgram(unsigned code) {
  if (!Me().member.onEnd) std::exit(0);
  Me().member.onEnd(code);
}

// An end request is only noted here, because ending at once could exit before the "ok" is sent. An
// empty answer means the request was not understood or has no callback, which ActivateProgram
// reports as false.
std::string Answer(std::string_view request) {
  if (request == "query-end") return MayEnd() ? "yes" : "no";
  if (request.starts_with("end ")) {
    unsigned code = 0;
    // from_chars takes no "0x" prefix, so it is skipped: "end 0x42" leaves "42", read as
    // hexadecimal 0x42.
    auto digits = request.substr(6);  // "end 0x.."
    std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
    Me().endingWith = code;
    return "ok";
  }
  if (request == "who") return ModuleFileName();
  if (request == "activate" && Me().member.onActivate) {
    Me().member.onActivate();
    return "ok";
  }
  return "";
}

// The other members' sockets; those whose owner is gone are removed on the way.
std::vector<fs::path> OtherMembers() {
  std::vector<fs::path> members;
  std::error_code error;
  std::string own = std::to_string(::getpid());
  for (const auto& entry : fs::directory_iterator(SessionSockets(), error)) {
    auto name = entry.path().filename().string();
    if (name == own || name.starts_with('.')) continue;  // a member still binding
    // The second check runs under the folder lock and removes the socket if it is dead.
    if (Connection::Open(entry.path()) || StillListening(entry.path())) members.push_back(entry.path());
  }
  return members;
}

}  // namespace

void JoinSession(SessionMember member) {
  auto& me = Me();
  me.member = std::move(member);
  // Joining again replaces the callbacks but keeps the socket.
  if (!me.listener)
    me.listener = std::make_unique<Listener>(SessionSockets() / std::to_string(::getpid()));
}

void PollSession(int timeoutMs) {
  auto& me = Me();
  if (!me.listener) return;
  me.listener->Poll(Answer, timeoutMs);
  if (auto code = me.endingWith) {
    // Cleared first, so that a later poll does not end the program again when onEnd returns.
    me.endingWith.reset();
    EndThisProgram(*code);
  }
}

std::vector<int> SessionDescriptors() {
  return Me().listener ? Me().listener->Descriptors() : std::vector<int>{};
}

void EndWithoutAsking(unsigned code) { EndThisProgram(code); }

bool EndSession(unsigned code) {
  TheObserver().SessionEndAsked(code);
  if (!MayEnd()) return false;
  auto others = OtherMembers();
  // Only a plain "no" stops the end; a member that is gone or stays silent does not hold it up.
  for (const auto& member : others)
    if (Ask(member, "query-end", kQueryMs) == "no") return false;
  for (const auto& member : others) Ask(member, "end " + Hex(code), kEndMs);
  // Last, since this may exit the process before the others were told.
  EndThisProgram(code);
  return true;
}

bool EndProgram(int pid) {
  if (pid == ::getpid()) return false;  // it would wait for its own answer
  auto member = SessionSockets() / std::to_string(pid);
  // Stricter than EndSession: no answer counts as a refusal here.
  if (Ask(member, "query-end", kQueryMs) != "yes") return false;
  return Ask(member, "end " + Hex(kEndSession), kEndMs) == "ok";
}

bool ActivateProgram(int pid) {
  return Ask(SessionSockets() / std::to_string(pid), "activate", kEndMs) == "ok";
}

bool AwaitFirstWait(int pid, int timeoutMs, const std::function<bool()>& running) {
  using namespace std::chrono;
  const auto socket = SessionSockets() / std::to_string(pid);
  const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
  for (auto now = steady_clock::now(); now < deadline && running(); now = steady_clock::now()) {
    // Connecting can succeed before the program polls, so the answer to "who" is what proves that
    // it waits. It gets the time left: connected 200 ms into 3000, it has 2800.
    if (auto connection = Connection::Open(socket))
      return connection->Ask("who", static_cast<int>(duration_cast<milliseconds>(deadline - now).count())).has_value();
    std::this_thread::sleep_for(milliseconds(10));
  }
  return false;
}

std::vector<RunningProgram> RunningPrograms(int answerMs) {
  std::vector<RunningProgram> programs;
  // Added directly, as this process cannot answer its own request while it waits here.
  if (Me().listener) programs.push_back({static_cast<int>(::getpid()), ModuleFileName()});
  for (const auto& member : OtherMembers()) {
    auto module = Ask(member, "who", answerMs);
    if (module) programs.push_back({std::atoi(member.filename().c_str()), *module});
  }
  return programs;
}

}  // namespace tandor::shell
