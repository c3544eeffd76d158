// Attributes, find-first/find-next masks and order, symbolic links, volume labels.
#include "tests/dos/fixture.h"

namespace tandor::dos::testing {
namespace {

// Adds to the common fixture a directory with entries of differing attributes, which several tests
// list or change.
class FindTest : public DosTest {
 protected:
  // One entry of each kind under C:\SUB; false when the host keeps no extended attributes.
  bool MakeEntries() {
    fs::create_directories(Host("C", "SUB/DIR"));
    fs::create_directories(Host("C", "SUB/HIDDIR"));
    for (const char* name : {"NORMAL.TXT", "HIDDEN.TXT", "SYSTEM.SYS", "READONLY.TXT", "PLAIN.TXT"})
      Touch(Host("C", std::string("SUB/") + name), "12345");
    // READONLY.TXT gets no stored attribute, so its read-only bit can come just from the missing
    // write permission on the host.
    fs::permissions(Host("C", "SUB/READONLY.TXT"), fs::perms::owner_write,
                    fs::perm_options::remove);
    // The stored texts differ in form on purpose: 0x22 is followed by a zero byte and other data,
    // 11 bytes in total, and 0X4 has a capital X and one digit. 0x0 on PLAIN.TXT says "no
    // attributes", which is not the same as having none stored.
    return SetXattr(Host("C", "SUB/NORMAL.TXT"), "0x20") &&
           SetXattr(Host("C", "SUB/HIDDEN.TXT"), std::string_view("0x22\0binary", 11)) &&
           SetXattr(Host("C", "SUB/SYSTEM.SYS"), "0X4") &&
           SetXattr(Host("C", "SUB/PLAIN.TXT"), "0x0") && SetXattr(Host("C", "SUB/HIDDIR"), "0x12");
  }
};

TEST_F(FindTest, MasksChooseTheEntriesInAStableOrder) {
  if (!MakeEntries()) GTEST_SKIP() << "no extended attributes on this host";
  // Name, attribute byte and size. READONLY.TXT is 0x21, the read-only bit plus the archive bit
  // that files without a stored attribute get; directories report size 0.
  const Found dot{".", 0x10, 0}, dotdot{"..", 0x10, 0}, dir{"DIR", 0x10, 0},
      hiddir{"HIDDIR", 0x12, 0}, hidden{"HIDDEN.TXT", 0x22, 5}, normal{"NORMAL.TXT", 0x20, 5},
      plain{"PLAIN.TXT", 0x00, 5}, readonly{"READONLY.TXT", 0x21, 5}, system{"SYSTEM.SYS", 0x04, 5};
  struct Case {
    const char* pattern;
    std::uint8_t mask;
    std::vector<Found> want;
  } cases[] = {
      {"C:\\SUB\\*.*", 0x37, {dot, dotdot, dir, hidden, hiddir, normal, plain, readonly, system}},
      {"C:\\SUB\\*.*", 0x3F, {dot, dotdot, dir, hidden, hiddir, normal, plain, readonly, system}},
      {"C:\\SUB\\*.*", 0x07, {hidden, normal, plain, readonly, system}},
      {"C:\\SUB\\*.*", 0x00, {normal, plain, readonly}},
      {"C:\\SUB\\*.*", 0x10, {dot, dotdot, dir, normal, plain, readonly}},
      {"C:\\SUB\\*.*", 0x08, {}},  // the label lives in the root only
      {"C:\\SUB\\*.TXT", 0x37, {hidden, normal, plain, readonly}},
      {"C:\\SUB\\?????.*", 0x37, {dot, dotdot, dir, plain}},
      {"c:\\sub\\n*", 0x37, {}},  // no extension in the pattern: only names without one
      {"C:\\SUB\\N*.*", 0x37, {normal}},
      {"C:\\SUB", 0x37, {{"SUB", 0x10, 0}}},
      {"C:\\SUB\\normal.txtx", 0x37, {normal}},  // a name without wildcards, cut to 8.3
      {"C:\\SUB\\NORMAL", 0x37, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(List(c.pattern, c.mask), c.want) << c.pattern << " mask " << int(c.mask);
}

TEST_F(FindTest, AttributesLiveInTheExtendedAttributeAndTheHostPermission) {
  if (!MakeEntries()) GTEST_SKIP() << "no extended attributes on this host";
  EXPECT_EQ(GetAttributes("C:\\SUB\\HIDDEN.TXT"), 0x22);
  EXPECT_EQ(LastAttributeError(), kOk);
  // 0 is a valid result, as PLAIN.TXT shows, so a failure can be told apart just by
  // LastAttributeError.
  EXPECT_EQ(GetAttributes("C:\\SUB\\NONE.TXT"), 0);
  EXPECT_EQ(LastAttributeError(), kFileNotFound);

  ASSERT_EQ(SetAttributes("C:\\SUB\\NORMAL.TXT", kReadOnly | kHidden | kArchive), kOk);
  EXPECT_EQ(GetAttributes("C:\\SUB\\NORMAL.TXT"), 0x23);
  EXPECT_EQ(fs::status(Host("C", "SUB/NORMAL.TXT")).permissions() & fs::perms::owner_write,
            fs::perms::none)
      << "read-only protects the file on the host too";
  EXPECT_EQ(ReadHost(Host("C", "SUB/NORMAL.TXT")), "12345");
  // Read-only blocks erasing and opening for writing until the bit is cleared again.
  EXPECT_EQ(Erase("C:\\SUB\\NORMAL.TXT"), kAccessDenied);
  Handle h = 0;
  EXPECT_EQ(Open("C:\\SUB\\NORMAL.TXT", OpenMode::Write, h), kAccessDenied);
  ASSERT_EQ(SetAttributes("C:\\SUB\\NORMAL.TXT", kArchive), kOk);
  EXPECT_EQ(GetAttributes("C:\\SUB\\NORMAL.TXT"), 0x20);
  // Clearing the bit must give the host's write permission back, or the erase that follows would
  // be refused.
  EXPECT_NE(fs::status(Host("C", "SUB/NORMAL.TXT")).permissions() & fs::perms::owner_write,
            fs::perms::none);
  EXPECT_EQ(Erase("C:\\SUB\\NORMAL.TXT"), kOk);

  // A directory's read-only bit is stored only: DOS still creates files in it.
  ASSERT_EQ(SetAttributes("C:\\SUB\\DIR", kDirectory | kReadOnly), kOk);
  EXPECT_EQ(GetAttributes("C:\\SUB\\DIR"), 0x11);
  EXPECT_EQ(WriteFile("C:\\SUB\\DIR\\IN.TXT", "x"), kOk);
  EXPECT_EQ(Erase("C:\\SUB\\DIR\\IN.TXT"), kOk);
  // The directory is empty again by now, so the refusal comes from its read-only bit.
  EXPECT_EQ(RemoveDirectory("C:\\SUB\\DIR"), kAccessDenied);
  EXPECT_EQ(SetAttributes("C:\\SUB\\PLAIN.TXT", kVolumeLabel), kAccessDenied);
  // The refused call must not have changed the byte that was stored.
  EXPECT_EQ(GetAttributes("C:\\SUB\\PLAIN.TXT"), 0x00);
}

TEST_F(FindTest, WithoutTheExtendedAttributeDotsMeanHiddenAndFilesArchive) {
  Touch(Host("C", ".hidden"));
  Touch(Host("C", "FILE.TXT"));
  fs::create_directories(Host("C", "DIR"));
  auto found = List("C:\\*.*", 0x37);
  ASSERT_EQ(found.size(), 3u);
  // The order is DIR, FILE.TXT, then the dot file. For the last one the attribute is checked and
  // the name left open: 0x22 is hidden plus archive.
  EXPECT_EQ(found[0].attr, 0x10);
  EXPECT_EQ(found[1], (Found{"FILE.TXT", 0x20, 0}));
  EXPECT_EQ(found[2].attr, 0x22) << found[2];
  EXPECT_EQ(List("C:\\*.*", 0x00).size(), 1u);
}

TEST_F(FindTest, AWalkGetsPlainFilesByNameAndEverythingElseInFull) {
  if (!MakeEntries()) GTEST_SKIP() << "no extended attributes on this host";
  fs::create_directory_symlink(Host("C", "SUB/DIR"), Host("C", "SUB/LINKDIR"));
  // With FindDetail::Kinds ordinary files come back with attribute and size 0, whatever they
  // really have: SYSTEM.SYS shows 0x00 instead of 0x04. Directories and links to them keep their
  // full byte, which a walk needs to decide where to enter.
  const std::vector<Found> want{{".", 0x10, 0},          {"..", 0x10, 0},        {"DIR", 0x10, 0},
                                {"HIDDEN.TXT", 0x00, 0}, {"HIDDIR", 0x12, 0},    {"LINKDIR", 0x14, 0},
                                {"NORMAL.TXT", 0x00, 0}, {"PLAIN.TXT", 0x00, 0}, {"READONLY.TXT", 0x00, 0},
                                {"SYSTEM.SYS", 0x00, 0}};
  EXPECT_EQ(List("C:\\SUB\\*.*", 0x3F, FindDetail::Kinds), want);
  // Mask 0x07 has to leave out directories, so here the quick listing must equal the full one,
  // sizes included.
  EXPECT_EQ(List("C:\\SUB\\*.*", 0x07, FindDetail::Kinds), List("C:\\SUB\\*.*", 0x07))
      << "a mask that leaves some out needs the attributes";

  // The same name turns from a file into a directory right after it was listed, so an answer kept
  // from that listing would be wrong.
  ASSERT_EQ(Erase("C:\\SUB\\PLAIN.TXT"), kOk);
  ASSERT_EQ(MakeDirectory("C:\\SUB\\PLAIN.TXT"), kOk);
  EXPECT_EQ(List("C:\\SUB\\PLAIN.TXT", 0x3F, FindDetail::Kinds), (std::vector<Found>{{"PLAIN.TXT", 0x10, 0}}))
      << "our own change leaves no stale kind behind";
}

TEST_F(FindTest, EntriesThatGoWhileTheListingRunsAreLeftOut) {
  for (FindDetail detail : {FindDetail::Full, FindDetail::Kinds}) {
    // Created again in each round, because the first one removed GONE.
    fs::create_directories(Host("C", "SUB/GONE"));
    fs::create_directories(Host("C", "SUB/STAYS"));
    FindData data;
    ASSERT_EQ(FindFirst("C:\\SUB\\*.*", 0x3F, data, detail), kOk);
    EXPECT_EQ(data.name, ".");
    // Removed through the host after the listing has started and returned just the dot entry, so
    // the entry has to be dropped by FindNext.
    fs::remove(Host("C", "SUB/GONE"));
    std::vector<std::string> rest;
    while (FindNext(data) == kOk) rest.push_back(data.name);
    EXPECT_EQ(rest, (std::vector<std::string>{"..", "STAYS"})) << "detail " << int(detail);
  }
}

TEST_F(FindTest, NewFilesAreArchiveAndWritingMarksThemAgain) {
  Handle h = 0;
  // Create adds the archive bit to the hidden bit asked for.
  ASSERT_EQ(Create("C:\\NEW.TXT", kHidden, h), kOk);
  EXPECT_EQ(Close(h), kOk);
  EXPECT_EQ(GetAttributes("C:\\NEW.TXT"), kHidden | kArchive);
  ASSERT_EQ(SetAttributes("C:\\NEW.TXT", 0), kOk);
  ASSERT_EQ(Open("C:\\NEW.TXT", OpenMode::Write, h), kOk);
  std::uint16_t done = 0;
  ASSERT_EQ(Write(h, "x", 1, done), kOk);
  EXPECT_EQ(Close(h), kOk);
  // All attributes were cleared before, so the write brings back the archive bit and nothing else.
  EXPECT_EQ(GetAttributes("C:\\NEW.TXT"), kArchive);
}

// Walks enter only entries whose byte is exactly 0x10, so a linked directory is never
// walked into; erasing the link leaves its target.
TEST_F(FindTest, SymbolicLinks) {
  Touch(Host("C", "TARGET/INSIDE.TXT"), "in");
  Touch(Host("C", "REAL.TXT"), "12345");
  fs::create_directory_symlink(Host("C", "TARGET"), Host("C", "LINKDIR"));
  // A link back to the drive's root: a walk that entered it would never end.
  fs::create_directory_symlink("..", Host("C", "TARGET/LOOP"));
  fs::create_symlink("REAL.TXT", Host("C", "LINK.TXT"));
  fs::create_symlink("nowhere", Host("C", "DANGLING"));
  // A link to a file shows the target's size, 5 here, and one without a target is listed as an
  // empty file. A linked directory is 0x14, directory plus system, which keeps it apart from a
  // real one at 0x10.
  EXPECT_EQ(List("C:\\*.*", 0x37), (std::vector<Found>{{"DANGLING", 0x20, 0},
                                                       {"LINK.TXT", 0x20, 5},
                                                       {"LINKDIR", 0x14, 0},
                                                       {"REAL.TXT", 0x20, 5},
                                                       {"TARGET", 0x10, 0}}));
  EXPECT_EQ(List("C:\\*.*", 0x10).size(), 4u) << "a linked directory needs the system bit";
  EXPECT_EQ(List("C:\\TARGET\\LOOP", 0x37), (std::vector<Found>{{"LOOP", 0x14, 0}}));
  EXPECT_EQ(ReadAll("C:\\LINK.TXT"), "12345");
  EXPECT_EQ(ReadAll("C:\\DANGLING"), "");
  EXPECT_EQ(ReadAll("C:\\LINKDIR\\INSIDE.TXT"), "in") << "a path may still go through it";

  // A linked directory is removed as a file is: RemoveDirectory refuses it and Erase takes the
  // link.
  EXPECT_EQ(RemoveDirectory("C:\\LINKDIR"), kAccessDenied);
  EXPECT_EQ(Erase("C:\\LINKDIR"), kOk);
  EXPECT_EQ(Erase("C:\\LINK.TXT"), kOk);
  EXPECT_EQ(Erase("C:\\DANGLING"), kOk);
  EXPECT_EQ(ReadHost(Host("C", "TARGET/INSIDE.TXT")), "in");
  EXPECT_EQ(ReadHost(Host("C", "REAL.TXT")), "12345");
  EXPECT_EQ(Names("C:\\*.*", 0x37), (std::vector<std::string>{"REAL.TXT", "TARGET"}));
}

TEST_F(FindTest, TheLabelIsAnEntryOfTheRoot) {
  Touch(Host("D", "FILE.TXT"));
  // The label is shown like a file name, with a dot after the eighth character. Mask 0x08 alone
  // finds the label and no files, although other masks let ordinary files through.
  EXPECT_EQ(Names("D:\\*.*", 0x08), (std::vector<std::string>{"NUR LESE.N"}));
  EXPECT_EQ(Names("D:\\*.*", 0x3F), (std::vector<std::string>{"NUR LESE.N", "FILE.TXT"}));
  EXPECT_EQ(Names("D:\\*.*", 0x37), (std::vector<std::string>{"FILE.TXT"}));
  EXPECT_EQ(List("D:\\*.*", 0x08)[0].attr, kVolumeLabel);
  EXPECT_EQ(Names("C:\\*.*", 0x08), std::vector<std::string>{}) << "C: has no label";
}

// The label utility: find the label and rename it, or create "_" and rename that.
int WriteLabelAsTheUtilityDoes(const std::string& label) {
  // A drive without a label needs two rounds: the first creates "_", the second finds and renames
  // it. The limit ends the loop when neither the search nor the creation works.
  for (int attempt = 0; attempt < 3; ++attempt) {
    ExtendedFcb search;
    // Eleven question marks, the full width of the name field, match whatever label there is.
    search.name = std::string(11, '?');
    std::string found;
    if (FcbFindFirst(search, found) == kOk) {
      search.name = found;
      return FcbRename(search, label);
    }
    Handle h = 0;
    if (Create("_", kVolumeLabel, h) == kOk) {
      EXPECT_EQ(Close(h), kOk);
    }
  }
  return kFileNotFound;
}

TEST_F(FindTest, LabelsThroughFileControlBlocks) {
  fs::create_directories(Host("C", "PANEL"));
  ASSERT_EQ(ChangeDirectory("C:\\PANEL"), kOk);  // the utility inherits the panel's directory
  ASSERT_EQ(WriteLabelAsTheUtilityDoes("Neues Label"), kOk);
  // The placeholder is a label and not a file, so nothing of that name may appear in the current
  // directory.
  EXPECT_FALSE(fs::exists(Host("C", "PANEL/_")));
  // NEUES LABEL has 11 characters: eight go before the dot, three after it. The file machine.ini
  // holds it whole, without the dot.
  EXPECT_EQ(Names("C:\\*.*", 0x08), (std::vector<std::string>{"NEUES LA.BEL"}));
  EXPECT_NE(ReadHost(folder / "machine.ini").find("label=NEUES LABEL"), std::string::npos);

  // Now a label exists, so the first search finds it and no placeholder is needed.
  ASSERT_EQ(WriteLabelAsTheUtilityDoes("ZWEI"), kOk);
  EXPECT_EQ(machine::Current().FindDrive('C')->label, "ZWEI");

  ExtendedFcb fcb;
  fcb.name = "ZW?????????";
  std::string found;
  ASSERT_EQ(FcbFindFirst(fcb, found), kOk);
  // Names found this way are padded with blanks to 11 characters, the form FcbRename is given as
  // the old name.
  EXPECT_EQ(found, "ZWEI       ");
  fcb.name = "ANDERS     ";
  EXPECT_EQ(FcbRename(fcb, "X"), kFileNotFound) << "the old name must match";
  EXPECT_EQ(FcbCreate(fcb), kAccessDenied) << "a drive has one label";
  fcb.name = found;
  EXPECT_EQ(FcbRename(fcb, "BAD.NAME"), kAccessDenied);
  EXPECT_EQ(FcbRename(fcb, "??NDERS"), kOk);
  EXPECT_EQ(machine::Current().FindDrive('C')->label, "ZWNDERS");

  fcb.drive = 4;  // D:
  fcb.name = std::string(11, '?');
  // Finding the label works on a write-protected drive; the rename is what fails.
  ASSERT_EQ(FcbFindFirst(fcb, found), kOk);
  fcb.name = found;
  EXPECT_EQ(FcbRename(fcb, "NEU"), kWriteProtect);
  fcb.drive = 6;  // F:
  EXPECT_EQ(FcbFindFirst(fcb, found), kDriveNotReady);
  fcb.drive = 2;  // B:
  EXPECT_EQ(FcbFindFirst(fcb, found), kInvalidDrive);
}

TEST_F(FindTest, ALabelWrittenByAnotherProcessShows) {
  // The first look comes before the change, so that a label remembered from it would be noticed as
  // stale below.
  EXPECT_EQ(Names("C:\\*.*", 0x08), std::vector<std::string>{});
  // The stream is a temporary, closed at the end of this statement, so the text is in the file
  // before the next listing.
  std::ofstream(folder / "machine.ini", std::ios::app) << "[drive C]\nlabel=VON AUSSEN\n";
  EXPECT_EQ(Names("C:\\*.*", 0x08), (std::vector<std::string>{"VON AUSS.EN"}));
}

}  // namespace
}  // namespace tandor::dos::testing
