#include "stand-ins/batch/batch_runner.h"

#include <sstream>

#include "platform/dos/dos.h"
#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {
namespace fs = std::filesystem;

class BatchTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    UseMachine("[drive C]\nroot=drives/C\n[drive D]\nroot=drives/D\n");
    fs::create_directories(folder / "drives" / "C" / "TOOLS");
    fs::create_directories(folder / "drives" / "D" / "DATA");
    dos::Reset();
  }
  std::string Run(const std::vector<std::string>& lines) {
    std::ostringstream out;
    batch::BatchRunner runner(out, {[this] { ++keys; },
                                    [this](const std::string& line, const std::string& where) {
                                      calls.push_back(line + " @ " + where);
                                    }});
    runner.RunLines(lines);
    return out.str();
  }
  std::string Current() {
    std::string path;
    dos::GetCurrentDirectory(0, path);
    return path;
  }
  int keys = 0;
  std::vector<std::string> calls;
};

TEST_F(BatchTest, RunsTheDosCommandFileOfTheFileManager) {
  auto out = Run({"@cd C:\\TOOLS", "C:", "@cls", "@ver", "@CALL make all > log.txt", "@echo off",
                  "echo.", "echo -- Zum Quaxo-Tandor", "pause"});
  EXPECT_EQ(out,
            "\nC:\\TOOLS>C:\n"
            "\x1b[H\x1b[2J"
            "\nDOS Version 5.00\n\n"
            "\n-- Zum Quaxo-Tandor\n"
            "Weiter mit beliebiger Taste . . .\n");
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(calls, std::vector<std::string>{"make all > log.txt @ " +
                                            (folder / "drives" / "C" / "TOOLS").string()});
}

TEST_F(BatchTest, Lines) {
  struct Case {
    std::vector<std::string> lines;
    const char* out;
    const char* current;
  } cases[] = {
      {{"@ECHO", "@echo off", "echo", "REM nothing", ":label"},
       "ECHO ist eingeschaltet\nECHO ist ausgeschaltet\n", "C:\\"},
      {{"@echo off", "cd tools", "cd", "cd..", "cd"}, "C:\\TOOLS\nC:\\\n", "C:\\"},
      {{"@echo off", "cd D:\\DATA", "cd D:", "cd"}, "D:\\DATA\nC:\\\n", "C:\\"},  // drive stays
      {{"@echo off", "d:", "cd \\DATA"}, "", "D:\\DATA"},
      {{"@echo off", "cd \\NOWHERE", "q:", "cd q:"},
       "Ungültiges Verzeichnis\nUngültiges Laufwerk angegeben\nUngültiges Laufwerk angegeben\n",
       "C:\\"},
      {{"@echo off", "echo Gr\x94\xE1" "e", "ECHO.x", "format c:"},
       "Größe\nx\nBefehl oder Dateiname nicht gefunden\n", "C:\\"},
  };
  for (const auto& c : cases) {
    dos::Reset();
    EXPECT_EQ(Run(c.lines), c.out) << c.lines[1];
    EXPECT_EQ(Current(), c.current) << c.lines[1];
  }
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace tandor::shell::testing
