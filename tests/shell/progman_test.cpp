#include "stand-ins/progman/groups.h"

#include <cstdlib>

#include "platform/dos/dos.h"
#include "platform/shell/dde.h"
#include "platform/shell/program_start.h"
#include "platform/shell/session.h"
#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {

using progman::Groups;
using progman::Item;

class ProgmanTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    dos::Reset();
  }
};

// The order matters: AddItem names no group, and the items land in the one created before them.
// The last line shows the fields: command, title, an empty icon, the number 3, then x 30 and y 10.
// Where the number is left empty it becomes 0.
constexpr const char* kInstallerCommands[] = {
    "[CreateGroup(Tandor for Windows,wtndr.GRP)]",
    "[ShowGroup(Tandor for Windows,1)]",
    "[AddItem(C:\\WTNDR\\SETUP.EXE,Tandor Setup,,,30,80)]",
    "[AddItem(C:\\WTNDR\\wtndrST.EXE,Tandor Launcher,,,130,80)]",
    "[AddItem(C:\\WTNDR\\wtndr.EXE,Tandor 4WIN,,3,30,10)]",
};

TEST_F(ProgmanTest, TheInstallersCommandsMakeAGroupThatIsKept) {
  auto groups = Groups::Load();
  for (const char* command : kInstallerCommands) EXPECT_TRUE(groups.Execute(command)) << command;
  ASSERT_TRUE(groups.Save());

  auto again = Groups::Load();
  ASSERT_EQ(again.All().size(), 1u);
  const auto& group = again.All()[0];
  EXPECT_EQ(group.name, "Tandor for Windows");
  EXPECT_EQ(group.file, "wtndr.GRP");
  EXPECT_EQ(group.items, (std::vector<Item>{
                             {"C:\\WTNDR\\SETUP.EXE", "Tandor Setup", "", 0, 30, 80},
                             {"C:\\WTNDR\\wtndrST.EXE", "Tandor Launcher", "", 0, 130, 80},
                             {"C:\\WTNDR\\wtndr.EXE", "Tandor 4WIN", "", 3, 30, 10},
                         }));
  // Compares the whole state, so a field that Save or Load loses is noticed even if the checks
  // above do not name it.
  EXPECT_EQ(again.All(), groups.All());
}

TEST_F(ProgmanTest, SeveralCommandsInOneStringAndTheirFields) {
  Groups groups;
  // Blanks may stand around the bracketed commands, and command and group names match without
  // regard to case. Quotes keep commas and parentheses inside a field. The last item has no title
  // and takes it from its command: "C:\TOOLS\EDIT.EXE /R" gives "EDIT.EXE", without directory and
  // arguments.
  EXPECT_TRUE(groups.Execute(
      " [createGroup(Werkzeuge)] [AddItem(\"C:\\A,B\\X.EXE\",\"Titel (mit, Komma)\")]"
      "[ADDITEM(C:\\TOOLS\\EDIT.EXE /R)] [ShowGroup(werkzeuge, 7)]"));
  ASSERT_EQ(groups.All().size(), 1u);
  const auto& group = groups.All()[0];
  EXPECT_EQ(group.showCommand, 7);
  ASSERT_EQ(group.items.size(), 2u);
  EXPECT_EQ(group.items[0].command, "C:\\A,B\\X.EXE");
  EXPECT_EQ(group.items[0].title, "Titel (mit, Komma)");
  EXPECT_EQ(group.items[1].title, "EDIT.EXE");
  // A position that was not given is absent, which differs from a position of 0.
  EXPECT_FALSE(group.items[1].x);
  EXPECT_TRUE(groups.Save());
  EXPECT_EQ(Groups::Load().All(), groups.All()) << "commas survive the file";
}

TEST_F(ProgmanTest, WhatIsNotUnderstoodChangesNothing) {
  Groups groups;
  ASSERT_TRUE(groups.Execute("[CreateGroup(A)]"));
  // The string is refused as a whole if one part fails. The show value 9 is out of range, while 7
  // is accepted above, and an x without a y is refused, as "drei" is for not being a number.
  const char* refused[] = {
      "",
      "CreateGroup(B)",
      "[DeleteGroup(A)]",
      "[CreateGroup(B)][Unknown]",          // the first would have worked
      "[CreateGroup(B)",
      "[CreateGroup()]",
      "[ShowGroup(Nowhere,1)]",
      "[ShowGroup(A,9)]",
      "[ShowGroup(A,x)]",
      "[AddItem(X.EXE,X,,drei)]",
      "[AddItem(X.EXE,X,,,10)]",
      "[AddItem(\"X.EXE)]",
      "[AddItem()]",
  };
  for (const char* command : refused) {
    // This is a copy, so it keeps the earlier state for the comparison even if Execute changes the
    // groups.
    auto before = groups.All();
    EXPECT_FALSE(groups.Execute(command)) << command;
    EXPECT_EQ(groups.All(), before) << command;
  }
  Groups empty;
  EXPECT_FALSE(empty.Execute("[AddItem(X.EXE)]")) << "no group to add to";
}

TEST_F(ProgmanTest, TheStandInAnswersOnlyWhileItRuns) {
  EXPECT_FALSE(dde::Conversation::Initiate("PROGMAN", "PROGMAN").Connected());
  ChildProcess progman({TestProgram("tandor-progman")});
  dde::Conversation conversation;
  // The child needs time before it serves, so the conversation is opened anew until it connects.
  ASSERT_TRUE(WaitFor([&] {
    conversation = dde::Conversation::Initiate("PROGMAN", "PROGMAN");
    return conversation.Connected();
  }));
  for (const char* command : kInstallerCommands) EXPECT_TRUE(conversation.Execute(command));
  EXPECT_FALSE(conversation.Execute("[Unknown]"));
  conversation.Terminate();
  EXPECT_EQ(Groups::Load().All().at(0).items.size(), 3u);

  progman.Kill();
  progman.Wait();
  // A killed process cleans nothing up, so whatever it left behind must not pass for a running
  // server.
  EXPECT_FALSE(dde::Conversation::Initiate("PROGMAN", "PROGMAN").Connected());
}

// A name is one line of the group file: control characters in any argument must not add
// lines (an injected group would appear on the next start) or store a NUL.
TEST_F(ProgmanTest, ArgumentsWithControlCharactersAreRefusedAndTheFileIsKept) {
  ChildProcess progman({TestProgram("tandor-progman")});
  dde::Conversation conversation;
  ASSERT_TRUE(WaitFor([&] {
    conversation = dde::Conversation::Initiate("PROGMAN", "PROGMAN");
    return conversation.Connected();
  }));
  ASSERT_TRUE(conversation.Execute(kInstallerCommands[0]));
  const auto file = folder / "drives/C/WINDOWS/PROGMAN.INI";
  // The valid command before this has been stored, so the file has content that a refused command
  // could damage.
  const std::string kept = ReadFile(file);
  using namespace std::string_literals;
  // The s suffix keeps the full length of the strings with a NUL; as plain C strings they would
  // end there and the rest would not be sent. The last entry begins with a valid command, which
  // must not be stored either.
  const std::string refused[] = {
      "[CreateGroup(Evil\r\n[Group]\r\nName=Injected\r\nShow=3)]",
      "[CreateGroup(Evil\n[Group])]",
      "[CreateGroup(Evil\rName=X)]",
      "[CreateGroup(Nul\0Name)]"s,
      "[CreateGroup(Tab\tName)]",
      "[CreateGroup(Bell\aName)]",
      "[CreateGroup(Esc\x1BName)]",
      "[CreateGroup(Del\x7FName)]",
      "[CreateGroup(Gut,Datei\n[Group].GRP)]",
      "[AddItem(C:\\X.EXE\r\nItem=C:\\EVIL.EXE)]",
      "[AddItem(C:\\X.EXE,Titel\n[Group])]",
      "[AddItem(C:\\X.EXE,Titel,ICON\0.ICO)]"s,
      "[CreateGroup(Gut)][CreateGroup(Evil\nName=X)]",
  };
  for (const auto& command : refused) {
    EXPECT_FALSE(conversation.Execute(command)) << command;
    EXPECT_EQ(ReadFile(file), kept) << command;
  }
  // The literal is split after \xDF because the "e" that follows would otherwise be read as
  // another hex digit.
  const std::string umlauts = "Gr\xFC\xDF" "e \xC4rger \xD6l";   // ANSI
  // Bytes above 0x7F are letters here and must pass. Where char is signed, \xFC is -4, so a plain
  // comparison with 0x20 would take it for a control character.
  EXPECT_TRUE(conversation.Execute("[CreateGroup(" + umlauts + ")][AddItem(C:\\\xDC.EXE,\xE4\xF6\xFC)]"));
  conversation.Terminate();
  const auto groups = Groups::Load().All();
  // The installer's group and this one: "Gut" from the refused commands must not have come into
  // being.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[1].name, umlauts);
  ASSERT_EQ(groups[1].items.size(), 1u);
  EXPECT_EQ(groups[1].items[0].title, "\xE4\xF6\xFC");
}

// The installer starts the Program Manager and opens its conversation right away, as
// Windows allows: a start returns once the started program waits for input.
TEST_F(ProgmanTest, AStartedProgramManagerAnswersAsSoonAsTheStartReturns) {
  ::setenv("TANDOR_EXEC", "run", 1);
  ::setenv("TANDOR_DISPLAY", "headless", 1);
  ::setenv("TANDOR_HOME", std::filesystem::path(TestProgram("tandor-progman")).parent_path().parent_path().c_str(), 1);
  EXPECT_EQ(StartProgram("PROGMAN.EXE", 1), kStarted);
  // A single attempt without WaitFor is the point of this test; retrying would hide a start that
  // returns too early.
  auto conversation = dde::Conversation::Initiate("PROGMAN", "PROGMAN");
  EXPECT_TRUE(conversation.Connected());
  EXPECT_TRUE(conversation.Execute(kInstallerCommands[0]));
  conversation.Terminate();
  std::vector<RunningProgram> running;
  EXPECT_TRUE(WaitFor([&] { return !(running = RunningPrograms()).empty(); }));
  // No ChildProcess owns these programs, so they would outlive the test if they were not ended
  // here.
  for (const auto& program : running) EXPECT_TRUE(EndProgram(program.pid)) << program.module;
  for (auto name : {"TANDOR_EXEC", "TANDOR_DISPLAY", "TANDOR_HOME"}) ::unsetenv(name);
}

}  // namespace
}  // namespace tandor::shell::testing
