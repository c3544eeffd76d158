#include "fileops/file_copy.h"

#include <cctype>
#include <memory>
#include <string_view>

#include "fileops/dos_error.h"
#include "fileops/progress.h"
#include "frame/program_state.h"
#include "platform/dos/dos.h"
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
  user::MessageBeep(beep);
  return user::StyledMessageBox(mainWindow, text, caption, style);
}

int AskOverwrite(const std::string& target) {
  if (!confirmCommands) return user::answer::kYes;
  return Ask(target + "\r" + std::string("existiert bereits. Soll die Datei überschrieben werden?"_ansi),
             "Datei existiert bereits", mb::kYesNoCancel | mb::kIconQuestion | mb::kSecondDefault, 0x20);
}

void TellNotOpened(const std::string& source) {
  if (Ask("Datei nicht gefunden:\r\r" + source, "falscher Fehler", mb::kOkCancel | mb::kIconStop, 0x10) ==
      user::answer::kCancel)
    cancelAll = true;
}

void TellNoRoom(const std::string& target) {
  if (Ask(target + "\r" + "Im Zielverzeichnis ist kein Platz mehr.", "Kopier-Fehler",
          mb::kOkCancel | mb::kIconExclamation, 0x30) == user::answer::kCancel)
    cancelAll = true;
}

void TellNotCreated() {
  user::MessageBox(mainWindow, "Fehler 2 Kopieren", "fehler", mb::kOk);
  cancelAll = true;
}

// A step of the progress window; false once its cancel button was pressed.
bool StepOn(std::int32_t percent) {
  ProgressStep(percent);
  if (ProgressAbortFlag) cancelAll = true;
  return !ProgressAbortFlag;
}

std::int32_t Percent(std::int64_t done, std::int32_t size) {
  return static_cast<std::int32_t>(done * 100 / size);
}

// Attributes changed so that a file can be opened or overwritten, given back on every
// way out.
class ChangedAttributes {
 public:
  ~ChangedAttributes() {
    for (const auto& [path, attributes] : changed_)
      if (!path.empty()) dos::SetAttributes(path, attributes);
  }
  void MakePlain(const std::string& path, std::uint8_t attributes) {
    dos::SetAttributes(path, dos::kArchive);
    changed_[count_++] = {path, attributes};
  }
  void Forget(const std::string& path) {
    for (auto& entry : changed_)
      if (entry.first == path) entry.first.clear();
  }

 private:
  std::pair<std::string, std::uint8_t> changed_[2];
  int count_ = 0;
};

class OpenFile {
 public:
  explicit OpenFile(dos::Handle handle) : handle_(handle) {}
  ~OpenFile() { Close(); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  dos::Handle Handle() const { return handle_; }
  int Close() {
    int error = handle_ ? dos::Close(handle_) : dos::kOk;
    handle_ = 0;
    return error;
  }

 private:
  dos::Handle handle_;
};

// The bytes of `in` into `out`, two progress steps a block. False when the copy is not
// complete: a read or write error or a full disk (each told), or the cancel button.
bool CopyContents(OpenFile& in, OpenFile& out, std::int32_t size, const std::string& target) {
  auto buffer = std::make_unique<char[]>(kBlockSize);
  std::int64_t done = 0;
  for (;;) {
    std::uint16_t read = 0, written = 0;
    if (ShowDosError(dos::Read(in.Handle(), buffer.get(), kBlockSize, read))) return false;
    if (read == 0) return true;
    if (size != 0 && !StepOn(Percent(done + read / 2, size))) return false;
    if (ShowDosError(dos::Write(out.Handle(), buffer.get(), read, written))) return false;
    done += written;
    if (size != 0) ProgressStep(Percent(done, size));
    if (written != read) {
      TellNoRoom(target);
      return false;
    }
  }
}

// One file can be reached under two names (through a link to a directory), and creating
// the target would then empty the source. With the target moved aside, the source is gone
// exactly then.
bool SameFile(const std::string& source, const std::string& target) {
  const std::string parked = ParkingPlace(target);
  if (dos::Rename(target, parked) != dos::kOk) return false;
  const bool same = ExistingFileSize(source) < 0;
  ShowDosError(dos::Rename(parked, target));
  return same;
}

int DriveNumber(const std::string& path) {
  return path.empty() ? 0 : std::toupper(static_cast<unsigned char>(path[0])) - 64;
}

// The copy of a file whose attributes the caller has just read. A target in a directory
// that this copy has just made cannot exist yet.
bool CopyFile(const std::string& source, std::uint8_t sourceAttributes, const std::string& target,
              bool targetMayExist) {
  if (!StepOn(0)) return false;
  ChangedAttributes changed;
  if (sourceAttributes & dos::kReadOnly) changed.MakePlain(source, sourceAttributes);
  if (targetMayExist && ExistingFileSize(target) >= 0) {
    if (SameFile(source, target)) {
      TellSamePaths(mainWindow);
      return false;
    }
    int answer = AskOverwrite(target);
    if (answer == user::answer::kCancel) cancelAll = true;
    if (answer != user::answer::kYes) return false;
    // The cancel button may have been pressed while the question was up: the old target
    // stays as it is.
    if (ProgressAbortFlag) {
      cancelAll = true;
      return false;
    }
    changed.MakePlain(target, dos::GetAttributes(target));
  }

  dos::Handle handle = 0;
  if (dos::Open(source, dos::OpenMode::Read, handle) != dos::kOk) {
    TellNotOpened(source);
    return false;
  }
  OpenFile in(handle);
  std::uint16_t date = 0, time = 0;
  std::int32_t size = 0;
  dos::GetFileTime(in.Handle(), date, time);
  dos::FileSize(in.Handle(), size);
  if (dos::DiskFree(DriveNumber(target)) < size) {
    TellNoRoom(target);
    return false;
  }
  if (dos::Create(target, 0, handle) != dos::kOk) {
    TellNotCreated();
    return false;
  }
  OpenFile out(handle);
  // From here on a failure leaves no part-written target behind.
  bool complete = StepOn(1);
  if (complete) {
    SetProgressSource(source);
    SetProgressTarget(target);
    complete = CopyContents(in, out, size, target);
  }
  if (complete) {
    dos::SetFileTime(out.Handle(), date, time);
    complete = !ShowDosError(out.Close());
  }
  changed.Forget(target);
  if (!complete) {
    out.Close();
    ShowDosError(dos::Erase(target));  // a part-written file must not pass for a copy
    return false;
  }
  // A new file is archive only already.
  if (sourceAttributes != dos::kArchive) dos::SetAttributes(target, sourceAttributes);
  return true;
}

}  // namespace

void TellSamePaths(user::WindowHandle owner) {
  user::MessageBeep(0x10);
  user::StyledMessageBox(owner,
                         "Der Quell- und der Zielpfad sind identisch! Kopieren ist somit unmöglich und zwecklos."_ansi,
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

bool CopyOneFile(const std::string& source, const std::string& target) {
  return CopyFile(source, dos::GetAttributes(source), target, true);
}

void CopyDirectoryFiles(std::string source, std::string target) {
  // It may exist; a real failure shows at the first file.
  const bool madeNow = dos::MakeDirectory(target) == dos::kOk;
  if (source.size() > 3) source += '\\';
  if (target.size() > 3) target += '\\';
  dos::FindData found;
  int error = dos::FindFirst(source + "*.*", kFilesOnly, found);
  for (; error == dos::kOk; error = dos::FindNext(found)) {
    if (!CopyFile(source + found.name, found.attr, target + found.name, /*targetMayExist=*/!madeNow)) {
      treeIncomplete = true;
      return;
    }
  }
  if (error != dos::kNoMoreFiles && error != dos::kFileNotFound && ShowDosError(error))
    treeIncomplete = true;
}

}  // namespace wtndr
