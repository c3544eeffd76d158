#include "fileops/file_copy.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>
#include <vector>

#include "boxes/dos_error.h"
#include "boxes/progress.h"
#include "core/program_state.h"
#include "platform/dos/dos.h"
#include "platform/framework/message_box.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace user = tandor::user;
namespace mb = user::mb;

constexpr std::uint16_t kBlockSize = 65535;
constexpr std::uint8_t kEveryEntry = 0x3F;
constexpr std::uint8_t kFilesOnly = 0x07;

int Ask(std::string_view text, std::string_view caption, unsigned style, int beep) {
  return tandor::framework::BeepedBox(Program().mainWindow, text, caption, style, beep);
}

int AskOverwrite(const std::string& target) {
  if (!Program().confirmCommands) return user::answer::kYes;
  return Ask(target + "\r" + std::string("existiert bereits. Soll die Datei überschrieben werden?"_ansi),
             "Datei existiert bereits", mb::kYesNoCancel | mb::kIconQuestion | mb::kSecondDefault, 0x20);
}

void TellNotOpened(bool& cancelAll, const std::string& source) {
  if (Ask("Datei nicht gefunden:\r\r" + source, "falscher Fehler", mb::kOkCancel | mb::kIconStop, 0x10) ==
      user::answer::kCancel)
    cancelAll = true;
}

void TellNoRoom(bool& cancelAll, const std::string& target) {
  if (Ask(target + "\r" + "Im Zielverzeichnis ist kein Platz mehr.", "Kopier-Fehler",
          mb::kOkCancel | mb::kIconExclamation, 0x30) == user::answer::kCancel)
    cancelAll = true;
}

void TellNotCreated(bool& cancelAll) {
  user::MessageBox(Program().mainWindow, "Fehler 2 Kopieren", "fehler", mb::kOk);
  cancelAll = true;
}

// A step of the progress window; false once its cancel button was pressed.
bool StepOn(bool& cancelAll, std::int32_t percent) {
  ProgressStep(percent);
  if (ProgressAborted()) cancelAll = true;
  return !ProgressAborted();
}

std::int32_t Percent(std::int64_t done, std::int32_t size) {
  return static_cast<std::int32_t>(done * 100 / size);
}

class OpenFile {
 public:
  OpenFile() = default;
  ~OpenFile() { Close(); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  dos::Handle& Handle() { return handle_; }
  int Close() {
    int error = handle_ ? dos::Close(handle_) : dos::kOk;
    handle_ = 0;
    return error;
  }

 private:
  dos::Handle handle_ = 0;
};

struct SourceFile {
  OpenFile file;
  std::uint8_t attributes = 0;
  std::uint16_t date = 0, time = 0;
  std::int32_t size = 0;
};

enum class Written { kWhole, kFailed, kDiskFull };

// The bytes of `in` into `out`, two progress steps a block. A read or write error is told;
// so is nothing when the disk is full or the cancel button was pressed.
Written CopyContents(bool& cancelAll, SourceFile& in, OpenFile& out) {
  auto buffer = std::make_unique_for_overwrite<char[]>(kBlockSize);  // a block is read before it is written
  std::int64_t done = 0;
  for (;;) {
    std::uint16_t read = 0, written = 0;
    if (ShowDosError(dos::Read(in.file.Handle(), buffer.get(), kBlockSize, read))) return Written::kFailed;
    if (read == 0) return Written::kWhole;
    if (in.size != 0 && !StepOn(cancelAll, Percent(done + read / 2, in.size))) return Written::kFailed;
    if (ShowDosError(dos::Write(out.Handle(), buffer.get(), read, written))) return Written::kFailed;
    done += written;
    if (in.size != 0) ProgressStep(Percent(done, in.size));
    if (written != read) return Written::kDiskFull;
  }
}

// Removes a file of this copy's own making, also one already given read-only.
void Discard(const std::string& path) {
  static_cast<void>(dos::SetAttributes(path, dos::kArchive));  // only so that the erase may take it
  static_cast<void>(dos::Erase(path));  // a leftover goes with the stale temporaries
}

// The new file `path`, opened as `out`, gets all of `in` with its date, time and
// attributes; anything less is removed again.
Written WriteWhole(bool& cancelAll, SourceFile& in, OpenFile& out, const std::string& path) {
  Written written = CopyContents(cancelAll, in, out);
  if (written == Written::kWhole) {
    static_cast<void>(dos::SetFileTime(out.Handle(), in.date, in.time));  // the content counts, not the stamp
    if (ShowDosError(out.Close())) written = Written::kFailed;
  }
  out.Close();
  if (written != Written::kWhole) {
    ShowDosError(dos::Erase(path));  // a part-written file must not pass for a copy
    return written;
  }
  static_cast<void>(dos::SetAttributes(path, in.attributes));  // the copy is whole either way
  return Written::kWhole;
}

// The new content is written beside the target under a name of this form, hidden and
// system until it is whole, and only then takes the target's place.
constexpr std::string_view kTemporaryStem = "~COPY";
constexpr std::string_view kTemporaryExtension = ".$$$";
constexpr std::size_t kTemporaryDigits = 3;
constexpr std::uint8_t kTemporaryMark = dos::kHidden | dos::kSystem;

std::string TemporaryName(std::string_view digits) {
  return std::string(kTemporaryStem) + std::string(digits) + std::string(kTemporaryExtension);
}

// DOS's "?" also matches no character: only three digits and the mark make a file of ours,
// so that a user's file of such a name stays.
bool IsTemporary(const dos::FindData& found) {
  const std::string_view name = found.name;
  if (name.size() != kTemporaryStem.size() + kTemporaryDigits + kTemporaryExtension.size()) return false;
  if ((found.attr & kTemporaryMark) != kTemporaryMark) return false;
  const std::string_view digits = name.substr(kTemporaryStem.size(), kTemporaryDigits);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A live copy holds its temporary (dos::Hold) through a handle of its own for as long as it
// works on it; one that no one holds was left by a copy that never ended (a crash, a killed
// program). A temporary that cannot be held for any other reason stays.
void RemoveIfLeftOver(const std::string& path) {
  OpenFile held;
  if (dos::Open(path, dos::OpenMode::Read, held.Handle()) != dos::kOk || dos::Hold(held.Handle()) != dos::kOk)
    return;
  Discard(path);
}

void RemoveStaleTemporaries(const std::string& directory) {
  std::vector<std::string> stale;
  dos::FindData found;
  for (int error = dos::FindFirst(directory + TemporaryName("???"), kFilesOnly, found); error == dos::kOk;
       error = dos::FindNext(found))
    if (IsTemporary(found)) stale.push_back(directory + found.name);
  for (const std::string& path : stale) RemoveIfLeftOver(path);
}

struct Temporary {
  std::string path;
  OpenFile out;
  OpenFile held;  // holds the file from its making to the copy's end
};

// A temporary under a name that no one else has. Another copy's clean-up may take it for
// a left-over in the moment before it is held; that copy removes it, and the next name is
// tried. Where files cannot be held at all, the temporary goes unheld.
bool CreateTemporary(const std::string& directory, Temporary& temporary) {
  for (int n = 0; n < 1000; ++n) {
    const std::string number = std::to_string(n);
    temporary.path = directory + TemporaryName(std::string(kTemporaryDigits - number.size(), '0') + number);
    const int error = dos::CreateNew(temporary.path, kTemporaryMark, temporary.out.Handle());
    if (error == dos::kFileExists) continue;
    if (error != dos::kOk) return false;
    int held = dos::Open(temporary.path, dos::OpenMode::Read, temporary.held.Handle());
    if (held == dos::kOk) held = dos::Hold(temporary.held.Handle());
    if (held != dos::kLockViolation && held != dos::kFileNotFound) return true;
    temporary.out.Close();
    temporary.held.Close();
  }
  return false;
}

bool IsDirectoryEntry(const std::string& path) { return (dos::GetAttributes(path) & dos::kDirectory) != 0; }

int DriveNumber(const std::string& path) {
  return path.empty() ? 0 : std::toupper(static_cast<unsigned char>(path[0])) - 64;
}

// The free space of the target drive, measured once and then less what each copy may take,
// so that it is asked again only when it runs short.
class Room {
 public:
  bool Holds(int drive, std::int32_t size) {
    const std::int64_t taking = std::int64_t{size} + kAllocationSlack;
    if (drive != drive_ || left_ < taking) {
      drive_ = drive;
      left_ = dos::DiskFree(drive);
    }
    if (left_ < size) return false;
    left_ -= taking;
    return true;
  }

 private:
  // More than any file's rounding to whole clusters and its entry's share of the drive.
  static constexpr std::int64_t kAllocationSlack = 64 * 1024;
  int drive_ = -1;
  std::int64_t left_ = 0;
};

// When the drive cannot hold the old target beside the new content, the content goes over
// the old target, whose loss the user has agreed to.
Written OverwriteInPlace(bool& cancelAll, SourceFile& in, const std::string& target) {
  std::int32_t position = 0;
  if (ShowDosError(dos::Seek(in.file.Handle(), 0, dos::SeekFrom::Start, position))) return Written::kFailed;
  const std::uint8_t attributes = dos::GetAttributes(target);
  static_cast<void>(dos::SetAttributes(target, dos::kArchive));  // a read-only target may be overwritten; Create tells
  OpenFile out;
  if (dos::Create(target, 0, out.Handle()) != dos::kOk) {
    static_cast<void>(dos::SetAttributes(target, attributes));  // the failed create is what is told
    TellNotCreated(cancelAll);
    return Written::kFailed;
  }
  return WriteWhole(cancelAll, in, out, target);
}

// The question before an existing target is overwritten; false when it stays.
bool OverwriteAgreed(bool& cancelAll, const std::string& source, const std::string& target) {
  // One file under two names (a link, or a link to a directory): creating the target
  // would empty the source.
  if (dos::SameHostFile(source, target)) {
    TellSamePaths(Program().mainWindow);
    return false;
  }
  int answer = AskOverwrite(target);
  if (answer == user::answer::kCancel) cancelAll = true;
  if (answer != user::answer::kYes) return false;
  // The cancel button may have been pressed while the question was up: the old target
  // stays as it is.
  if (ProgressAborted()) cancelAll = true;
  return !ProgressAborted();
}

// A new target is written as a file without a name, which takes the target's name only
// when whole: a failure or a crash leaves nothing behind.
enum class Unnamed { kCopied, kFailed, kUnavailable };

Unnamed CopyUnnamed(bool& cancelAll, SourceFile& in, const std::string& directory, const std::string& source,
                    const std::string& target) {
  OpenFile out;
  const int error = dos::CreateUnnamed(directory, out.Handle());
  if (error == dos::kInvalidFunction) return Unnamed::kUnavailable;
  if (error != dos::kOk) {
    TellNotCreated(cancelAll);
    return Unnamed::kFailed;
  }
  if (!StepOn(cancelAll, 1)) return Unnamed::kFailed;
  SetProgressSource(source);
  SetProgressTarget(target);
  Written written = CopyContents(cancelAll, in, out);
  if (written != Written::kWhole) {
    out.Close();  // the file goes with its handle
    if (written == Written::kDiskFull) TellNoRoom(cancelAll, target);
    return Unnamed::kFailed;
  }
  static_cast<void>(dos::SetFileTime(out.Handle(), in.date, in.time));  // the content counts, not the stamp
  if (ShowDosError(dos::NameFile(out.Handle(), target, in.attributes))) return Unnamed::kFailed;
  if (ShowDosError(out.Close())) {
    Discard(target);  // a part-written file must not pass for a copy
    return Unnamed::kFailed;
  }
  return Unnamed::kCopied;
}

// The new content under a passing name beside the target, which it replaces when whole.
bool CopyBeside(bool& cancelAll, SourceFile& in, const std::string& directory, const std::string& source,
                const std::string& target, bool replacing) {
  Temporary temporary;
  if (!CreateTemporary(directory, temporary)) {
    TellNotCreated(cancelAll);
    return false;
  }
  if (!StepOn(cancelAll, 1)) {
    temporary.out.Close();
    static_cast<void>(dos::Erase(temporary.path));  // a leftover goes with the stale temporaries
    return false;
  }
  SetProgressSource(source);
  SetProgressTarget(target);
  Written written = WriteWhole(cancelAll, in, temporary.out, temporary.path);
  if (written == Written::kDiskFull && replacing) {
    written = OverwriteInPlace(cancelAll, in, target);
  } else if (written == Written::kWhole && ShowDosError(dos::ReplaceFile(temporary.path, target))) {
    Discard(temporary.path);
    written = Written::kFailed;
  }
  if (written == Written::kDiskFull) TellNoRoom(cancelAll, target);
  return written == Written::kWhole;
}

// The copy of a file whose attributes the caller has just read. A target in a directory
// that this copy has just made cannot exist yet. Neither a failure nor a crash leaves a
// part of the new content in the target's place.
bool CopyFile(bool& cancelAll, const std::string& source, std::uint8_t sourceAttributes, const std::string& target,
              bool targetMayExist, Room& room) {
  if (!StepOn(cancelAll, 0)) return false;
  const bool replacing = targetMayExist && ExistingFileSize(target) >= 0;
  if (replacing && !OverwriteAgreed(cancelAll, source, target)) return false;

  SourceFile in;
  in.attributes = sourceAttributes;
  if (dos::Open(source, dos::OpenMode::Read, in.file.Handle()) != dos::kOk) {
    TellNotOpened(cancelAll, source);
    return false;
  }
  static_cast<void>(dos::FileSizeAndTime(in.file.Handle(), in.size, in.date, in.time));  // cannot fail on a handle just opened
  if (!room.Holds(DriveNumber(target), in.size)) {
    TellNoRoom(cancelAll, target);
    return false;
  }
  if (targetMayExist && IsDirectoryEntry(target)) {
    TellNotCreated(cancelAll);
    return false;
  }
  const std::string directory = target.substr(0, target.rfind('\\') + 1);
  if (targetMayExist) RemoveStaleTemporaries(directory);  // a directory made just now has none
  if (!replacing) {
    const Unnamed unnamed = CopyUnnamed(cancelAll, in, directory, source, target);
    if (unnamed != Unnamed::kUnavailable) return unnamed == Unnamed::kCopied;
  }
  return CopyBeside(cancelAll, in, directory, source, target, replacing);
}

}  // namespace

void TellSamePaths(user::WindowHandle owner) {
  tandor::framework::BeepedBox(
      owner, "Der Quell- und der Zielpfad sind identisch! Kopieren ist somit unmöglich und zwecklos."_ansi,
      "total falscher Fehler", mb::kIconStop);
}

std::string ParkingPlace(const std::string& path) {
  const std::string directory = path.substr(0, path.rfind('\\') + 1);
  std::string place;
  dos::FindData found;
  for (int n = 0; n < 100; ++n) {
    place = directory + "~PARK" + std::to_string(n) + ".$$$";
    if (dos::FindFirst(place, kEveryEntry, found) != dos::kOk) break;
  }
  return place;
}

std::int32_t ExistingFileSize(const std::string& path) {
  dos::FindData found;
  if (dos::FindFirst(path, kEveryEntry, found) != dos::kOk) return -1;
  if (found.attr & (dos::kDirectory | dos::kVolumeLabel)) return -1;
  return found.size;
}

bool CopyOneFile(const std::string& source, const std::string& target, bool& cancelAll) {
  Room room;
  return CopyFile(cancelAll, source, dos::GetAttributes(source), target, true, room);
}

bool CopyDirectoryFiles(std::string source, std::string target, bool& cancelAll) {
  // It may exist; a real failure shows at the first file.
  const bool madeNow = dos::MakeDirectory(target) == dos::kOk;
  if (source.size() > 3) source += '\\';
  if (target.size() > 3) target += '\\';
  Room room;
  dos::FindData found;
  int error = dos::FindFirst(source + "*.*", kFilesOnly, found);
  for (; error == dos::kOk; error = dos::FindNext(found)) {
    if (!CopyFile(cancelAll, source + found.name, found.attr, target + found.name, /*targetMayExist=*/!madeNow, room)) {
      return false;
    }
  }
  return error == dos::kNoMoreFiles || error == dos::kFileNotFound || !ShowDosError(error);
}

}  // namespace wtndr
