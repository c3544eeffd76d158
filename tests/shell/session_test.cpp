/*
 * Runs real member programs as child processes and checks how a request to end their session plays
 * out. Start returns once the program has printed "ready", which it does after joining, so the
 * members started earlier are in the session before the ender asks. The logs then show who was
 * asked and told to end, and the exit codes show the outcome: 1 for an ender that was refused, 0
 * for a program that was ended.
 */
#include "platform/shell/session.h"

#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {

class SessionTest : public MachineTest {
 protected:
  std::string Log(const std::string& name) { return (folder / (name + ".log")).string(); }
  std::unique_ptr<ChildProcess> Start(const std::string& mode, const std::string& value,
                                      const std::string& name) {
    auto child = std::make_unique<ChildProcess>(
        std::vector<std::string>{TestProgram("shell_session_member"), mode, value, Log(name)});
    EXPECT_EQ(child->ReadLine(), "ready");
    return child;
  }
};

TEST_F(SessionTest, OneRefusalKeepsEverythingRunning) {
  auto willing = Start("member", "yes", "willing");
  auto refusing = Start("member", "no", "refusing");
  auto ender = Start("ender", "0", "ender");
  EXPECT_EQ(ender->Wait(), 1);
  // The ender is asked like the other members and agrees; "refused" is noted only because
  // EndSession returned.
  EXPECT_EQ(ReadFile(Log("ender")), "started\nasked\nrefused\n");
  EXPECT_NE(ReadFile(Log("refusing")).find("asked"), std::string::npos);
  EXPECT_EQ(ReadFile(Log("refusing")).find("ended"), std::string::npos);
  EXPECT_EQ(ReadFile(Log("willing")).find("ended"), std::string::npos);
  // The ender has exited by now, so the two left are the willing and the refusing member.
  EXPECT_EQ(RunningPrograms().size(), 2u);
}

TEST_F(SessionTest, WhenAllAgreeAllEndWithTheCode) {
  auto first = Start("member", "yes", "first");
  auto second = Start("member", "yes", "second");
  // The member parses the code with base 0, so 0x42 is hexadecimal and appears in the logs as 66.
  auto ender = Start("ender", "0x42", "ender");
  EXPECT_EQ(ender->Wait(), 0);
  EXPECT_EQ(first->Wait(), 0);
  EXPECT_EQ(second->Wait(), 0);
  EXPECT_EQ(ReadFile(Log("first")), "started\nasked\nended 66\n");
  EXPECT_EQ(ReadFile(Log("second")), "started\nasked\nended 66\n");
  EXPECT_EQ(ReadFile(Log("ender")), "started\nasked\nended 66\n");
  EXPECT_TRUE(RunningPrograms().empty());
}

TEST_F(SessionTest, AProgramThatCrashedIsNotAsked) {
  // This member would refuse if it were asked, so the ender's exit status 0 shows that it was
  // passed over.
  auto crashed = Start("member", "no", "crashed");
  crashed->Kill();
  crashed->Wait();
  auto ender = Start("ender", "0", "ender");
  EXPECT_EQ(ender->Wait(), 0);
}

}  // namespace
}  // namespace tandor::shell::testing

namespace tandor::shell::testing {
namespace {

// Code 0x42 makes the starter run its shell again, and code 0 lets the starter finish as well.
// Both runs of the shell append to one log, which therefore holds two full rounds.
TEST_F(SessionTest, TheSessionStarterRestartsItsShell) {
  ChildProcess starter({TestProgram("tandor-session"), TestProgram("shell_session_member"), "member",
                        "yes", Log("shell")});
  EXPECT_EQ(starter.ReadLine(), "ready");
  Start("ender", "0x42", "restarter")->Wait();
  EXPECT_EQ(starter.ReadLine(), "ready") << "the shell started again";
  Start("ender", "0", "ender")->Wait();
  EXPECT_EQ(starter.Wait(), 0);
  EXPECT_EQ(ReadFile(Log("shell")), "started\nasked\nended 66\nstarted\nasked\nended 0\n");
}

TEST_F(SessionTest, TheShellOfSystemIniIsTheProgramManager) {
  WriteFile(folder / "drives" / "C" / "WINDOWS" / "SYSTEM.INI", "[boot]\r\nshell=progman.exe\r\n");
  ::setenv("TANDOR_HOME", std::filesystem::path(TestProgram("x")).parent_path().parent_path().c_str(), 1);
  ChildProcess starter({TestProgram("tandor-session")});
  // A sanitized Program Manager on a busy machine can take seconds to come up.
  EXPECT_TRUE(WaitFor([] { return RunningPrograms().size() == 2; }, 60000));
  auto programs = RunningPrograms();
  ::unsetenv("TANDOR_HOME");
  // The count of two does not say which programs run, so the Program Manager is looked up by its
  // module path.
  bool progman = false;
  for (const auto& p : programs) progman |= p.module == "C:\\WINDOWS\\PROGMAN.EXE";
  EXPECT_TRUE(progman);
  Start("ender", "0", "ender")->Wait();
  EXPECT_EQ(starter.Wait(), 0);
}

}  // namespace
}  // namespace tandor::shell::testing
