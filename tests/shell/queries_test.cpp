/*
 * Pins down what the machine queries answer, both for settings handed to UseMachine as ini text
 * and for changes made at run time to object counts, mouse buttons and the TANDOR_MODULE variable.
 * The tests set a state and read it back through the query functions. Changes to the environment
 * and the heap counts are undone at the end of the test that made them.
 */
#include "platform/shell/queries.h"

#include <cstdlib>

#include "platform/shell/mouse.h"
#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {

using QueriesTest = MachineTest;

// The major version is in the low byte and the minor in the high byte, so 3.10 gives 0x0A03. The
// last case names neither version nor mode and still gets 3.10 with 0x01 | 0x20, but no processor
// bit.
TEST_F(QueriesTest, VersionAndFlagsFollowTheMachine) {
  struct Case {
    const char* windows;
    std::uint16_t version;
    std::uint32_t flags;
  } cases[] = {
      {"version=3.10\nmode=enhanced\ncpu=486\n", 0x0A03, 0x01 | 0x20 | 0x08},
      {"version=3.0\nmode=standard\ncpu=286\n", 0x0003, 0x01 | 0x10 | 0x02},
      {"version=3.10\nmode=real\ncpu=386\n", 0x0A03, 0x04},
      {"cpu=none\n", 0x0A03, 0x01 | 0x20},
  };
  for (const auto& c : cases) {
    UseMachine(std::string("[windows]\n") + c.windows);
    EXPECT_EQ(WindowsVersion(), c.version) << c.windows;
    EXPECT_EQ(WinFlags(), c.flags) << c.windows;
    EXPECT_EQ(Version() >> 16, 0x0500u);
  }
}

TEST_F(QueriesTest, DirectoriesDrivesAndModule) {
  UseMachine(
      "[windows]\nwindir=D:\\WIN\nsysdir=D:\\WIN\\SYS\n"
      "[drive A]\ntype=removable\n[drive C]\nroot=drives/C\n[drive N]\ntype=remote\n");
  EXPECT_EQ(WindowsDirectory(), "D:\\WIN");
  EXPECT_EQ(SystemDirectory(), "D:\\WIN\\SYS");
  // Drives count from 0 for A. B has no section and 26 lies past Z, so both are unknown; C is
  // fixed without naming a type.
  EXPECT_EQ(DriveType(0), kDriveRemovable);
  EXPECT_EQ(DriveType(1), kDriveUnknown);
  EXPECT_EQ(DriveType(2), kDriveFixed);
  EXPECT_EQ(DriveType('N' - 'A'), kDriveRemote);
  EXPECT_EQ(DriveType(26), kDriveUnknown);

  ::unsetenv("TANDOR_MODULE");
  EXPECT_EQ(ModuleFileName(), "D:\\WIN\\SHELL_TE.EXE");  // this test's host name, cut to 8.3
  ::setenv("TANDOR_MODULE", "c:\\tools\\wtndr.exe", 1);
  EXPECT_EQ(ModuleFileName(), "C:\\TOOLS\\WTNDR.EXE");
  ::unsetenv("TANDOR_MODULE");
}

TEST_F(QueriesTest, MemoryAndHeaps) {
  EXPECT_GT(FreeGlobalMemory(), 0u);
  EXPECT_EQ(FreeHeapPercent(Heap::User), 100);
  ChangeObjectCount(Heap::Gdi, 32768 / kBytesPerGdiObject);  // half the heap
  EXPECT_EQ(FreeHeapPercent(Heap::Gdi), 50);
  EXPECT_EQ(FreeHeapPercent(Heap::User), 100);
  ChangeObjectCount(Heap::User, 65536);  // more than fits: nothing is left
  EXPECT_EQ(FreeHeapPercent(Heap::User), 0);
  ChangeObjectCount(Heap::User, -65536);
  ChangeObjectCount(Heap::Gdi, -32768 / kBytesPerGdiObject);
  EXPECT_EQ(FreeHeapPercent(Heap::Gdi), 100);
}

TEST_F(QueriesTest, MouseSwapHoldsForTheSessionAndAnswersTheStateBefore) {
  EXPECT_FALSE(MouseButtonsSwapped());
  EXPECT_FALSE(SwapMouseButtons(true));
  EXPECT_TRUE(MouseButtonsSwapped());
  EXPECT_TRUE(SwapMouseButtons(false));
  EXPECT_FALSE(MouseButtonsSwapped());
}

}  // namespace
}  // namespace tandor::shell::testing
