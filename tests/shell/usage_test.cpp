/*
 * Checks the instance count, first with probe processes that print the count including themselves,
 * then with keys registered by the test process.
 */
#include "platform/shell/usage.h"

#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {

using UsageTest = MachineTest;

TEST_F(UsageTest, CountsLiveInstancesAcrossProcesses) {
  auto probe = TestProgram("shell_usage_probe");
  ChildProcess first({probe});
  EXPECT_EQ(first.ReadLine(), "1");
  ChildProcess second({probe});
  EXPECT_EQ(second.ReadLine(), "2");

  // Wait makes sure the first probe is gone before the third one counts; only the second is left
  // beside it.
  first.Kill();
  first.Wait();
  ChildProcess third({probe});
  EXPECT_EQ(third.ReadLine(), "2") << "a killed instance must no longer count";

  second.Kill();
  second.Wait();
  third.Kill();
  third.Wait();
  ChildProcess fourth({probe});
  EXPECT_EQ(fourth.ReadLine(), "1");
}

TEST_F(UsageTest, ProgramsAreCountedApart) {
  // Registrations count, not processes: this one process holds two for A.EXE.
  RegisterInstance("C:\\A.EXE");
  RegisterInstance("C:\\A.EXE");
  RegisterInstance("C:\\B.EXE");
  EXPECT_EQ(CountInstances("C:\\A.EXE"), 2);
  EXPECT_EQ(CountInstances("C:\\B.EXE"), 1);
  EXPECT_EQ(CountInstances("C:\\C.EXE"), 0);
}

}  // namespace
}  // namespace tandor::shell::testing
