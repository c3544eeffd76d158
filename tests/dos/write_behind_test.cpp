// Writes held back for larger host writes: whatever looks at the file sees them, and a
// failure the host reports only later is told at commit or close.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/dos/fixture.h"

namespace tandor::dos::testing {
namespace {

// Checks that bytes written through the DOS calls show up in reads, seeks, sizes, directory
// searches and the host file, even while some may still be held back. Tests write numbered blocks
// through a handle and compare the file with the same blocks rebuilt in memory. A block is 65535
// bytes, the most a 16-bit count can ask for. Two tests fork, because they need a process that
// ends or one with its own file size limit.
constexpr std::uint16_t kBlock = 0xFFFF;

// Block `n` of a file: bytes that tell blocks and their places apart.
std::string Block(int n, std::uint16_t size = kBlock) {
  // The pattern repeats every 53 bytes and 65535 leaves 27 over. Running on from block 0 would
  // give offset 27 * 7 % 53 = 30, but block 1 starts at offset 1, so a lost or swapped block
  // shows.
  std::string block(size, '\0');
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>('A' + (i * 7 + n) % 53);
  return block;
}

std::string Blocks(int count) {
  std::string all;
  for (int n = 0; n < count; ++n) all += Block(n);
  return all;
}

// Numbering starts at 0 on each call, so a second call appends Block(0) again. A failed ASSERT
// leaves only this helper, not the test.
void WriteBlocks(Handle h, int count) {
  for (int n = 0; n < count; ++n) {
    std::uint16_t done = 0;
    const std::string block = Block(n);
    ASSERT_EQ(Write(h, block.data(), kBlock, done), kOk);
    ASSERT_EQ(done, kBlock);
  }
}

// Reads whole blocks, so the result can be longer than `count`. An error or a read of no bytes
// ends the loop with a short string, which the caller's comparison catches.
std::string ReadFrom(Handle h, std::size_t count) {
  std::string out;
  std::string block(kBlock, '\0');
  while (out.size() < count) {
    std::uint16_t done = 0;
    if (Read(h, block.data(), kBlock, done) != kOk || done == 0) break;
    out.append(block, 0, done);
  }
  return out;
}

TEST_F(DosTest, ReadingBackOnTheWritingHandle) {
  Handle h = 0;
  ASSERT_EQ(Create("C:\\DATA.BIN", 0, h), kOk);
  WriteBlocks(h, 3);
  std::uint16_t done = 1;
  char byte = 0;
  ASSERT_EQ(Read(h, &byte, 1, done), kOk);
  EXPECT_EQ(done, 0) << "the handle stands at the end of what it wrote";
  std::int32_t position = 0;
  ASSERT_EQ(Seek(h, 0, SeekFrom::Current, position), kOk);
  EXPECT_EQ(position, 3 * kBlock);
  ASSERT_EQ(Seek(h, 0, SeekFrom::Start, position), kOk);
  EXPECT_EQ(ReadFrom(h, 3 * kBlock), Blocks(3));
  EXPECT_EQ(Close(h), kOk);
}

TEST_F(DosTest, WritesAcrossManyChunksArriveWhole) {
  Handle h = 0;
  ASSERT_EQ(Create("C:\\DATA.BIN", 0, h), kOk);
  WriteBlocks(h, 40);  // some 2.5 MiB, not a multiple of the host's chunks
  std::int32_t size = 0;
  ASSERT_EQ(FileSize(h, size), kOk);
  EXPECT_EQ(size, 40 * kBlock);
  std::uint16_t date = 0, time = 0;
  ASSERT_EQ(FileSizeAndTime(h, size, date, time), kOk);
  EXPECT_EQ(size, 40 * kBlock) << "what waits to be written counts";
  EXPECT_EQ(Close(h), kOk);
  EXPECT_EQ(ReadHost(Host("C", "DATA.BIN")), Blocks(40));
}

TEST_F(DosTest, OverwritingAfterASeek) {
  Handle h = 0;
  ASSERT_EQ(Create("C:\\DATA.BIN", 0, h), kOk);
  WriteBlocks(h, 4);
  std::int32_t position = 0;
  ASSERT_EQ(Seek(h, 10, SeekFrom::Start, position), kOk);
  std::uint16_t done = 0;
  ASSERT_EQ(Write(h, "xyz", 3, done), kOk);
  // The overwrite left the position at 13; without this seek "end" would land inside block 0 and
  // not at 262140.
  ASSERT_EQ(Seek(h, 0, SeekFrom::End, position), kOk);
  EXPECT_EQ(position, 4 * kBlock) << "the overwrite did not grow the file";
  ASSERT_EQ(Write(h, "end", 3, done), kOk);
  EXPECT_EQ(Close(h), kOk);
  std::string want = Blocks(4) + "end";
  want.replace(10, 3, "xyz");
  EXPECT_EQ(ReadHost(Host("C", "DATA.BIN")), want);
}

TEST_F(DosTest, ASecondHandleAndThePathServicesSeeWhatWasWritten) {
  Handle writer = 0, reader = 0;
  ASSERT_EQ(Create("C:\\DATA.BIN", 0, writer), kOk);
  ASSERT_EQ(Open("C:\\DATA.BIN", OpenMode::Read, reader), kOk);
  WriteBlocks(writer, 2);
  std::int32_t size = 0;
  ASSERT_EQ(FileSize(reader, size), kOk);
  EXPECT_EQ(size, 2 * kBlock);
  EXPECT_EQ(ReadFrom(reader, 2 * kBlock), Blocks(2));
  WriteBlocks(writer, 1);
  // The reader stands at 131070 after its two blocks. The third block equals Block(0) because
  // WriteBlocks counts anew.
  EXPECT_EQ(ReadFrom(reader, kBlock), Block(0)) << "a write after the read shows as well";
  EXPECT_EQ(List("C:\\DATA.BIN", 0x37), (std::vector<Found>{{"DATA.BIN", kArchive, 3 * kBlock}}));
  WriteBlocks(writer, 1);
  EXPECT_EQ(fs::file_size(*HostPath("C:\\DATA.BIN")), 4u * kBlock);
  EXPECT_EQ(Close(reader), kOk);
  EXPECT_EQ(Close(writer), kOk);
}

TEST_F(DosTest, TwoWritingHandlesKeepTheOrderOfTheirWrites) {
  Handle first = 0, second = 0;
  ASSERT_EQ(Create("C:\\DATA.BIN", 0, first), kOk);
  ASSERT_EQ(Open("C:\\DATA.BIN", OpenMode::ReadWrite, second), kOk);
  std::uint16_t done = 0;
  // Each handle has its own position: aaaa goes to 0..3, bb over 0..1, cc to 4..5. If the first
  // handle's bytes were held until after the second's, the file would read aaaacc.
  ASSERT_EQ(Write(first, "aaaa", 4, done), kOk);
  ASSERT_EQ(Write(second, "bb", 2, done), kOk);
  ASSERT_EQ(Write(first, "cc", 2, done), kOk);
  EXPECT_EQ(Close(first), kOk);
  EXPECT_EQ(Close(second), kOk);
  EXPECT_EQ(ReadHost(Host("C", "DATA.BIN")), "bbaacc");
}

TEST_F(DosTest, AFileOpenedAgainGetsEveryWriteAtOnce) {
  Touch(Host("C", "DATA.BIN"), std::string(10, 'o'));
  Handle h = 0;
  ASSERT_EQ(Open("C:\\DATA.BIN", OpenMode::Write, h), kOk);
  std::uint16_t done = 0;
  ASSERT_EQ(Write(h, "new", 3, done), kOk);
  EXPECT_EQ(ReadHost(Host("C", "DATA.BIN")), "newooooooo") << "overwritten in place, as the host sees it";
  EXPECT_EQ(Close(h), kOk);
}

TEST_F(DosTest, CommitAndCloseHandTheHostEveryByte) {
  Handle h = 0;
  ASSERT_EQ(Create("C:\\DATA.BIN", 0, h), kOk);
  WriteBlocks(h, 2);
  ASSERT_EQ(Commit(h), kOk);
  EXPECT_EQ(ReadHost(Host("C", "DATA.BIN")), Blocks(2));
  WriteBlocks(h, 1);
  ASSERT_EQ(Close(h), kOk);
  EXPECT_EQ(ReadHost(Host("C", "DATA.BIN")), Blocks(2) + Block(0));
}

TEST_F(DosTest, FileTimeSetAfterWritesIsKept) {
  std::uint16_t date = 0, time = 0;
  PackDateTime({1994, 5, 2, 8, 15, 30}, date, time);
  Handle h = 0;
  ASSERT_EQ(Create("C:\\T.BIN", 0, h), kOk);
  WriteBlocks(h, 2);
  // Comes after the last write and before Close, so bytes going out at Close must not replace this
  // time. DOS file times count in steps of two seconds, hence an even 30.
  ASSERT_EQ(SetFileTime(h, date, time), kOk);
  EXPECT_EQ(Close(h), kOk);
  FindData found;
  ASSERT_EQ(FindFirst("C:\\T.BIN", 0x37, found), kOk);
  EXPECT_EQ(std::pair(found.date, found.time), std::pair(date, time));
  EXPECT_EQ(found.size, 2 * kBlock);
}

TEST_F(DosTest, WhatAProgramEndingWithOpenFilesWroteIsKept) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Handle h = 0;
    if (Create("C:\\OPEN.BIN", 0, h) != kOk) ::_exit(1);
    WriteBlocks(h, 2);
    // Unlike _exit, std::exit runs exit handlers and static destructors, which is the last chance
    // for held bytes, as the child never calls Close.
    std::exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadHost(Host("C", "OPEN.BIN")), Blocks(2));
}

TEST_F(DosTest, AWriteBeyondCapacityIsShortAtTheWriteCall) {
  Handle h = 0;
  ASSERT_EQ(Create("E:\\NEW.DAT", 0, h), kOk);
  std::uint16_t done = 0;
  const std::string block = Block(0, 600);
  ASSERT_EQ(Write(h, block.data(), 600, done), kOk);
  EXPECT_EQ(done, 600);
  // Only 400 of these 600 bytes fit into the 1000 on E:. A full disk gives kOk with a smaller
  // count, so callers must compare `done`.
  ASSERT_EQ(Write(h, block.data(), 600, done), kOk);
  EXPECT_EQ(done, 400);
  EXPECT_EQ(DiskFree(5), 0);
  EXPECT_EQ(Close(h), kOk);
  EXPECT_EQ(fs::file_size(Host("E", "NEW.DAT")), 1000u);
}

// The host refuses bytes it had room for by its free space (here: a limit on file sizes):
// the write was taken, so the refusal is told by the next commit and by close.
TEST_F(DosTest, AFailedLateWriteIsToldAtCommitAndClose) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Two blocks make 131070 bytes, past this limit. Limit and ignored signal belong to the
    // process, so they are set in the child; unignored, SIGXFSZ would kill it before any call
    // could report an error.
    const rlimit limit{100000, 100000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Handle h = 0;
    std::uint16_t done = 0;
    const std::string block = Block(0);
    // The first Commit tells the failure and the second succeeds: a failure is told once, then
    // cleared.
    bool ok = Create("C:\\BIG.BIN", 0, h) == kOk && Write(h, block.data(), kBlock, done) == kOk &&
              Write(h, block.data(), kBlock, done) == kOk && Commit(h) != kOk && Commit(h) == kOk;
    ok = ok && Write(h, block.data(), kBlock, done) == kOk && Close(h) != kOk;
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace tandor::dos::testing
