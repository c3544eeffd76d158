/*
 * Runs a DDE server and its client in one process. The test thread opens conversations and sends
 * commands, while a second thread polls the server so that its handler can answer. The handler's
 * result travels back as the result of Execute.
 */
#include "platform/shell/dde.h"

#include <atomic>
#include <thread>

#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {

using DdeTest = MachineTest;

TEST_F(DdeTest, OnlyARunningServerAnswersAndItsAcknowledgementsArrive) {
  EXPECT_FALSE(dde::Conversation::Initiate("PROGMAN", "PROGMAN").Connected());

  std::vector<std::string> received;
  dde::Server server("PROGMAN", "PROGMAN", [&](std::string_view command) {
    received.emplace_back(command);
    return command.starts_with("[ok");
  });
  ASSERT_TRUE(server.Serving());
  dde::Server second("progman", "progman", [](std::string_view) { return true; });
  EXPECT_FALSE(second.Serving()) << "one server per application and topic";

  std::atomic<bool> done{false};
  // The server answers from Poll, so it needs a thread of its own while this one waits for
  // acknowledgements.
  std::thread loop([&] {
    while (!done) server.Poll(10);
  });
  EXPECT_FALSE(dde::Conversation::Initiate("PROGMAN", "OTHER").Connected());
  auto conversation = dde::Conversation::Initiate("progman", "ProgMan");
  ASSERT_TRUE(conversation.Connected());
  EXPECT_TRUE(conversation.Execute("[ok(1)]"));
  EXPECT_FALSE(conversation.Execute("[bad]"));
  conversation.Terminate();
  EXPECT_FALSE(conversation.Execute("[ok(2)]")) << "no partner after terminate";
  done = true;
  // The handler fills `received` on the loop's thread without a lock, so the vector may be read
  // only after this join.
  loop.join();
  EXPECT_EQ(received, (std::vector<std::string>{"[ok(1)]", "[bad]"}));
}

TEST_F(DdeTest, AServerThatDiedLeavesNothingBehind) {
  { dde::Server gone("PROGMAN", "PROGMAN", [](std::string_view) { return true; }); }
  EXPECT_FALSE(dde::Conversation::Initiate("PROGMAN", "PROGMAN").Connected());
  dde::Server next("PROGMAN", "PROGMAN", [](std::string_view) { return true; });
  EXPECT_TRUE(next.Serving());
}

}  // namespace
}  // namespace tandor::shell::testing
