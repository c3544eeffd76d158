/*
 * Follows help from its source text to the viewer. The format tests compile one small source,
 * parse it back and ask which view a command and keyword lead to. The service tests call Help
 * against a machine folder: first with a viewer channel polled on a second thread, then with no
 * viewer, then with a shell script installed as the viewer that logs its arguments. They depend on
 * process-wide environment variables, which SetUp sets before the calls and TearDown removes.
 */
#include "platform/shell/help.h"

#include <atomic>
#include <cstdlib>
#include <thread>

#include "platform/automation/transcript.h"
#include "platform/dos/dos.h"
#include "platform/shell/help_file.h"
#include "platform/text/text.h"
#include "tests/shell/machine_fixture.h"

namespace tandor::shell::testing {
namespace {
namespace fs = std::filesystem;

// The three topics get the indices 0, 1 and 2 that the tests below expect. "Dateien" and "dateien"
// share a keyword across two topics, and the quoted blank is a keyword in its own right, so
// changing a keyword line shifts the expected lists and positions.
constexpr const char* kSource =
    "# Kommentar\n"
    "title: Prüfhilfe\n"
    "\n"
    "== Inhalt\n"
    "keywords: Übersicht\n"
    "Siehe [[Kopieren]] und [[Löschen]].\n"
    "\n"
    "== Kopieren\n"
    "keywords: Kopieren; Dateien\n"
    "F5 kopiert.\n"
    "\n"
    "  Zweiter Absatz.\n"
    "\n"
    "== Löschen\n"
    "keywords: dateien; Shredder; \" \"\n"
    "F8 löscht.\n";

std::string Ansi(const char* utf8) { return text::Utf8ToAnsi(utf8); }

TEST(HelpFormatTest, SourceCompilesIntoAFileTheViewerReads) {
  std::string error;
  auto source = ParseHelpSource(kSource, error);
  ASSERT_TRUE(source) << error;
  auto compiled = ParseHelpFile(CompiledHelpFile(*source), error);
  ASSERT_TRUE(compiled) << error;
  EXPECT_EQ(compiled->title, Ansi("Prüfhilfe"));
  ASSERT_EQ(compiled->topics.size(), 3u);
  // The blank line between the paragraphs is kept, the one before the next heading is dropped, and
  // the indentation of the second paragraph is gone.
  EXPECT_EQ(compiled->topics[1].lines,
            (std::vector<std::string>{"F5 kopiert.", "", "Zweiter Absatz."}));
  // Keywords are merged without regard to case under the spelling met first, so "dateien" adds no
  // entry. The blank keyword of the third topic is left out here, although ViewFor still finds it.
  EXPECT_EQ(compiled->Keywords(),
            (std::vector<std::string>{"Dateien", "Kopieren", "Shredder", Ansi("Übersicht")}));
  EXPECT_EQ(References(compiled->topics[0].lines[0]),
            (std::vector<std::string>{"Kopieren", Ansi("Löschen")}));
}

TEST(HelpFormatTest, BrokenSourcesAreRefused) {
  const char* broken[] = {
      "title: x\n",                                    // no topic
      "Text\n== A\n",                                  // text before the first topic
      "== A\n== a\n",                                  // the same title twice
      "== A\nSiehe [[B]]\n",                           // reference to no topic
      "== A\nΩ\n",                                     // not in Windows-1252
  };
  for (const char* source : broken) {
    std::string error;
    // Each source breaks one rule, and a refusal must also leave a message in `error`, which is
    // fresh for each round so that an earlier message cannot satisfy the check below.
    EXPECT_FALSE(ParseHelpSource(source, error)) << source;
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(ParseHelpFile("@ A\r\n", error)) << "no header";
}

TEST(HelpFormatTest, ViewsForKeywordsAndContents) {
  std::string error;
  auto help = *ParseHelpSource(kSource, error);
  using Kind = HelpView::Kind;
  // `topics` holds topic indices and `nearest` an index into the sorted Keywords(). "Papierkorb"
  // falls between "Kopieren" at 1 and "Shredder" at 2 and so gives 2. One matching topic opens
  // directly, while two, as for "Dateien", give a choice.
  struct Case {
    unsigned command;
    std::string keyword;
    Kind kind;
    std::vector<int> topics;
    int nearest;
  } cases[] = {
      {0x101, "kopieren", Kind::Topic, {1}, 0},
      {0x101, "Dateien", Kind::TopicChoice, {1, 2}, 0},
      {0x101, "Papierkorb", Kind::KeywordList, {}, 2},   // before "Shredder"
      {0x101, "Zebra", Kind::KeywordList, {}, 3},        // after the last: the last
      {0x101, "", Kind::KeywordList, {}, 0},
      {0x101, " ", Kind::Topic, {2}, 0},                 // the quoted blank keyword
      {0x101, "  ", Kind::KeywordList, {}, 0},
      {0x3, "", Kind::Topic, {0}, 0},
      {0x4, "", Kind::Topic, {0}, 0},
  };
  for (const auto& c : cases) {
    auto view = ViewFor(help, c.command, c.keyword);
    EXPECT_EQ(view.kind, c.kind) << c.keyword;
    EXPECT_EQ(view.topics, c.topics) << c.keyword;
    // The other kinds of view have no expected position, so their 0 in the table is a filler and
    // is not compared.
    if (c.kind == Kind::KeywordList) {
      EXPECT_EQ(view.nearestKeyword, c.nearest) << c.keyword;
    }
  }
}

TEST(HelpFormatTest, TheHelpOnHelpIsBuilt) {
  auto help = LoadHelpFile(fs::path(TANDOR_DIST) / "WINHELP.HLP");
  ASSERT_TRUE(help);
  EXPECT_EQ(ViewFor(*help, 0x101, "Suchen").kind, HelpView::Kind::Topic);
}

class HelpServiceTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::string error;
    // The compiled form is stored, since Help and the viewer work on that and not on the source.
    // The base SetUp must have run first, because it creates the folder.
    WriteFile(folder / "drives" / "C" / "WINDOWS" / "WTNDR.HLP",
              CompiledHelpFile(*ParseHelpSource(kSource, error)));
    ::setenv("TANDOR_EXEC", "run", 1);
    ::setenv("TANDOR_HOME", (folder / "home").c_str(), 1);   // holds no viewer
    dos::Reset();
  }
  void TearDown() override {
    ::unsetenv("TANDOR_EXEC");
    ::unsetenv("TANDOR_HOME");
    MachineTest::TearDown();
  }
};

TEST_F(HelpServiceTest, ARunningViewerOfTheFileIsTold) {
  auto transcript = folder / "transcript";
  automation::SetTranscriptPath(transcript.string());
  HelpViewerChannel viewer(folder / "drives" / "C" / "WINDOWS" / "WTNDR.HLP");
  ASSERT_TRUE(viewer.Open());
  // The first channel is still open on this file, so a second one must be turned away: one viewer
  // per help file.
  EXPECT_FALSE(HelpViewerChannel(folder / "drives" / "C" / "WINDOWS" / "WTNDR.HLP").Open());

  std::vector<HelpRequest> received;
  std::atomic<bool> done{false};
  std::thread loop([&] {
    while (!done)
      for (auto& request : viewer.Poll(10)) received.push_back(request);
  });
  // The channel was opened with a host path, while these calls name the file in lower case, by
  // full DOS path and in upper case. All three must lead to the same viewer.
  EXPECT_TRUE(Help("wtndr.hlp", kHelpKey, Ansi("Löschen")));
  EXPECT_TRUE(Help("C:\\WINDOWS\\WTNDR.HLP", kHelpContents, ""));
  EXPECT_TRUE(Help("WTNDR.HLP", kHelpQuit, ""));
  // The loop is stopped straight after the last call, with no wait, so the test counts on Help
  // returning only when the viewer has taken the request.
  done = true;
  loop.join();
  automation::SetTranscriptPath("");

  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].command, kHelpKey);
  EXPECT_EQ(received[0].keyword, Ansi("Löschen"));
  EXPECT_EQ(received[1].command, kHelpContents);
  EXPECT_EQ(received[2].command, kHelpQuit);
  // The transcript keeps the file name as the caller wrote it, doubles backslashes and gives the
  // command in hexadecimal. The keyword was passed in ANSI but is recorded in UTF-8.
  EXPECT_EQ(ReadFile(transcript),
            "help \"wtndr.hlp\" 0x101 \"Löschen\"\n"
            "help \"C:\\\\WINDOWS\\\\WTNDR.HLP\" 0x3 \"\"\n"
            "help \"WTNDR.HLP\" 0x2 \"\"\n");
}

TEST_F(HelpServiceTest, WithoutAViewer) {
  EXPECT_TRUE(Help("wtndr.hlp", kHelpQuit, "")) << "nothing to close";
  EXPECT_FALSE(Help("wtndr.hlp", kHelpKey, "Kopieren")) << "no viewer to start";
  // The same call succeeds below once TANDOR_EXEC says "record", because that mode neither needs
  // the file nor starts a viewer.
  EXPECT_FALSE(Help("fehlt.hlp", kHelpContents, ""));
  ::setenv("TANDOR_EXEC", "record", 1);
  EXPECT_TRUE(Help("fehlt.hlp", kHelpContents, "")) << "only recorded";
}

// The viewer installed in the Windows directory: a script that notes its arguments.
class InstalledViewerTest : public HelpServiceTest {
 protected:
  void SetUp() override {
    HelpServiceTest::SetUp();
    // This replaces the machine.ini of the base class in the same folder, so the WTNDR.HLP written
    // there stays. The path adds C:\HILFE as a place to search, and TANDOR_MODULE below makes
    // C:\APPS the directory of the calling program.
    UseMachine("[windows]\npath=C:\\WINDOWS;C:\\HILFE\n[drive C]\nroot=drives/C\n");
    auto viewer = folder / "drives" / "C" / "WINDOWS" / "WINHELP.EXE";
    // "$*" joins the arguments with blanks and ">>" appends, so the log holds one line per start
    // in the order of the calls.
    WriteFile(viewer, "#!/bin/sh\necho \"$*\" >> '" + (folder / "viewer").string() + "'\n");
    // WriteFile sets no execute permission, and without it the script could not be run as a
    // program.
    fs::permissions(viewer, fs::perms::owner_all);
    ::setenv("TANDOR_MODULE", "C:\\APPS\\WTNDR.EXE", 1);
    dos::Reset();
  }
  void TearDown() override {
    ::unsetenv("TANDOR_MODULE");
    HelpServiceTest::TearDown();
  }
  std::string Host(const char* path) { return (folder / "drives" / "C" / path).string(); }
};

TEST_F(InstalledViewerTest, FilesAreFoundAsWindowsDoesAndAMissingOneIsToldOnceByTheViewer) {
  // One file for each place of the search: the calling program's directory, the machine's path,
  // the system directory and the root of drive C, which the path does not name.
  for (const char* file : {"APPS/EIGEN.HLP", "HILFE/PFAD.HLP", "WINDOWS/SYSTEM/SYS.HLP", "AKTUELL.HLP"})
    WriteFile(folder / "drives" / "C" / file, "TANDOR-HILFE 1\r\n");
  WriteFile(folder / "drives" / "C" / "APPS" / "WTNDR.HLP", "TANDOR-HILFE 1\r\n");  // the Windows directory's comes first
  EXPECT_TRUE(Help("eigen.hlp", kHelpContents, ""));
  EXPECT_TRUE(Help("pfad.hlp", kHelpKey, "Suchen"));
  EXPECT_TRUE(Help("sys.hlp", kHelpContents, ""));
  EXPECT_TRUE(Help("aktuell.hlp", kHelpContents, ""));
  EXPECT_TRUE(Help("wtndr.hlp", kHelpContents, ""));
  EXPECT_TRUE(Help("C:\\APPS\\EIGEN.HLP", kHelpContents, ""));
  EXPECT_FALSE(Help("C:\\WINDOWS\\EIGEN.HLP", kHelpContents, "")) << "a path is not searched";
  EXPECT_TRUE(Help("fehlt.hlp", kHelpQuit, "")) << "nothing to close, nothing to tell";
  EXPECT_FALSE(Help("fehlt.hlp", kHelpKey, "Kopieren"));
  EXPECT_TRUE(Help("winhelp.hlp", kHelpOnHelp, "")) << "the built-in help on help";
  // Ten calls leave nine lines, since quitting a viewer that does not run starts nothing. A file
  // that was found is passed as a host path, a missing one after -m under the name the caller
  // gave. The help on help is passed by its place in the home folder, though this fixture puts no
  // such file there.
  EXPECT_EQ(ReadFile(folder / "viewer"),
            Host("APPS/EIGEN.HLP") + "\n" + "-k Suchen " + Host("HILFE/PFAD.HLP") + "\n" +
                Host("WINDOWS/SYSTEM/SYS.HLP") + "\n" + Host("AKTUELL.HLP") + "\n" + Host("WINDOWS/WTNDR.HLP") +
                "\n" + Host("APPS/EIGEN.HLP") + "\n" + "-m C:\\WINDOWS\\EIGEN.HLP\n" + "-m fehlt.hlp\n" + "-h " +
                (folder / "home" / "dist" / "WINHELP.HLP").string() + "\n");
}

}  // namespace
}  // namespace tandor::shell::testing
