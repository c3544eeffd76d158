// File handles over host file descriptors.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#include "platform/dos/internal.h"
#include "platform/text/text.h"

namespace tandor::dos {
using namespace detail;

namespace {

constexpr Handle kFirstHandle = 5;  // 0 to 4 are DOS's own devices
constexpr std::size_t kMaxHandles = 250;

struct OpenFile {
  int fd = -1;  // -1: the label or a dangling link (an empty file)
  bool label = false;
  bool canRead = false;
  bool canWrite = false;
  bool written = false;
  bool capacity = false;  // the drive's size is its configured capacity, not the host's
  bool contained = true;  // opened beneath the drive's root: a change through it stays there
  int drive = 0;
  std::optional<timespec> pendingTime;  // a time set through the handle, kept at close
};

std::vector<std::unique_ptr<OpenFile>>& Files() {
  static std::vector<std::unique_ptr<OpenFile>> files;
  return files;
}

OpenFile* FileOf(Handle handle) {
  auto& files = Files();
  auto index = static_cast<std::size_t>(handle - kFirstHandle);
  if (handle < kFirstHandle || index >= files.size()) return nullptr;
  return files[index].get();
}

int Store(std::unique_ptr<OpenFile> file, Handle& handle) {
  auto& files = Files();
  auto slot = std::find(files.begin(), files.end(), nullptr);
  if (slot == files.end()) {
    if (files.size() >= kMaxHandles) {
      if (file->fd >= 0) ::close(file->fd);
      return kTooManyOpenFiles;
    }
    slot = files.insert(files.end(), nullptr);
  }
  *slot = std::move(file);
  handle = kFirstHandle + static_cast<Handle>(slot - files.begin());
  return kOk;
}

int OpenFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read:
      return O_RDONLY;
    case OpenMode::Write:
      return O_WRONLY;
    default:
      return O_RDWR;
  }
}

// A fifo or device would block the program or do worse: only files and links to them.
int CheckOpenable(const EntryInfo& info) {
  return info.regular || info.dangling ? kOk : kAccessDenied;
}

std::int64_t SizeOf(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? st.st_size : 0;
}

mode_t CreationMode(std::string_view name) { return HasProgramExtension(name) ? 0777 : 0666; }

int CheckCreatable(const Location& where, EntryInfo& old) {
  if (!where.exists) return kOk;
  if (!ReadEntryInfo(where, old, Stored::Skip)) return kOk;
  if (old.dangling || (old.attr & kReadOnly)) return kAccessDenied;
  return CheckOpenable(old);
}

// On a drive of the host's own size the host itself stores what fits.
int WriteToHost(OpenFile& file, const char* data, std::size_t count, std::size_t& done) {
  while (done < count) {
    auto n = ::write(file.fd, data + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != ENOSPC) return ErrorFromErrno(errno);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  file.written = file.written || done > 0;
  return kOk;
}

int WriteBytes(OpenFile& file, const char* data, std::size_t count, std::size_t& done) {
  done = 0;
  if (!file.canWrite || file.fd < 0) return kAccessDenied;
  if (count > 0 && !file.capacity) return WriteToHost(file, data, count, done);
  auto position = ::lseek(file.fd, 0, SEEK_CUR);
  auto size = SizeOf(file.fd);
  if (count == 0) {  // as in DOS: a write of nothing sets the file's end here
    if (::ftruncate(file.fd, position) != 0) return ErrorFromErrno(errno);
    NoteGrowth(file.drive, position - size);
    file.written = true;
    return kOk;
  }
  // What does not fit is not written: the caller sees fewer bytes, as on a full disk.
  auto room = std::max<std::int64_t>(0, size + FreeBytes(file.drive) - position);
  count = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(count), room));
  int error = WriteToHost(file, data, count, done);
  NoteGrowth(file.drive,
             std::max<std::int64_t>(0, position + static_cast<std::int64_t>(done) - size));
  return error;
}

}  // namespace

int Open(std::string_view path, OpenMode mode, Handle& handle) {
  if (mode != OpenMode::Read && mode != OpenMode::Write && mode != OpenMode::ReadWrite)
    return kInvalidAccess;
  Location where;
  if (int error = Locate(path, Last::MustBeName, where)) return error;
  if (!where.exists) return kFileNotFound;
  EntryInfo info;
  if (!ReadEntryInfo(where, info, Stored::Skip)) return kFileNotFound;
  if (int error = CheckOpenable(info)) return error;
  bool writing = mode != OpenMode::Read;
  if (writing) {
    if (int error = WritableDrive(where)) return error;
    if ((info.attr & kReadOnly) || info.dangling) return kAccessDenied;
  }
  auto file = std::make_unique<OpenFile>();
  file->canRead = mode != OpenMode::Write;
  file->canWrite = writing;
  file->drive = where.drive;
  file->capacity = where.driveConfig->capacity.has_value();
  if (!info.dangling) {
    file->fd = OpenBeneath(where, where.belowRoot, OpenFlags(mode) | O_CLOEXEC);
    if (file->fd < 0 && errno == EXDEV && !writing) {
      // Reading through a link the user placed is allowed; changes through it are not.
      file->fd = ::open(where.host.c_str(), O_RDONLY | O_CLOEXEC);
      file->contained = false;
    }
    if (file->fd < 0) return BeneathError(errno);
  }
  return Store(std::move(file), handle);
}

namespace {

int CreateFile(std::string_view path, std::uint8_t attr, bool onlyNew, Handle& handle) {
  // A label belongs to the drive, whichever directory the name was given in.
  if (attr & kVolumeLabel) {
    Location where;
    if (int error = Locate(path, Last::MayBeNew, where)) return error;
    if (where.isRoot()) return kAccessDenied;
    if (int error = CreateLabel(where.drive, text::OemToAnsi(where.givenLast))) return error;
    auto file = std::make_unique<OpenFile>();
    file->label = true;
    return Store(std::move(file), handle);
  }
  if (attr & kDirectory) return kAccessDenied;
  Location where;
  if (int error = Locate(path, Last::MayBeNew, where)) return error;
  if (where.isRoot()) return kAccessDenied;
  if (int error = WritableDrive(where)) return error;
  EntryInfo old;
  if (onlyNew && where.exists) return kFileExists;
  if (int error = CheckCreatable(where, old)) return error;

  const int how = onlyNew ? O_CREAT | O_EXCL : O_CREAT | O_TRUNC;
  int fd = OpenBeneath(where, where.belowRoot, O_RDWR | how | O_CLOEXEC, CreationMode(where.givenLast));
  if (fd < 0 && onlyNew && errno == EEXIST) return kFileExists;
  if (fd < 0) return BeneathError(errno, kPathNotFound);
  NoteGrowth(where.drive, -old.size);
  if (HasProgramExtension(where.givenLast)) MakeExecutable(fd);
  if (!where.exists)
    NoteAdded(where.parentHost, where.listingSerial, where.dosName(), where.hostName());
  WriteStoredAttributes(ProcPath(fd), attr | kArchive, false);
  if (attr & kReadOnly) {
    struct stat st {};
    if (::fstat(fd, &st) == 0) ::fchmod(fd, st.st_mode & 07555);
  }
  auto file = std::make_unique<OpenFile>();
  file->fd = fd;
  file->canRead = file->canWrite = true;
  file->drive = where.drive;
  file->capacity = where.driveConfig->capacity.has_value();
  return Store(std::move(file), handle);
}

}  // namespace

int Create(std::string_view path, std::uint8_t attr, Handle& handle) {
  return CreateFile(path, attr, false, handle);
}

int CreateNew(std::string_view path, std::uint8_t attr, Handle& handle) {
  if (attr & kVolumeLabel) return kAccessDenied;
  return CreateFile(path, attr, true, handle);
}

int Read(Handle handle, void* buffer, std::uint16_t count, std::uint16_t& done) {
  done = 0;
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (!file->canRead) return kAccessDenied;
  if (file->fd < 0) return kOk;
  auto* out = static_cast<char*>(buffer);
  while (done < count) {
    auto n = ::read(file->fd, out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrorFromErrno(errno);
    if (n == 0) break;
    done = static_cast<std::uint16_t>(done + n);
  }
  return kOk;
}

int Write(Handle handle, const void* buffer, std::uint16_t count, std::uint16_t& done) {
  if (handle == kStandardOutput || handle == kStandardError)
    return detail::WriteToConsole(handle, std::string_view(static_cast<const char*>(buffer), count), done);
  done = 0;
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  std::size_t written = 0;
  int error = WriteBytes(*file, static_cast<const char*>(buffer), count, written);
  done = static_cast<std::uint16_t>(written);
  return error;
}

int WriteRecords(Handle handle, const void* records, std::uint16_t recordSize, std::uint16_t count,
                 std::uint16_t& done) {
  done = 0;
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (recordSize == 0 || count == 0) return kOk;
  std::size_t written = 0;
  int error = WriteBytes(*file, static_cast<const char*>(records),
                         static_cast<std::size_t>(recordSize) * count, written);
  done = static_cast<std::uint16_t>(written / recordSize);
  return error;
}

int Seek(Handle handle, std::int32_t offset, SeekFrom from, std::int32_t& position) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (file->fd < 0) {
    position = 0;
    return file->label ? kAccessDenied : kOk;
  }
  int whence = from == SeekFrom::Start ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
  auto result = ::lseek(file->fd, offset, whence);
  if (result < 0) return kInvalidFunction;
  position = Clamp32(result);
  return kOk;
}

int FileSize(Handle handle, std::int32_t& size) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  size = file->fd < 0 ? 0 : Clamp32(SizeOf(file->fd));
  return kOk;
}

int GetFileTime(Handle handle, std::uint16_t& date, std::uint16_t& time) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (file->fd < 0) return kAccessDenied;
  struct stat st {};
  if (::fstat(file->fd, &st) != 0) return ErrorFromErrno(errno);
  PackHostTime(st.st_mtime, date, time);
  return kOk;
}

int SetFileTime(Handle handle, std::uint16_t date, std::uint16_t time) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (file->fd < 0 || !file->contained) return kAccessDenied;
  timespec times[2] = {{0, UTIME_OMIT}, {HostTimeOf(date, time), 0}};
  if (::futimens(file->fd, times) != 0) return ErrorFromErrno(errno);
  file->pendingTime = times[1];
  return kOk;
}

int Close(Handle handle) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  int result = kOk;
  if (file->fd >= 0) {
    // DOS stamps the time set through a handle at close, after any later writes.
    if (file->pendingTime) {
      timespec times[2] = {{0, UTIME_OMIT}, *file->pendingTime};
      ::futimens(file->fd, times);
    }
    if (file->written) MarkArchived(file->fd);
    if (::close(file->fd) != 0) result = ErrorFromErrno(errno);
  }
  Files()[static_cast<std::size_t>(handle - kFirstHandle)].reset();
  return result;
}

void CloseAfterReading(Handle handle) { static_cast<void>(Close(handle)); }

int Commit(Handle handle) {
  if (handle == kStandardOutput || handle == kStandardError) return kOk;
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (file->fd < 0 || !file->canWrite) return kOk;
  return ::fsync(file->fd) == 0 ? kOk : ErrorFromErrno(errno);
}

int Hold(Handle handle) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (file->fd < 0) return kAccessDenied;
  while (::flock(file->fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return kLockViolation;
    if (errno != EINTR) return ErrorFromErrno(errno);
  }
  // The file may have gone between its opening and the lock: then no one needs it.
  struct stat st {};
  if (::fstat(file->fd, &st) != 0) return ErrorFromErrno(errno);
  return st.st_nlink > 0 ? kOk : kFileNotFound;
}

namespace detail {

// Write permission for a new program file as for reading: the umask decides the rest.
void MakeExecutable(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  mode_t exec = (st.st_mode & S_IRUSR ? S_IXUSR : 0) | (st.st_mode & S_IRGRP ? S_IXGRP : 0) |
                (st.st_mode & S_IROTH ? S_IXOTH : 0);
  ::fchmod(fd, (st.st_mode | exec) & 07777);
}

void CloseAllFiles() {
  for (auto& file : Files())
    if (file && file->fd >= 0) ::close(file->fd);
  Files().clear();
}

}  // namespace detail
}  // namespace tandor::dos
