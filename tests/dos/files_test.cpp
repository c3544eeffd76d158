// Files and directories: handles, errors, protection, space, dates, text files.
#include <fcntl.h>
#include <sys/wait.h>

#include "tests/dos/fixture.h"

namespace tandor::dos::testing {
namespace {

// The calls run while the table is being built, in the order written, and the loop afterwards just
// compares results. They share one set of files, so a call that wrongly succeeded could alter what
// later rows meet.
TEST_F(DosTest, ErrorNumbers) {
  Touch(Host("C", "DIR/FILE.TXT"), "x");
  Touch(Host("C", "OTHER.TXT"));
  fs::create_directories(Host("C", "EMPTY"));
  Handle h = 0;
  std::uint16_t done = 0;
  char byte = 0;
  FindData data;
  struct Case {
    const char* what;
    int got, want;
  } cases[] = {
      {"open missing", Open("C:\\NONE.TXT", OpenMode::Read, h), kFileNotFound},
      {"open in missing dir", Open("C:\\NODIR\\A.TXT", OpenMode::Read, h), kPathNotFound},
      {"open through a file", Open("C:\\OTHER.TXT\\A.TXT", OpenMode::Read, h), kPathNotFound},
      {"open a directory", Open("C:\\DIR", OpenMode::Read, h), kAccessDenied},
      {"open invalid drive", Open("Q:\\A.TXT", OpenMode::Read, h), kInvalidDrive},
      {"open bad mode", Open("C:\\OTHER.TXT", static_cast<OpenMode>(7), h), kInvalidAccess},
      {"create in missing dir", Create("C:\\NODIR\\A.TXT", 0, h), kPathNotFound},
      {"create over a directory", Create("C:\\DIR", 0, h), kAccessDenied},
      {"create new over a file", CreateNew("C:\\DIR\\FILE.TXT", 0, h), kFileExists},
      {"create new over a directory", CreateNew("C:\\DIR", 0, h), kFileExists},
      {"erase missing", Erase("C:\\NONE.TXT"), kFileNotFound},
      {"erase a directory", Erase("C:\\DIR"), kAccessDenied},
      {"rename missing", Rename("C:\\NONE.TXT", "C:\\NEW.TXT"), kFileNotFound},
      {"rename onto existing", Rename("C:\\OTHER.TXT", "C:\\DIR\\FILE.TXT"), kAccessDenied},
      {"rename across drives", Rename("C:\\OTHER.TXT", "A:\\OTHER.TXT"), kNotSameDevice},
      {"make existing dir", MakeDirectory("C:\\DIR"), kAccessDenied},
      {"make in missing dir", MakeDirectory("C:\\NODIR\\SUB"), kPathNotFound},
      {"remove non-empty dir", RemoveDirectory("C:\\DIR"), kAccessDenied},
      {"remove missing dir", RemoveDirectory("C:\\NODIR"), kPathNotFound},
      {"remove a file as dir", RemoveDirectory("C:\\OTHER.TXT"), kPathNotFound},
      {"remove the root", RemoveDirectory("C:\\"), kCurrentDirectory},
      {"read invalid handle", Read(99, &byte, 1, done), kInvalidHandle},
      {"close invalid handle", Close(4), kInvalidHandle},
      {"commit invalid handle", Commit(99), kInvalidHandle},
      {"hold invalid handle", Hold(99), kInvalidHandle},
      {"find nothing", FindFirst("C:\\*.XYZ", 0x37, data), kNoMoreFiles},
      {"find in missing dir", FindFirst("C:\\NODIR\\*.*", 0x37, data), kPathNotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // The refused creates, erases and renames must have left both files where they were.
  EXPECT_EQ(ReadHost(Host("C", "DIR/FILE.TXT")), "x");
  EXPECT_TRUE(fs::exists(Host("C", "OTHER.TXT")));

  // An empty directory cannot go while it is the current one; once the current directory is the
  // root again, the same call succeeds.
  ASSERT_EQ(ChangeDirectory("C:\\EMPTY"), kOk);
  EXPECT_EQ(RemoveDirectory("C:\\EMPTY"), kCurrentDirectory);
  ASSERT_EQ(ChangeDirectory("\\"), kOk);
  EXPECT_EQ(RemoveDirectory("C:\\EMPTY"), kOk);
}

// Counts are 16 bits wide, so 0xFFFF bytes is the largest single write. The test follows the
// file's size from there through appending, cutting and reading back.
TEST_F(DosTest, ReadingAndWritingBlocks) {
  std::string big(0xFFFF, 'a');
  // A repeating alphabet, unlike a single letter, shows bytes that come back from the wrong
  // offset.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
  Handle h = 0;
  ASSERT_EQ(Create("C:\\DATA.BIN", 0, h), kOk);
  std::uint16_t done = 0;
  ASSERT_EQ(Write(h, big.data(), 0xFFFF, done), kOk);
  EXPECT_EQ(done, 0xFFFF);
  // WriteRecords counts records and not bytes: two records of 5 bytes give done = 2 and add 10
  // bytes, so the size becomes 65545.
  ASSERT_EQ(WriteRecords(h, "0123456789", 5, 2, done), kOk);
  EXPECT_EQ(done, 2);
  std::int32_t size = 0, position = 0;
  ASSERT_EQ(FileSize(h, size), kOk);
  EXPECT_EQ(size, 0xFFFF + 10);
  ASSERT_EQ(Seek(h, 100, SeekFrom::Start, position), kOk);
  // A write of zero bytes is a command of its own: it cuts the file at the current position, here
  // from 65545 down to 100. Code that passes on a computed length must not reach this with 0 by
  // accident.
  ASSERT_EQ(Write(h, "", 0, done), kOk) << "writing nothing ends the file here";
  ASSERT_EQ(FileSize(h, size), kOk);
  EXPECT_EQ(size, 100);
  ASSERT_EQ(Close(h), kOk);
  EXPECT_EQ(Close(h), kInvalidHandle);

  ASSERT_EQ(Open("C:\\DATA.BIN", OpenMode::Read, h), kOk);
  std::string back(200, '\0');
  ASSERT_EQ(Read(h, back.data(), 200, done), kOk);
  // Asking for more than is left is no error; done tells how much came.
  EXPECT_EQ(done, 100);
  EXPECT_EQ(back.substr(0, 100), big.substr(0, 100));
  // At the end of the file a read still returns kOk, and done = 0 is the sign to stop.
  ASSERT_EQ(Read(h, back.data(), 200, done), kOk);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Write(h, "x", 1, done), kAccessDenied) << "opened for reading";
  EXPECT_EQ(Close(h), kOk);
}

// The extension decides at creation: EXE, COM and BAT files get the owner's execute bit, TXT does
// not.
TEST_F(DosTest, ProgramFilesGetHostExecutePermission) {
  for (const char* name : {"C:\\RUN.EXE", "C:\\RUN.COM", "C:\\RUN.BAT", "C:\\RUN.TXT"})
    ASSERT_EQ(WriteFile(name, "x"), kOk);
  for (const char* name : {"RUN.EXE", "RUN.COM", "RUN.BAT"})
    EXPECT_NE(fs::status(Host("C", name)).permissions() & fs::perms::owner_exec, fs::perms::none)
        << name;
  EXPECT_EQ(fs::status(Host("C", "RUN.TXT")).permissions() & fs::perms::owner_exec,
            fs::perms::none);
}

// The files are put there through the host, since DOS calls cannot change this drive. The calls
// name existing entries where they need one, so the error tells of the protection and not of a
// missing file.
TEST_F(DosTest, WriteProtectedDrive) {
  Touch(Host("D", "FILE.TXT"), "keep");
  fs::create_directories(Host("D", "DIR"));
  Handle h = 0;
  EXPECT_EQ(Create("D:\\NEW.TXT", 0, h), kWriteProtect);
  EXPECT_EQ(Open("D:\\FILE.TXT", OpenMode::ReadWrite, h), kWriteProtect);
  EXPECT_EQ(Erase("D:\\FILE.TXT"), kWriteProtect);
  EXPECT_EQ(Rename("D:\\FILE.TXT", "D:\\NEW.TXT"), kWriteProtect);
  EXPECT_EQ(MakeDirectory("D:\\SUB"), kWriteProtect);
  EXPECT_EQ(RemoveDirectory("D:\\DIR"), kWriteProtect);
  EXPECT_EQ(SetAttributes("D:\\FILE.TXT", kHidden), kWriteProtect);
  // Creating a volume label is a change too and is refused in the same way as a file.
  EXPECT_EQ(Create("D:\\_", kVolumeLabel, h), kWriteProtect);
  EXPECT_EQ(ReadAll("D:\\FILE.TXT"), "keep") << "reading still works";
  // Mask 0x37 lacks the label bit 0x08, so the drive's label is not among the names.
  EXPECT_EQ(Names("D:\\*.*", 0x37), (std::vector<std::string>{"DIR", "FILE.TXT"}));
  EXPECT_TRUE(fs::exists(Host("D", "FILE.TXT")));
  EXPECT_FALSE(fs::exists(Host("D", "NEW.TXT")));
}

TEST_F(DosTest, DriveWithoutMedium) {
  Handle h = 0;
  FindData data;
  EXPECT_EQ(Open("F:\\A.TXT", OpenMode::Read, h), kDriveNotReady);
  EXPECT_EQ(FindFirst("F:\\*.*", 0x37, data), kDriveNotReady);
  EXPECT_EQ(ChangeDirectory("F:\\"), kDriveNotReady);
  // Drives are numbered from A: = 1, so 6 is F: and 2 is B:. A failure is reported as -1, which
  // keeps it apart from a full drive's 0.
  EXPECT_EQ(DiskFree(6), -1);
  EXPECT_EQ(DiskSize(6), -1);
  EXPECT_EQ(DiskFree(2), -1) << "drive B: does not exist";
  EXPECT_FALSE(fs::exists(folder / "drives" / "missing")) << "nothing is created for it";
}

// E: has a capacity of 1000 bytes of its own. With 300 taken by OLD.DAT, 700 are left for the
// writes below.
TEST_F(DosTest, FullDriveStoresWhatFitsAndSaysSo) {
  Touch(Host("E", "OLD.DAT"), std::string(300, 'o'));
  EXPECT_EQ(DiskSize(5), 1000);
  EXPECT_EQ(DiskFree(5), 700);
  std::string block(1000, 'n');
  Handle h = 0;
  ASSERT_EQ(Create("E:\\NEW.DAT", 0, h), kOk);
  std::uint16_t done = 0;
  // A short write on a full drive returns kOk; comparing done with the count asked for is how a
  // caller notices. Of 1000 bytes 700 are stored, and the next write stores 0.
  ASSERT_EQ(Write(h, block.data(), 1000, done), kOk);
  EXPECT_EQ(done, 700);
  ASSERT_EQ(Write(h, block.data(), 10, done), kOk);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Close(h), kOk);
  EXPECT_EQ(fs::file_size(Host("E", "NEW.DAT")), 700u);
  EXPECT_EQ(DiskFree(5), 0);

  ASSERT_EQ(Erase("E:\\OLD.DAT"), kOk);
  // Free space follows the files present: erasing OLD.DAT gives back its 300 bytes.
  EXPECT_EQ(DiskFree(5), 300);
  ASSERT_EQ(Open("E:\\NEW.DAT", OpenMode::ReadWrite, h), kOk);
  std::int32_t position = 0;
  ASSERT_EQ(Seek(h, 0, SeekFrom::End, position), kOk);
  // Five records of 120 bytes ask for 600 where 300 are free. Two whole records are 240 bytes, and
  // a part of the third is not counted in done.
  ASSERT_EQ(WriteRecords(h, block.data(), 120, 5, done), kOk);
  EXPECT_EQ(done, 2) << "300 bytes fit: two whole records";
  EXPECT_EQ(Close(h), kOk);

  // The line needs nine bytes with its CR and LF. The fault expected here therefore relies on the
  // drive being full, the part of the third record included. Unlike Write, the text file call
  // turns a short write into an error.
  EXPECT_EQ(WriteTextFile("E:\\T.TXT", {"no room"}), kWriteFault);
}

TEST_F(DosTest, SizesBeyondSigned32BitsAreCapped) {
  Touch(Host("C", "HUGE.DAT"));
  // 3,000,000,000 is above 2,147,483,647, the largest signed 32-bit value. Without the cap it
  // would come out negative.
  fs::resize_file(Host("C", "HUGE.DAT"), 3'000'000'000ull);  // sparse
  auto found = List("C:\\HUGE.DAT", 0x37);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].size, 2147483647);
  Handle h = 0;
  ASSERT_EQ(Open("C:\\HUGE.DAT", OpenMode::Read, h), kOk);
  std::int32_t size = 0;
  // The cap must hold on both ways to a size: the directory entry above and the open handle here.
  ASSERT_EQ(FileSize(h, size), kOk);
  EXPECT_EQ(size, 2147483647);
  EXPECT_EQ(Close(h), kOk);
  EXPECT_GT(DiskSize(3), 0);
  // C: has the host's own space, so just the relation between the two figures can be checked.
  EXPECT_LE(DiskFree(3), DiskSize(3));
}

TEST_F(DosTest, PackedDateAndTime) {
  struct Case {
    DateTime in, out;
  } cases[] = {
      {{1980, 1, 1, 0, 0, 0}, {1980, 1, 1, 0, 0, 0}},
      {{1994, 6, 15, 13, 45, 31}, {1994, 6, 15, 13, 45, 30}},  // 2-second steps
      {{2107, 12, 31, 23, 59, 58}, {2107, 12, 31, 23, 59, 58}},
      {{1975, 5, 5, 5, 5, 5}, {1980, 1, 1, 0, 0, 0}},
      {{2200, 1, 1, 0, 0, 0}, {2107, 12, 31, 23, 59, 58}},
  };
  // Packs and unpacks each value. Odd seconds lose one, so 31 becomes 30. Dates out of range move
  // to the nearest limit as a whole: 5 May 1975 05:05:05 becomes 1 January 1980 at midnight, not
  // the same day in another year.
  for (const auto& c : cases) {
    std::uint16_t date = 0, time = 0;
    PackDateTime(c.in, date, time);
    auto back = UnpackDateTime(date, time);
    EXPECT_EQ(std::tie(back.year, back.month, back.day, back.hour, back.minute, back.second),
              std::tie(c.out.year, c.out.month, c.out.day, c.out.hour, c.out.minute, c.out.second))
        << c.in.year;
  }
}

TEST_F(DosTest, FileTimeSetThroughAHandleOutlastsLaterWrites) {
  std::uint16_t date = 0, time = 0;
  PackDateTime({1993, 4, 1, 12, 30, 44}, date, time);
  Handle h = 0;
  ASSERT_EQ(Create("C:\\T.TXT", 0, h), kOk);
  // Set before the write on purpose: the write makes the host stamp the current time, and the
  // requested one has to win after the close.
  ASSERT_EQ(SetFileTime(h, date, time), kOk);
  std::uint16_t done = 0;
  ASSERT_EQ(Write(h, "abc", 3, done), kOk);
  EXPECT_EQ(Close(h), kOk);
  ASSERT_EQ(Open("C:\\T.TXT", OpenMode::Read, h), kOk);
  std::uint16_t gotDate = 0, gotTime = 0;
  ASSERT_EQ(GetFileTime(h, gotDate, gotTime), kOk);
  std::int32_t size = 0;
  std::uint16_t bothDate = 0, bothTime = 0;
  // Three ways to read the time must agree: GetFileTime, FileSizeAndTime and the directory entry
  // from FindFirst.
  ASSERT_EQ(FileSizeAndTime(h, size, bothDate, bothTime), kOk);
  EXPECT_EQ(Close(h), kOk);
  EXPECT_EQ(gotDate, date);
  EXPECT_EQ(gotTime, time);
  EXPECT_EQ(size, 3);
  EXPECT_EQ(bothDate, date);
  EXPECT_EQ(bothTime, time);
  FindData data;
  ASSERT_EQ(FindFirst("C:\\T.TXT", 0x37, data), kOk);
  EXPECT_EQ(data.date, date);
  EXPECT_EQ(data.time, time);
}

TEST_F(DosTest, CreateNewMakesAFileUnderAFreeName) {
  Handle h = 0;
  // Like Create, this adds the archive bit to the attributes asked for, which the check on
  // GetAttributes below expects.
  ASSERT_EQ(CreateNew("C:\\NEU.$$$", kHidden | kSystem, h), kOk);
  std::uint16_t done = 0;
  EXPECT_EQ(Write(h, "abc", 3, done), kOk);
  EXPECT_EQ(Commit(h), kOk);
  EXPECT_EQ(Close(h), kOk);
  EXPECT_EQ(ReadHost(Host("C", "NEU.$$$")), "abc");
  EXPECT_EQ(GetAttributes("C:\\NEU.$$$"), kHidden | kSystem | kArchive);
  EXPECT_EQ(CreateNew("D:\\NEU.TXT", 0, h), kWriteProtect);
  // A label cannot be made through CreateNew, although the drive can be written to and the name is
  // free.
  EXPECT_EQ(CreateNew("C:\\X.LAB", kVolumeLabel, h), kAccessDenied);
}

// Follows an unnamed file from CreateUnnamed through writing and NameFile to Close. The name
// appears when the content is already there, and an existing entry is never replaced.
TEST_F(DosTest, AnUnnamedFileTakesAFreeNameWholeOrLeavesNothing) {
  Touch(Host("C", "DIR/ALT.TXT"), "old");
  Handle h = 0;
  ASSERT_EQ(CreateUnnamed("C:\\DIR\\", h), kOk);
  std::uint16_t done = 0;
  ASSERT_EQ(Write(h, "abc", 3, done), kOk);
  ASSERT_EQ(SetFileTime(h, 0x4AB1, 0x5000), kOk);
  // A refused name leaves the handle as it was, still unnamed and usable, so the caller can try
  // another name, as the third call does.
  EXPECT_EQ(NameFile(h, "C:\\DIR\\ALT.TXT", kArchive), kFileExists);
  EXPECT_EQ(NameFile(h, "C:\\DIR", kArchive), kFileExists);
  EXPECT_EQ(ReadHost(Host("C", "DIR/ALT.TXT")), "old");
  // Read-only may be given while the handle is still open; the time set before the naming must
  // survive it as well.
  ASSERT_EQ(NameFile(h, "C:\\DIR\\NEU.TXT", kReadOnly | kHidden | kArchive), kOk);
  EXPECT_EQ(NameFile(h, "C:\\DIR\\NOCH.TXT", kArchive), kAccessDenied) << "named once";
  EXPECT_EQ(Close(h), kOk);
  EXPECT_EQ(ReadAll("C:\\DIR\\NEU.TXT"), "abc");
  EXPECT_EQ(GetAttributes("C:\\DIR\\NEU.TXT"), kReadOnly | kHidden | kArchive);
  FindData data;
  ASSERT_EQ(FindFirst("C:\\DIR\\NEU.TXT", 0x37, data), kOk);
  EXPECT_EQ(data.date, 0x4AB1);
  EXPECT_EQ(data.time, 0x5000);

  // The directory is accepted with or without the trailing backslash.
  ASSERT_EQ(CreateUnnamed("C:\\DIR", h), kOk);
  ASSERT_EQ(Write(h, "lost", 4, done), kOk);
  EXPECT_EQ(Close(h), kOk);
  // The two entries are ALT.TXT and NEU.TXT.
  EXPECT_EQ(std::distance(fs::directory_iterator(Host("C", "DIR")), fs::directory_iterator()), 2)
      << "a file closed without a name is gone";

  // The attributes given are the file's, archive bit or not, until it is written again.
  for (bool writtenAfter : {false, true}) {
    ASSERT_EQ(CreateUnnamed("C:\\DIR", h), kOk);
    ASSERT_EQ(Write(h, "x", 1, done), kOk);
    // Each round needs a name of its own, since NameFile refuses one that exists.
    const std::string name = writtenAfter ? "C:\\DIR\\DANACH.TXT" : "C:\\DIR\\OHNE.TXT";
    ASSERT_EQ(NameFile(h, name, kSystem), kOk);
    if (writtenAfter) {
      ASSERT_EQ(Write(h, "y", 1, done), kOk);
    }
    EXPECT_EQ(Close(h), kOk);
    // The file is named with kSystem alone. Without a later write that is what it keeps; the write
    // after the naming adds the archive bit.
    EXPECT_EQ(GetAttributes(name), writtenAfter ? kSystem | kArchive : kSystem) << name;
  }

  // Once named, another handle's write comes before the close that stamps the time set.
  ASSERT_EQ(CreateUnnamed("C:\\DIR", h), kOk);
  // The time belongs to this handle and is stamped when it closes. The other handle must therefore
  // write and close first, or the test would not show that its write is overruled.
  ASSERT_EQ(SetFileTime(h, 0x4AB1, 0x5000), kOk);
  ASSERT_EQ(NameFile(h, "C:\\DIR\\ZWEI.TXT", kArchive), kOk);
  Handle other = 0;
  ASSERT_EQ(Open("C:\\DIR\\ZWEI.TXT", OpenMode::Write, other), kOk);
  ASSERT_EQ(Write(other, "z", 1, done), kOk);
  EXPECT_EQ(Close(other), kOk);
  EXPECT_EQ(Close(h), kOk);
  ASSERT_EQ(FindFirst("C:\\DIR\\ZWEI.TXT", 0x37, data), kOk);
  EXPECT_EQ(data.date, 0x4AB1);
  EXPECT_EQ(data.time, 0x5000);

  // A folder the host holds in lower case is found all the same.
  fs::create_directories(Host("C", "klein"));
  ASSERT_EQ(CreateUnnamed("C:\\KLEIN\\", h), kOk);
  ASSERT_EQ(NameFile(h, "C:\\KLEIN\\DRIN.TXT", kArchive), kOk);
  EXPECT_EQ(Close(h), kOk);
  // The file has to land in the existing folder klein, not in a new one called KLEIN beside it.
  EXPECT_TRUE(fs::exists(Host("C", "klein/DRIN.TXT")));

  EXPECT_EQ(CreateUnnamed("C:\\NICHT", h), kPathNotFound);
  EXPECT_EQ(CreateUnnamed("C:\\DIR\\NEU.TXT", h), kPathNotFound) << "a file is no folder";
  EXPECT_EQ(CreateUnnamed("D:\\", h), kWriteProtect);
  EXPECT_EQ(CreateUnnamed("E:\\", h), kInvalidFunction) << "a drive of its own capacity";
}

// The holder is another process, as another copy would be: its hold lasts as long as it.
TEST_F(DosTest, AHeldFileIsAnotherProgramsUntilItsHolderEnds) {
  Touch(Host("C", "TEMP.$$$"), "x");
  // Two pipes keep the processes in step: toParent reports that the hold is taken, toChild lets
  // the child end.
  int toChild[2], toParent[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(toParent), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child reports through the pipe, 'h' for held and 'f' for failed, because its test
  // assertions would not reach the parent. It leaves with _exit so that it does not run the rest
  // of the test or the fixture's teardown.
  if (child == 0) {
    Handle mine = 0;
    char word = Open("C:\\TEMP.$$$", OpenMode::Read, mine) == kOk && Hold(mine) == kOk ? 'h' : 'f';
    (void)!::write(toParent[1], &word, 1);
    (void)!::read(toChild[0], &word, 1);  // until the parent has looked
    ::_exit(0);
  }
  char word = 0;
  // Blocks until the child has reported; without this the parent could ask for the hold first and
  // get it.
  ASSERT_EQ(::read(toParent[0], &word, 1), 1);
  ASSERT_EQ(word, 'h');
  Handle h = 0;
  ASSERT_EQ(Open("C:\\TEMP.$$$", OpenMode::Read, h), kOk);
  // A hold does not stop others from opening the file, it stops them from holding it too.
  EXPECT_EQ(Hold(h), kLockViolation);
  (void)!::write(toChild[1], "e", 1);
  int status = 0;
  // The child must have ended before the next Hold, since its end is what releases the file.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(Hold(h), kOk);
  EXPECT_EQ(Close(h), kOk);
  for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) ::close(fd);

  ASSERT_EQ(Open("C:\\TEMP.$$$", OpenMode::Read, h), kOk);
  // An open file can be erased. The handle stays valid and can be closed, but holding it fails
  // because the name no longer leads to it.
  ASSERT_EQ(Erase("C:\\TEMP.$$$"), kOk);
  EXPECT_EQ(Hold(h), kFileNotFound) << "erased between its opening and the hold";
  EXPECT_EQ(Close(h), kOk);
}

TEST_F(DosTest, TextFilesHaveCrLfLines) {
  ASSERT_EQ(WriteTextFile("C:\\B.BAT", {"@echo off", "", "cd \\"}), kOk);
  // Every line gets CR LF, the empty one and the last one included.
  EXPECT_EQ(ReadHost(Host("C", "B.BAT")), "@echo off\r\n\r\ncd \\\r\n");
  struct Case {
    const char* content;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\x1A"
       "ignored",
       {"a"}},
      {"", {}},
  };
  // Reading is more lenient than writing: a bare LF ends a line, the last line may lack its end,
  // and 0x1A ends the text, so what follows it is dropped. An empty file gives no lines, not one
  // empty line.
  for (const auto& c : cases) {
    Touch(Host("C", "IN.TXT"), c.content);
    std::vector<std::string> lines;
    ASSERT_EQ(ReadTextFile("C:\\IN.TXT", lines), kOk);
    EXPECT_EQ(lines, c.lines) << c.content;
  }
}

}  // namespace
}  // namespace tandor::dos::testing
