// File handles over host file descriptors.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/dos/internal.h"
#include "platform/text/text.h"

namespace tandor::dos {
using namespace detail;

namespace {

constexpr Handle kFirstHandle = 5;  // 0 to 4 are DOS's own devices
constexpr std::size_t kMaxHandles = 250;
// The program's blocks of 65,535 bytes are collected into host writes of this size, at
// multiples of it: aligned to the host's pages, and small enough to stay in the cache.
// Writes of 1 MiB measured a few percent faster on a quiet machine, but now and then four
// times slower: the kernel then looks for large runs of free memory to hold them.
constexpr std::int64_t kChunk = 1 << 16;
// Below this much free host space every write goes straight to the host, which then
// decides at the write call how many bytes fit.
constexpr std::int64_t kSpareRoom = std::int64_t{64} << 20;
// How many bytes may be collected before the host's free space is measured again.
constexpr std::int64_t kMeasuredRoomUse = std::int64_t{16} << 20;

struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};

struct OpenFile {
  int fd = -1;  // -1: the label or a dangling link (an empty file)
  bool label = false;
  bool canRead = false;
  bool canWrite = false;
  bool written = false;
  bool capacity = false;  // the drive's size is its configured capacity, not the host's
  bool contained = true;  // opened beneath the drive's root: a change through it stays there
  // Made by this handle: its writes may be collected. A file opened again (to be overwritten
  // in place, as the shredder does) gets every write at once, visible to the host as it is.
  bool making = false;
  // Made without a name (CreateUnnamed): no one else can reach it until NameFile names it.
  bool unnamed = false;
  bool bornUnnamed = false;
  bool regular = false;  // a host file, whose short read means its end
  int drive = 0;
  std::optional<timespec> pendingTime;  // a time set through the handle, kept at close
  bool writtenSinceTime = false;
  std::optional<FileId> id;  // known once it is needed
  // Bytes the program wrote that the host has yet to get, at the descriptor's offset; any
  // other use of the file, through any handle or service, hands them to the host first.
  std::vector<char> pending;
  std::int64_t pendingAt = 0;  // the descriptor's offset, where `pending` goes
  bool atStart = true;         // nothing read, written or sought yet: the offset is 0
  int lostWrite = kOk;  // why the host refused pending bytes: told at commit or close
};

// Per drive, the bytes that may be collected before the host's free space is measured again.
std::array<std::int64_t, 26>& Collectable() {
  static std::array<std::int64_t, 26> collectable{};
  return collectable;
}

std::vector<std::unique_ptr<OpenFile>>& Files() {
  static std::vector<std::unique_ptr<OpenFile>> files;
  // The program may end with files open: what it wrote still reaches the host.
  [[maybe_unused]] static const bool atExit = std::atexit(WriteAllPending) == 0;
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

const FileId& IdOf(OpenFile& file) {
  if (!file.id) {
    struct stat st {};
    ::fstat(file.fd, &st);
    file.id = FileId{st.st_dev, st.st_ino};
  }
  return *file.id;
}

bool SameHostFile(OpenFile& a, OpenFile& b) { return a.fd >= 0 && b.fd >= 0 && IdOf(a) == IdOf(b); }

int WriteToHost(OpenFile& file, const char* data, std::size_t count, std::size_t& done);

void WritePending(OpenFile& file) {
  if (file.pending.empty()) return;
  std::size_t done = 0;
  int error = WriteToHost(file, file.pending.data(), file.pending.size(), done);
  if (error == kOk && done < file.pending.size()) error = kWriteFault;  // the host's disk is full
  if (file.lostWrite == kOk) file.lostWrite = error;
  file.pending.clear();
}

// Before `file` is used otherwise than for collecting a write, its pending bytes go to the
// host: those of this handle or of another one (collecting takes them from all others first,
// so only one handle of a file has any).
void WritePendingOfOthers(OpenFile& file) {
  for (auto& other : Files())
    if (other && other.get() != &file && !other->pending.empty() && !other->unnamed && !file.unnamed &&
        SameHostFile(*other, file))
      WritePending(*other);
}

void WritePendingOf(OpenFile& file) {
  WritePending(file);
  WritePendingOfOthers(file);
}

std::int64_t HostFreeBytes(int fd) {
  struct statvfs vfs {};
  if (::fstatvfs(fd, &vfs) != 0) return 0;
  return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
}

// Only where the host has room to spare for all that may be pending, so that the host
// would have stored the whole write as well.
bool HasRoomToCollect(OpenFile& file, std::int64_t count) {
  std::int64_t& collectable = Collectable()[static_cast<std::size_t>(file.drive)];
  if (collectable < count)
    collectable = std::clamp<std::int64_t>(HostFreeBytes(file.fd) - kSpareRoom, 0, kMeasuredRoomUse);
  if (collectable < count) return false;
  collectable -= count;
  return true;
}

bool MayCollect(OpenFile& file, std::size_t count) {
  if (!file.making || file.capacity || file.lostWrite != kOk || count == 0 || static_cast<std::int64_t>(count) > kChunk)
    return false;
  return HasRoomToCollect(file, static_cast<std::int64_t>(count));
}

std::int64_t ChunkEnd(std::int64_t offset) { return (offset / kChunk + 1) * kChunk; }

void StartPending(OpenFile& file) {
  file.pendingAt = file.atStart ? 0 : ::lseek(file.fd, 0, SEEK_CUR);
  file.pending.reserve(static_cast<std::size_t>(kChunk));
}

// Appends what fits into the chunk being collected and hands a full chunk to the host.
std::size_t CollectIntoChunk(OpenFile& file, const char* data, std::size_t count) {
  if (file.pending.empty()) StartPending(file);
  auto end = file.pendingAt + static_cast<std::int64_t>(file.pending.size());
  auto take = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(count), ChunkEnd(end) - end));
  file.pending.insert(file.pending.end(), data, data + take);
  if (end + static_cast<std::int64_t>(take) == ChunkEnd(end)) WritePending(file);
  return take;
}

int Collect(OpenFile& file, const char* data, std::size_t count, std::size_t& done) {
  WritePendingOfOthers(file);
  while (done < count) done += CollectIntoChunk(file, data + done, count - done);
  file.written = true;
  return kOk;
}

int TakeLostWrite(OpenFile& file) { return std::exchange(file.lostWrite, kOk); }

mode_t CreationMode(std::string_view name) { return HasProgramExtension(name) ? 0777 : 0666; }

int CheckCreatable(const Location& where, EntryInfo& old) {
  if (!where.exists) return kOk;
  if (!ReadEntryInfo(where, old, Stored::Skip)) return kOk;
  if (old.dangling || (old.attr & kReadOnly)) return kAccessDenied;
  return CheckOpenable(old);
}

// A write through one handle also comes after a time another handle of the file has set.
void NoteWrittenSinceTime(OpenFile& file) {
  file.written = file.writtenSinceTime = true;
  for (auto& other : Files())
    if (other && other.get() != &file && other->pendingTime && !other->writtenSinceTime && SameHostFile(*other, file))
      other->writtenSinceTime = true;
}

// On a drive of the host's own size the host itself stores what fits.
int WriteToHost(OpenFile& file, const char* data, std::size_t count, std::size_t& done) {
  file.atStart = false;
  while (done < count) {
    auto n = ::write(file.fd, data + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != ENOSPC) return ErrorFromErrno(errno);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > 0) NoteWrittenSinceTime(file);
  return kOk;
}

int WriteBytes(OpenFile& file, const char* data, std::size_t count, std::size_t& done) {
  done = 0;
  if (!file.canWrite || file.fd < 0) return kAccessDenied;
  if (MayCollect(file, count)) return Collect(file, data, count, done);
  WritePendingOf(file);
  if (count > 0 && !file.capacity) return WriteToHost(file, data, count, done);
  auto position = ::lseek(file.fd, 0, SEEK_CUR);
  auto size = SizeOf(file.fd);
  if (count == 0) {  // as in DOS: a write of nothing sets the file's end here
    if (::ftruncate(file.fd, position) != 0) return ErrorFromErrno(errno);
    NoteGrowth(file.drive, position - size);
    NoteWrittenSinceTime(file);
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
  file->regular = info.regular;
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
  if (attr & kReadOnly) static_cast<void>(MakeReadOnly(fd));  // the file is made either way, as in DOS
  auto file = std::make_unique<OpenFile>();
  file->fd = fd;
  file->canRead = file->canWrite = true;
  file->making = file->regular = true;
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

namespace {

// Newer kernels link a file made without a name through its own descriptor; older ones
// (and those that want a privilege for it) only through its path under /proc.
int LinkUnnamed(int fd, int folder, const std::string& name) {
  static bool throughDescriptor = true;
  if (throughDescriptor) {
    if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno != ENOENT && errno != EPERM && errno != EINVAL) return -1;
    throughDescriptor = false;
  }
  return ::linkat(AT_FDCWD, ProcPath(fd).c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW);
}

}  // namespace

int CreateUnnamed(std::string_view directory, Handle& handle) {
  Location where;
  if (int error = Locate(directory, Last::OpenedNext, where)) return error;
  if (int error = WritableDrive(where)) return error;
  // A drive of a configured capacity counts what its named files take; where the kernel
  // cannot link a file through its descriptor, the name is given through its path under /proc.
  static const bool canName = ::access("/proc/self/fd", F_OK) == 0;
  if (where.driveConfig->capacity || !canName) return kInvalidFunction;
  constexpr int kUnnamed = O_TMPFILE | O_RDWR | O_CLOEXEC;
  int fd = OpenBeneath(where, where.belowRoot, kUnnamed, 0666);
  if (fd < 0 && errno == ENOENT) {  // the host may hold the name otherwise, or not at all
    if (int error = Locate(directory, Last::MustBeName, where)) return error;
    if (!where.exists) return kPathNotFound;
    fd = OpenBeneath(where, where.belowRoot, kUnnamed, 0666);
  }
  if (fd < 0) return errno == EOPNOTSUPP || errno == EISDIR ? kInvalidFunction : BeneathError(errno, kPathNotFound);
  auto file = std::make_unique<OpenFile>();
  file->fd = fd;
  file->canRead = file->canWrite = true;
  file->making = file->regular = file->unnamed = file->bornUnnamed = true;
  file->drive = where.drive;
  return Store(std::move(file), handle);
}

int NameFile(Handle handle, std::string_view path, std::uint8_t attr) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (!file->unnamed) return kAccessDenied;
  Location where;
  if (int error = Locate(path, Last::ExpectedNew, where)) return error;  // hands the host every pending byte
  if (int error = TakeLostWrite(*file)) return error;
  if (where.isRoot() || where.exists) return kFileExists;
  if (where.drive != file->drive) return kNotSameDevice;
  Descriptor folder = std::move(where.parent);
  if (!folder)
    if (int error = OpenParentBeneath(where, folder)) return error;
  if (int error = SetNewFileAttributes(file->fd, where.hostName(), attr)) return error;
  if (HasProgramExtension(where.givenLast)) MakeExecutable(file->fd);
  // The file takes its name whole: linking never replaces what another program put there.
  if (LinkUnnamed(file->fd, folder.get(), where.hostName()) != 0)
    return errno == EEXIST ? kFileExists : ErrorFromErrno(errno, kPathNotFound);
  file->unnamed = false;
  file->written = false;  // the attributes given stand for what was written so far
  NoteAdded(where.parentHost, where.listingSerial, where.dosName(), where.hostName(), folder.get());
  return kOk;
}

int Read(Handle handle, void* buffer, std::uint16_t count, std::uint16_t& done) {
  done = 0;
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (!file->canRead) return kAccessDenied;
  if (file->fd < 0) return kOk;
  WritePendingOf(*file);
  file->atStart = false;
  auto* out = static_cast<char*>(buffer);
  while (done < count) {
    auto n = ::read(file->fd, out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrorFromErrno(errno);
    if (n == 0) break;
    done = static_cast<std::uint16_t>(done + n);
    if (file->regular && done < count) break;  // the end: asking again would only say so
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
  WritePendingOf(*file);
  int whence = from == SeekFrom::Start ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
  file->atStart = false;
  auto result = ::lseek(file->fd, offset, whence);
  if (result < 0) return kInvalidFunction;
  position = Clamp32(result);
  return kOk;
}

int FileSize(Handle handle, std::int32_t& size) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (file->fd >= 0) WritePendingOf(*file);
  size = file->fd < 0 ? 0 : Clamp32(SizeOf(file->fd));
  return kOk;
}

int GetFileTime(Handle handle, std::uint16_t& date, std::uint16_t& time) {
  std::int32_t size = 0;
  return FileSizeAndTime(handle, size, date, time);
}

int FileSizeAndTime(Handle handle, std::int32_t& size, std::uint16_t& date, std::uint16_t& time) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  size = 0;
  if (file->fd < 0) return kAccessDenied;
  WritePendingOf(*file);
  struct stat st {};
  if (::fstat(file->fd, &st) != 0) return ErrorFromErrno(errno);
  size = Clamp32(st.st_size);
  PackHostTime(st.st_mtime, date, time);
  return kOk;
}

int SetFileTime(Handle handle, std::uint16_t date, std::uint16_t time) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  if (file->fd < 0 || !file->contained) return kAccessDenied;
  WritePendingOf(*file);
  timespec times[2] = {{0, UTIME_OMIT}, {HostTimeOf(date, time), 0}};
  if (::futimens(file->fd, times) != 0) return ErrorFromErrno(errno);
  file->pendingTime = times[1];
  file->writtenSinceTime = false;
  return kOk;
}

int Close(Handle handle) {
  OpenFile* file = FileOf(handle);
  if (!file) return kInvalidHandle;
  int result = kOk;
  if (file->fd >= 0) {
    WritePendingOf(*file);
    result = TakeLostWrite(*file);
    // DOS stamps the time set through a handle at close, after any later writes; a file made
    // by this handle without a name has had no writes but this program's.
    if (file->pendingTime && (file->writtenSinceTime || !file->bornUnnamed)) {
      timespec times[2] = {{0, UTIME_OMIT}, *file->pendingTime};
      ::futimens(file->fd, times);
    }
    if (file->written) MarkArchived(file->fd);
    if (::close(file->fd) != 0 && result == kOk) result = ErrorFromErrno(errno);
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
  WritePendingOf(*file);
  if (int error = TakeLostWrite(*file)) return error;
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

bool MakeReadOnly(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && ::fchmod(fd, st.st_mode & 07555) == 0;
}

void WriteAllPending() {
  for (auto& file : Files())
    if (file) WritePending(*file);
}

void CloseAllFiles() {
  WriteAllPending();
  Collectable().fill(0);
  for (auto& file : Files())
    if (file && file->fd >= 0) ::close(file->fd);
  Files().clear();
}

}  // namespace detail
}  // namespace tandor::dos
