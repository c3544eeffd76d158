/*
 * Tests what StartProgram makes of a Windows command line: which file it finds, what the started
 * program receives and which result the caller gets. SetUp spreads copies of a probe over a C
 * drive, and the probe reports its arguments, working directory and environment in the file named
 * by SHELL_PROBE_OUT. Run starts a command line, waits for that file and returns its text, which
 * the tests search or compare. In record mode nothing is started, and the transcript is checked
 * instead.
 */
#include "platform/shell/program_start.h"

#include <cstdlib>

#include "platform/automation/transcript.h"
#include "platform/dos/dos.h"
#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {
namespace fs = std::filesystem;

class ProgramStartTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // A [programs] entry may carry fixed arguments, and these come before the caller's, as
    // "--edit" does for NOTEPAD.EXE. The path has a blank after its semicolon and names a
    // directory that does not exist; neither may keep PPROBE in C:\BIN from being found.
    UseMachine(
        "[windows]\npath=C:\\BIN; C:\\NOWHERE\n"
        "[drive C]\nroot=drives/C\n"
        "[programs]\nNOTEPAD.EXE=" + TestProgram("shell_args_probe") + " --edit\n"
        "COMMAND.COM=" + TestProgram("shell_args_probe") + "\n"
        "EDITOR=" + TestProgram("shell_args_probe") + "\n"
        "TERMINAL=" + TestProgram("shell_args_probe") + " -title Batch\n");
    c = folder / "drives" / "C";
    // PROBE.EXE exists in two directories and as PROBE.COM too, so the tests can tell which one
    // the search prefers.
    for (auto where : {"TOOLS/PROBE.EXE", "WINDOWS/PROBE.EXE", "WINDOWS/WPROBE.EXE",
                       "WINDOWS/SYSTEM/SPROBE.EXE", "BIN/PPROBE.EXE", "TOOLS/PROBE.COM"})
      InstallProbe(c / where);
    WriteFile(c / "TOOLS" / "NOTPROG.EXE", "MZ not a host program");
    // With the execute permission set, it must be the content that makes the start fail.
    fs::permissions(c / "TOOLS" / "NOTPROG.EXE", fs::perms::owner_exec, fs::perm_options::add);
    fs::create_directories(c / "TOOLS" / "DIR.EXE");
    WriteFile(c / "TOOLS" / "RUN.BAT", "@echo off\r\n");
    home = folder / "home";
    InstallProbe(home / "bin" / "tandor-batch");
    ::setenv("TANDOR_HOME", home.c_str(), 1);
    ::setenv("TANDOR_EXEC", "run", 1);
    out = folder / "probe.out";
    ::setenv("SHELL_PROBE_OUT", out.c_str(), 1);
    dos::Reset();
    // Relative names in the tests are looked up from here, and the search begins in this
    // directory.
    ASSERT_EQ(dos::ChangeDirectory("C:\\TOOLS"), 0);
  }
  void TearDown() override {
    for (auto name : {"TANDOR_HOME", "TANDOR_EXEC", "SHELL_PROBE_OUT", "TANDOR_SCRIPT"})
      ::unsetenv(name);
    MachineTest::TearDown();
  }
  void InstallProbe(const fs::path& where) {
    fs::create_directories(where.parent_path());
    fs::copy_file(TestProgram("shell_args_probe"), where);
  }
  // What the probe wrote, once it has.
  std::string Run(const std::string& commandLine, int expected = kStarted) {
    // A report of an earlier run would end the wait below at once and be taken for the new one.
    fs::remove(out);
    // This is EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(StartProgram(commandLine, 1), expected) << commandLine;
    // A start that is meant to fail writes no report, so there is nothing to wait for.
    if (expected != kStarted) return "";
    EXPECT_TRUE(WaitFor([&] { return fs::exists(out); })) << commandLine;
    return ReadFile(out);
  }
  static bool Has(const std::string& report, const std::string& line) {
    // The newline makes the value end where `line` ends: "TANDOR_SHOW 1" does not match a report
    // of "TANDOR_SHOW 10".
    return report.find(line + "\n") != std::string::npos;
  }

  fs::path c, home, out;
};

TEST_F(ProgramStartTest, ResolvesAsWindowsDoes) {
  struct Case {
    const char* commandLine;
    const char* module;
  } cases[] = {
      {"C:\\TOOLS\\PROBE.EXE", "C:\\TOOLS\\PROBE.EXE"},
      {"probe", "C:\\TOOLS\\PROBE.EXE"},          // the current directory before the Windows one
      {"WPROBE", "C:\\WINDOWS\\WPROBE.EXE"},
      {"SPROBE.EXE", "C:\\WINDOWS\\SYSTEM\\SPROBE.EXE"},
      {"PPROBE", "C:\\BIN\\PPROBE.EXE"},
      {"PROBE.COM", "C:\\TOOLS\\PROBE.COM"},
      {"..\\BIN\\PPROBE", "C:\\BIN\\PPROBE.EXE"},
  };
  // Here `c` is the case and hides the fixture's drive folder of the same name. A name without an
  // extension gets .EXE, and the module is reported as a full DOS path, so "..\BIN\PPROBE" becomes
  // "C:\BIN\PPROBE.EXE".
  for (const auto& c : cases)
    EXPECT_TRUE(Has(Run(c.commandLine), std::string("TANDOR_MODULE ") + c.module)) << c.commandLine;
}

TEST_F(ProgramStartTest, FailuresAnswerBelow32) {
  struct Case {
    const char* commandLine;
    int result;
  } cases[] = {
      {"", kFileNotFound},
      {" ", kFileNotFound},
      {"MISSING", kFileNotFound},
      {"C:\\TOOLS", kFileNotFound},            // C:\TOOLS.EXE
      {"DIR.EXE", kFileNotFound},              // a directory is no program
      {"C:\\NODIR\\PROBE.EXE", kPathNotFound},
      {"Q:\\PROBE.EXE", kPathNotFound},
      {"NOTPROG.EXE", kNotAProgram},
      {"C:\\TOOLS\\NOTPROG.EXE a", kNotAProgram},
      {"TASKMAN.EXE", kFileNotFound},          // its stand-in is not installed in this home
  };
  // The comparison happens inside Run, which returns an empty report for these results. A missing
  // directory or drive gives kPathNotFound, a missing file in a directory that exists
  // kFileNotFound.
  for (const auto& c : cases) Run(c.commandLine, c.result);
}

TEST_F(ProgramStartTest, ArgumentsArriveUnchangedWithoutAShell) {
  // Two blanks separate arguments as one does, a quote within a word stays, and patterns,
  // variables and backquotes are not expanded. The literal is split so that its last "e" is not
  // read as part of the hex escape.
  auto report = Run("PROBE  a\"b  C:\\X *.* $HOME;rm `x` Gr\xF6\xDF" "e");
  // The arguments stand before the "cwd" line, so the report is cut there. The ANSI bytes \xF6\xDF
  // arrive in UTF-8.
  EXPECT_EQ(report.substr(0, report.find("cwd")),
            "arg a\"b\narg C:\\X\narg *.*\narg $HOME;rm\narg `x`\narg Größe\n");
}

TEST_F(ProgramStartTest, TheChildInheritsTheDosStateButNotTheScript) {
  ASSERT_EQ(dos::ChangeDirectory("C:\\WINDOWS\\SYSTEM"), 0);
  ::setenv("TANDOR_SCRIPT", "/dev/null", 1);
  // The full path is needed, as the current directory is no longer C:\TOOLS and a bare PROBE would
  // find the copy in C:\WINDOWS.
  auto report = Run("C:\\TOOLS\\PROBE.EXE");
  EXPECT_TRUE(Has(report, "cwd " + (c / "WINDOWS" / "SYSTEM").string())) << report;
  // Nothing changes the DOS state between the start and this call, so the export made here must
  // equal the one the child was given.
  EXPECT_TRUE(Has(report, "TANDOR_DOS_STATE " + dos::ExportState())) << report;
  EXPECT_TRUE(Has(report, "TANDOR_SHOW 1"));
  EXPECT_EQ(report.find("TANDOR_SCRIPT"), std::string::npos);
  EXPECT_EQ(report.find("TANDOR_TRANSCRIPT"), std::string::npos);
}

TEST_F(ProgramStartTest, ProgramsStartedByNameGetHostPaths) {
  WriteFile(c / "TOOLS" / "README.TXT", "x");
  auto notepad = Run("NOTEPAD.EXE README.TXT");
  // README.TXT exists in the current directory, so it is handed over as a full host path after the
  // entry's own argument.
  EXPECT_TRUE(Has(notepad, "arg --edit\narg " + (c / "TOOLS" / "README.TXT").string())) << notepad;
  EXPECT_TRUE(Has(notepad, "TANDOR_MODULE C:\\WINDOWS\\NOTEPAD.EXE"));

  // No SYSEDIT.EXE is installed on the drive; the name alone leads to an editor that is given the
  // two system files.
  auto sysedit = Run("C:\\WINDOWS\\SYSEDIT.EXE");
  EXPECT_TRUE(Has(sysedit, "arg " + (c / "WINDOWS" / "WIN.INI").string() + "\narg " +
                               (c / "WINDOWS" / "SYSTEM.INI").string()))
      << sysedit;

  auto command = Run("COMMAND.COM");
  EXPECT_TRUE(Has(command, "cwd " + (c / "TOOLS").string())) << command;
  EXPECT_TRUE(Has(command, "TANDOR_MODULE C:\\COMMAND.COM"));

  auto batch = Run("RUN.BAT");
  // The command is built in layers: the TERMINAL entry with its fixed arguments, then -e, the
  // batch runner from the home folder and the batch file. The last keeps its DOS path.
  EXPECT_TRUE(Has(batch, "arg -title\narg Batch\narg -e\narg " +
                             (home / "bin" / "tandor-batch").string() + "\narg C:\\TOOLS\\RUN.BAT"))
      << batch;
}

// As the help service does: the viewer the installer put into the Windows directory runs
// when it is a host program; any other file there leaves the stand-in (not in this home).
TEST_F(ProgramStartTest, TheInstalledHelpViewerRunsInsteadOfTheStandIn) {
  WriteFile(c / "TOOLS" / "WTNDR.HLP", "x");
  const fs::path installed = c / "WINDOWS" / "WINHELP.EXE";
  WriteFile(installed, "MZ not a host program");
  fs::permissions(installed, fs::perms::owner_exec, fs::perm_options::add);
  Run("WINHELP WTNDR.HLP", kFileNotFound);

  // The file must go first, since copy_file in InstallProbe throws if the target exists.
  fs::remove(installed);
  InstallProbe(installed);
  auto report = Run("WINHELP WTNDR.HLP");
  EXPECT_TRUE(Has(report, "arg " + (c / "TOOLS" / "WTNDR.HLP").string())) << report;
  EXPECT_TRUE(Has(report, "TANDOR_MODULE C:\\WINDOWS\\WINHELP.EXE")) << report;
}

TEST_F(ProgramStartTest, HostProgramsOnDrivesGetHostPathsAndOursDosPaths) {
  WriteFile(c / "TOOLS" / "README.TXT", "x");
  // The script writes to a .part file and renames it because Run reads the report as soon as it
  // exists and could otherwise get half of it. printf repeats its format for each argument, which
  // gives one line apiece.
  WriteFile(c / "TOOLS" / "ARGS.SH",
            "#!/bin/sh\nprintf 'arg %s\\n' \"$@\" >\"$SHELL_PROBE_OUT.part\"\n"
            "mv \"$SHELL_PROBE_OUT.part\" \"$SHELL_PROBE_OUT\"\n");
  fs::permissions(c / "TOOLS" / "ARGS.SH", fs::perms::owner_exec, fs::perm_options::add);
  fs::copy_file(TestProgram("shell_platform_args_probe"), c / "TOOLS" / "OWN.EXE");
  // Only names of existing files or directories are turned into host paths. "readme.txt" finds
  // README.TXT despite its case, while NICHTDA.TXT and the switch /X stay as they are.
  const std::string arguments = " C:\\TOOLS\\README.TXT readme.txt ..\\WINDOWS NICHTDA.TXT /X";
  const std::string asHostPaths = "arg " + (c / "TOOLS" / "README.TXT").string() + "\narg " +
                                  (c / "TOOLS" / "README.TXT").string() + "\narg " +
                                  (c / "WINDOWS").string() + "\narg NICHTDA.TXT\narg /X\n";
  struct Case {
    std::string program;
    std::string expected;
  } cases[] = {
      {"C:\\TOOLS\\ARGS.SH", asHostPaths},  // an editor of wtndr.INI, an association
      {"PROBE.EXE", asHostPaths},
      {"NOTEPAD.EXE", "arg --edit\n" + asHostPaths},  // a [programs] entry
      {"OWN.EXE", "arg C:\\TOOLS\\README.TXT\narg readme.txt\narg ..\\WINDOWS\narg NICHTDA.TXT\narg /X\n"},
  };
  for (const auto& c : cases) {
    auto report = Run(c.program + arguments);
    // The script writes no "cwd" line. find then returns npos, and substr takes the whole report.
    EXPECT_EQ(report.substr(0, report.find("cwd")), c.expected) << c.program;
  }
}

TEST_F(ProgramStartTest, RecordModeStartsNothingAndRecords) {
  ::setenv("TANDOR_EXEC", "record", 1);
  auto transcript = folder / "transcript";
  automation::SetTranscriptPath(transcript.string());
  EXPECT_EQ(StartProgram("PROBE a", 1), kStarted);
  EXPECT_EQ(StartProgram("NOTPROG.EXE", 6), kStarted);  // it exists
  EXPECT_EQ(StartProgram("MISSING", 3), kFileNotFound);
  // When programs are really started, a missing directory gives kPathNotFound; record mode answers
  // kFileNotFound.
  EXPECT_EQ(StartProgram("C:\\NODIR\\X", 1), kFileNotFound);
  EXPECT_EQ(StartProgram("TASKMAN.EXE", 1), kStarted);  // Windows' own
  automation::SetTranscriptPath("");
  // Failed starts are recorded too. The result 33 stands for kStarted and 2 for kFileNotFound, and
  // `show` is the second argument of the call.
  EXPECT_EQ(ReadFile(transcript),
            "exec \"PROBE a\" show=1 result=33\n"
            "exec \"NOTPROG.EXE\" show=6 result=33\n"
            "exec \"MISSING\" show=3 result=2\n"
            "exec \"C:\\\\NODIR\\\\X\" show=1 result=2\n"
            "exec \"TASKMAN.EXE\" show=1 result=33\n");
  // There is no event to wait for when nothing should happen, so this gives a probe started by
  // mistake a moment to write its report.
  SleepABit();
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace tandor::shell::testing
