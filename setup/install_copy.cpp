/*
 * Copies one file in blocks through DOS handles while moving the progress display, and takes care
 * of the attributes of both files around it. Attributes are noted and loosened before anything is
 * opened, and space is checked before the target is created. The date is set while the target is
 * still open, and the final attributes follow after closing. Each failure shows its own message
 * and then leaves through one common exit that puts the noted attributes back.
 */
#include "setup/install_copy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boxes/dos_error.h"
#include "boxes/progress.h"
#include "platform/dos/dos.h"
#include "platform/framework/message_box.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"

namespace wtsetup {
namespace {

namespace dos = tandor::dos;
namespace user = tandor::user;
using namespace tandor::text::literals;
using wtndr::ShowDosError;

// The largest count a 16-bit length can hold, so one DOS call moves as much as possible.
constexpr std::uint16_t kBlockSize = 65535;
constexpr int kStopBeep = 16;
constexpr int kExclamationBeep = 48;
constexpr int kInformationBeep = 64;

// The attributes a file had before the copy made it writable, and their restoration.
struct SavedAttributes {
  std::string path;
  // Empty means that there is nothing to change and nothing to put back; both methods then do
  // nothing.
  std::optional<std::uint8_t> attributes;

  void MakeWritable() {
    if (attributes) static_cast<void>(dos::SetAttributes(path, dos::kArchive));  // the create tells
  }
  void Restore() const {
    if (attributes) static_cast<void>(dos::SetAttributes(path, *attributes));
  }
};

// Only a read-only source is noted; any other source is left untouched throughout the copy.
SavedAttributes SourceAttributes(std::string_view source, std::uint8_t attributes) {
  SavedAttributes saved{std::string(source), {}};
  if (attributes & dos::kReadOnly) saved.attributes = attributes;
  return saved;
}

// Unlike the source, a target is noted with whatever attributes it has, as long as they are not
// zero. After a zero result neither method touches the target.
SavedAttributes TargetAttributes(std::string_view target) {
  SavedAttributes saved{std::string(target), {}};
  if (const std::uint8_t attributes = dos::GetAttributes(target); attributes != 0) saved.attributes = attributes;
  return saved;
}

void ShowSourceMissing(std::string_view source) {
  user::MessageBeep(kStopBeep);
  tandor::framework::MessageBox(user::GetActiveWindow(), "Datei nicht gefunden:\r\r" + std::string(source),
                                "falscher Fehler", user::mb::kOkCancel | user::mb::kIconStop);
}

void ShowNoSpace(std::string_view target) {
  user::MessageBeep(kExclamationBeep);
  tandor::framework::MessageBox(user::GetActiveWindow(),
                                std::string(target) + "\r\rIm Zielverzeichnis ist kein Platz mehr.",
                                "Kopier-Fehler", user::mb::kOkCancel | user::mb::kIconExclamation);
}

void ShowCreateFailed() {
  user::MessageBeep(kInformationBeep);
  user::MessageBox(user::GetActiveWindow(), "Fehler 2 Kopieren", "fehler", user::mb::kOk);
}

// Setting bit 0x20 makes the letter lower case, so "C:\X" and "c:\x" both give 3. An empty path
// gives 0, which DOS takes as the current drive.
int DriveNumber(std::string_view path) {
  return path.empty() ? 0 : (static_cast<unsigned char>(path.front()) | 0x20) - 'a' + 1;
}

// The product is formed in 64 bits because done * 100 leaves the 32-bit range above about 21
// million bytes. The size must not be 0; CopyBlocks checks that before each call.
std::int32_t Percent(std::int32_t done, std::int32_t size) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(done) * 100 / size);
}

enum class BlockResult { Done, Failed };

// The blocks through one buffer, two steps each. A write that stores fewer bytes than it
// was given means the disk is full: the copy failed, it does not end as if complete.
BlockResult CopyBlocks(dos::Handle from, dos::Handle to, std::int32_t size, std::string_view target) {
  std::vector<char> buffer(kBlockSize);
  std::int32_t done = 0;
  for (;;) {
    std::uint16_t read = 0;
    if (ShowDosError(dos::Read(from, buffer.data(), kBlockSize, read), kInternalErrorCaption)) return BlockResult::Failed;
    // A read of 0 bytes is the end of the file. An empty source arrives here on the first pass and
    // counts as copied.
    if (read == 0) return BlockResult::Done;
    // Half of the block counts once it is read, the whole once it is written. With 100000 bytes
    // the first block of 65535 shows 32 and then 65, the remaining 34465 show 82 and then 100.
    if (size > 0) wtndr::ProgressStep(Percent(done + read / 2, size));
    std::uint16_t written = 0;
    if (ShowDosError(dos::Write(to, buffer.data(), read, written), kInternalErrorCaption)) return BlockResult::Failed;
    done += written;
    if (size > 0) wtndr::ProgressStep(Percent(done, size));
    if (written < read) {
      ShowNoSpace(target);
      return BlockResult::Failed;
    }
  }
}

}  // namespace

bool CopyInstallFile(std::string_view source, std::string_view target) {
  wtndr::ProgressStep(0);
  const std::uint8_t sourceBefore = dos::GetAttributes(source);
  SavedAttributes sourceSaved = SourceAttributes(source, sourceBefore);
  sourceSaved.MakeWritable();
  SavedAttributes targetSaved = TargetAttributes(target);
  targetSaved.MakeWritable();
  // Used for every failure after the attributes were loosened. It returns false so that a caller
  // can leave with "return fail()"; the handles must be closed before.
  const auto fail = [&] {
    sourceSaved.Restore();
    targetSaved.Restore();
    return false;
  };

  dos::Handle from = 0;
  if (dos::Open(source, dos::OpenMode::Read, from) != dos::kOk) {
    ShowSourceMissing(source);
    return fail();
  }
  std::uint16_t date = 0, time = 0;
  std::int32_t size = 0;
  static_cast<void>(dos::FileSizeAndTime(from, size, date, time));  // cannot fail on a handle just opened
  // Checked before Create, so that a target already there is not emptied for a copy that cannot
  // fit.
  if (dos::DiskFree(DriveNumber(target)) < size) {
    dos::CloseAfterReading(from);
    ShowNoSpace(target);
    return fail();
  }
  dos::Handle to = 0;
  if (dos::Create(target, dos::kArchive, to) != dos::kOk) {
    dos::CloseAfterReading(from);
    ShowCreateFailed();
    return fail();
  }
  wtndr::ProgressStep(1);
  wtndr::SetProgressSource(source);
  wtndr::SetProgressTarget(target);
  const BlockResult copied = CopyBlocks(from, to, size, target);
  dos::CloseAfterReading(from);
  // The time is set through the open handle and after the last write, so this has to stand between
  // CopyBlocks and Close.
  if (copied == BlockResult::Done) static_cast<void>(dos::SetFileTime(to, date, time));
  const int closed = dos::Close(to);
  // CopyBlocks has already shown its message, so the result of closing is not reported as a second
  // one.
  if (copied == BlockResult::Failed) return fail();
  // The last of the copy reaches the disk on closing: a failure there is a damaged copy.
  if (ShowDosError(closed, kInternalErrorCaption)) return fail();
  // On success the target takes the source's attributes and not its own earlier ones, so
  // targetSaved is not restored here. This waits until the file is written and closed, as the
  // attributes may include read-only.
  static_cast<void>(dos::SetAttributes(target, sourceBefore));
  sourceSaved.Restore();
  return true;
}

}  // namespace wtsetup
