/*
 * Checks which command Editor picks as the programs on PATH change. PATH is pointed at an empty
 * folder of the test, and Place then adds one executable after another, so each expectation builds
 * on the programs placed before it.
 */
#include "platform/shell/host_programs.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {
namespace fs = std::filesystem;

// The host's editor for Notepad, on a PATH of nothing but the programs a test places.
class EditorTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    UseMachine("[drive C]\nroot=drives/C\n");
    bin = folder / "bin";
    fs::create_directories(bin);
    // Only variables that were set are saved. TearDown clears VISUAL and EDITOR before restoring,
    // so one that was unset before the test is unset again after it.
    for (const char* name : {"PATH", "VISUAL", "EDITOR"})
      if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    ::setenv("PATH", bin.c_str(), 1);
    ::unsetenv("VISUAL");
    ::unsetenv("EDITOR");
  }
  void TearDown() override {
    ::unsetenv("VISUAL");
    ::unsetenv("EDITOR");
    for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
    MachineTest::TearDown();
  }
  std::string Place(const std::string& name) {
    fs::path program = bin / name;
    WriteFile(program, "#!/bin/sh\n");
    fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
    return program.string();
  }

  fs::path bin;
  std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(EditorTest, AGraphicalEditorElseTheSystemsConsoleEditorInATerminal) {
  EXPECT_EQ(Editor(), std::nullopt) << "nothing to run";
  const std::string console = Place("sensible-editor");
  EXPECT_EQ(Editor(), std::nullopt) << "a console editor needs a terminal";
  const std::string terminal = Place("x-terminal-emulator");
  EXPECT_EQ(Editor(), (HostCommand{terminal, "-e", console}));
  const std::string graphical = Place("mousepad");
  // The graphical editor wins although the console editor and the terminal are still there, and it
  // runs without the terminal.
  EXPECT_EQ(Editor(), HostCommand{graphical});
  const std::string chosen = Place("myedit");
  ::setenv("EDITOR", "myedit -w", 1);
  // EDITOR is split at the blank: "myedit" is looked up on PATH and "-w" becomes an argument of
  // its own. This editor runs in the terminal and goes ahead of mousepad.
  EXPECT_EQ(Editor(), (HostCommand{terminal, "-e", chosen, "-w"})) << "the user's choice comes first";
}

}  // namespace
}  // namespace tandor::shell::testing
