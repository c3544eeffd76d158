/*
 * Runs DOS batch lines through the runner and compares its complete output, echoed prompts and
 * messages included. Waiting for a key and starting a program are replaced by callbacks that count
 * and record, so nothing blocks or is launched there. The current directories live in the dos
 * layer and outlast a runner, which is why they are reset between cases. The last test covers the
 * settings a PIF gives the window and starts the real tandor-batch program to see whether it waits
 * at the end.
 */
#include "stand-ins/batch/batch_runner.h"

#include <cstdio>
#include <cstdlib>

#include <sstream>

#include "platform/dos/dos.h"
#include "stand-ins/batch/batch_window.h"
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
    // Drops the drive and directories an earlier test left behind, once the new machine is in
    // place.
    dos::Reset();
  }
  // A new runner for each call means that ECHO is on again at the start, whereas keys and calls go
  // on adding up within a test.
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
    EXPECT_EQ(dos::GetCurrentDirectory(0, path), dos::kOk);
    return path;
  }
  int keys = 0;
  std::vector<std::string> calls;
};

TEST_F(BatchTest, RunsTheDosCommandFileOfTheFileManager) {
  auto out = Run({"@cd C:\\TOOLS", "C:", "@cls", "@ver", "@CALL make all > log.txt", "@echo off",
                  "echo.", "echo -- Zum Quaxo-Tandor", "pause"});
  // Only "C:" lacks the '@' while echo is on, so it alone appears behind a prompt. The escape
  // sequences move the cursor home and clear the screen.
  EXPECT_EQ(out,
            "\nC:\\TOOLS>C:\n"
            "\x1b[H\x1b[2J"
            "\nDOS Version 5.00\n\n"
            "\n-- Zum Quaxo-Tandor\n"
            "Weiter mit beliebiger Taste . . .\n");
  EXPECT_EQ(keys, 1);
  // The line arrives without CALL but with its redirection intact, next to the host folder that
  // stands for C:\TOOLS.
  EXPECT_EQ(calls, std::vector<std::string>{"make all > log.txt @ " +
                                            (folder / "drives" / "C" / "TOOLS").string()});
}

TEST_F(BatchTest, Lines) {
  // "cd D:\DATA" changes the directory of D: without leaving C:, and "cd D:" then prints it. In
  // the last case the literal is split before "e" because a hex escape would otherwise swallow
  // that letter as another digit.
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
  // The unknown "format c:" got its message without reaching the callback that starts programs.
  EXPECT_TRUE(calls.empty());
}

TEST_F(BatchTest, TheWindowTakesThePifOfItsNameBesideItElseOnTheWindowsPath) {
  auto pif = [](const char* title, int close) {
    return "TANDOR-PIF 1\r\n# a comment\r\ntitle=" + std::string(title) + "\r\nclose=" + std::to_string(close) + "\r\n";
  };
  // Looks the settings up anew at each call, so it sees the PIF files written in between.
  auto window = [] { return batch::BatchWindowFor("C:\\B-DUMMY.BAT"); };
  EXPECT_EQ(window().title, "C:\\B-DUMMY.BAT");
  EXPECT_TRUE(window().closeAtEnd);
  WriteFile(folder / "drives" / "C" / "WINDOWS" / "B-DUMMY.PIF", pif("DOS-Fenster", 0));
  EXPECT_EQ(window().title, "DOS-Fenster");
  EXPECT_FALSE(window().closeAtEnd);
  WriteFile(folder / "drives" / "C" / "B-DUMMY.PIF", pif("daneben", 1));
  EXPECT_EQ(window().title, "daneben");
  EXPECT_TRUE(window().closeAtEnd);
  // Without its first line the file is no PIF, yet it still hides the valid one in the Windows
  // directory: the title is the default, not DOS-Fenster.
  WriteFile(folder / "drives" / "C" / "B-DUMMY.PIF", "title=ohne Kopf\r\n");
  EXPECT_EQ(window().title, "C:\\B-DUMMY.BAT") << "no PIF: the defaults";

  // The runner waits at the end only when its window stays open.
  fs::remove(folder / "drives" / "C" / "B-DUMMY.PIF");
  // With the PIF beside it gone, the one in the Windows directory applies again; its close=0 makes
  // the run below stop for a key.
  WriteFile(folder / "drives" / "C" / "B-DUMMY.BAT", "@echo off\r\necho Hallo\r\n");
  auto run = [&] {
    // Input from /dev/null ends at once, so waiting for a key can't hang the test. The single
    // quotes keep the shell from touching the backslash.
    std::string command = "'" + std::string(TANDOR_TEST_BIN) + "/tandor-batch' 'C:\\B-DUMMY.BAT' </dev/null";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
      ::pclose(pipe);
    }
    return out;
  };
  EXPECT_EQ(run(), "Hallo\n\nBeendet. Eine beliebige Taste schließt das Fenster.");
  // With close=1 the closing message and the wait disappear, leaving just the batch file's own
  // output.
  WriteFile(folder / "drives" / "C" / "WINDOWS" / "B-DUMMY.PIF", pif("DOS-Fenster", 1));
  EXPECT_EQ(run(), "Hallo\n");
}

}  // namespace
}  // namespace tandor::shell::testing
