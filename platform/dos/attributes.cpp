// Attribute bytes: directory from the host, a file's read-only bit from its host write
// permission, the rest from the extended attribute user.DOSATTRIB ("0x22"), the form
// other DOS-minded tools share. Without it a leading dot means hidden and a file counts
// as archive.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <set>

#include "platform/dos/internal.h"

namespace tandor::dos {
using namespace detail;

namespace {

constexpr const char* kXattrName = "user.DOSATTRIB";
constexpr std::uint8_t kStoredFileBits = kHidden | kSystem | kArchive;
constexpr std::uint8_t kStoredDirectoryBits = kReadOnly | kHidden | kSystem | kArchive;

int lastAttributeError = kOk;

// Devices whose file system has no extended attributes: asking again only costs time.
std::set<dev_t>& WithoutXattrs() {
  static std::set<dev_t> devices;
  return devices;
}

bool XattrsUnsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

std::optional<std::uint8_t> ParseStored(const char* value, ssize_t length) {
  if (length < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X')) return std::nullopt;
  unsigned result = 0;
  ssize_t i = 2;
  for (; i < length && i < 10; ++i) {
    char c = value[i];
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
    if (digit < 0) break;
    result = result << 4 | static_cast<unsigned>(digit);
  }
  if (i == 2) return std::nullopt;
  return static_cast<std::uint8_t>(result & 0xFF);
}

// The entry `name` of the open directory `dir` as getxattr(2) reads it, without walking its
// whole path again; -1 with ENOSYS where the kernel lacks the call (before 6.13) or a filter
// refuses it (EPERM), from then on without asking.
ssize_t GetXattrAt(int dir, const char* name, char* value, std::size_t size) {
#if defined(SYS_getxattrat)
  constexpr long kGetXattrAt = SYS_getxattrat;
#elif defined(__x86_64__) || defined(__aarch64__)
  constexpr long kGetXattrAt = 464;  // where the C library's headers are older than the call
#else
  constexpr long kGetXattrAt = -1;
#endif
  struct {
    std::uint64_t value;
    std::uint32_t size;
    std::uint32_t flags;
  } args{reinterpret_cast<std::uintptr_t>(value), static_cast<std::uint32_t>(size), 0};
  static bool available = kGetXattrAt >= 0;
  if (!available) {
    errno = ENOSYS;
    return -1;
  }
  auto length = ::syscall(kGetXattrAt, dir, name, 0, kXattrName, &args, sizeof args);
  if (length < 0 && (errno == ENOSYS || errno == EPERM)) {
    available = false;
    errno = ENOSYS;
  }
  return length;
}

// `error` is getxattr's errno, 0 when it answered. `dir` (or -1) is the open directory
// that holds the entry.
std::optional<std::uint8_t> ReadStoredBits(const std::string& host, int& error, int dir = -1) {
  char value[256];
  const char* name = host.c_str() + (host.rfind('/') + 1);
  ssize_t length = dir >= 0 ? GetXattrAt(dir, name, value, sizeof value) : -1;
  if (dir < 0 || (length < 0 && errno == ENOSYS)) length = ::getxattr(host.c_str(), kXattrName, value, sizeof value);
  error = length < 0 ? errno : 0;
  return length < 0 ? std::nullopt : ParseStored(value, length);
}

std::optional<std::uint8_t> ReadStored(const std::string& host, dev_t device, int dir) {
  if (WithoutXattrs().count(device)) return std::nullopt;
  int error = 0;
  auto bits = ReadStoredBits(host, error, dir);
  if (XattrsUnsupported(error)) WithoutXattrs().insert(device);
  return bits;
}

// getxattr errors that tell the entry has no stored attributes, as opposed to one that could
// not be asked (gone, not searchable).
bool NoneStored(int error) { return error == ENODATA || error == ERANGE || XattrsUnsupported(error); }

bool HostWritable(const struct stat& st) {
  static const uid_t user = ::geteuid();
  static const gid_t group = ::getegid();
  if (user == 0 || st.st_uid == user) return st.st_mode & S_IWUSR;
  if (st.st_gid == group) return st.st_mode & S_IWGRP;
  return st.st_mode & S_IWOTH;
}

std::uint8_t Unstored(std::string_view hostName, bool isDirectory) {
  std::uint8_t attr = !hostName.empty() && hostName.front() == '.' ? kHidden : 0;
  return isDirectory ? attr : attr | kArchive;
}

// `entry` names the file itself (a descriptor's path), `hostName` its name in its folder.
int SetFileAttributes(const std::string& entry, std::string_view hostName, std::uint8_t attr) {
  struct stat st {};
  if (::stat(entry.c_str(), &st) != 0) return ErrorFromErrno(errno);
  // Extended attributes of the user namespace need write permission.
  if (!(st.st_mode & S_IWUSR) && ::chmod(entry.c_str(), st.st_mode | S_IWUSR) != 0)
    return ErrorFromErrno(errno);
  bool stored = WriteStoredAttributes(entry, attr, false);
  mode_t mode =
      attr & kReadOnly ? st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : st.st_mode | S_IWUSR;
  if (::chmod(entry.c_str(), mode & 07777) != 0) return ErrorFromErrno(errno);
  bool needed = (attr & kStoredFileBits) != Unstored(hostName, false);
  return stored || !needed ? kOk : kAccessDenied;
}

int SetDirectoryAttributes(const std::string& entry, std::string_view hostName, std::uint8_t attr) {
  if (WriteStoredAttributes(entry, attr, true)) return kOk;
  bool needed = (attr & kStoredDirectoryBits) != Unstored(hostName, true);
  return needed ? kAccessDenied : kOk;
}

int SetAttributesOf(std::string_view path, std::uint8_t attr) {
  Location where;
  if (int error = Locate(path, Last::MustBeName, where)) return error;
  if (!where.exists) return kFileNotFound;
  if (where.isRoot() || (attr & kVolumeLabel)) return kAccessDenied;
  if (int error = WritableDrive(where)) return error;
  // The entry itself, never what a link names: a link keeps no attributes of its own.
  Descriptor entry(OpenBeneath(where, where.belowRoot, O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!entry) return BeneathError(errno);
  struct stat st {};
  if (::fstat(entry.get(), &st) != 0) return ErrorFromErrno(errno);
  if (S_ISLNK(st.st_mode)) return kAccessDenied;
  const std::string self = ProcPath(entry.get());
  if (S_ISDIR(st.st_mode))
    return SetDirectoryAttributes(self, where.hostName(), attr & ~kDirectory);
  if (attr & kDirectory) return kAccessDenied;
  return SetFileAttributes(self, where.hostName(), attr);
}

// `dir` (or -1) is the open directory holding the entry.
bool ReadEntryInfoIn(int dir, const std::string& host, std::string_view hostName, EntryInfo& info, Stored stored,
                     const struct stat* known) {
  struct stat st {};
  if (known)
    st = *known;
  else if (::lstat(host.c_str(), &st) != 0)
    return false;
  info = EntryInfo();
  info.mtime = st.st_mtime;
  if (S_ISLNK(st.st_mode)) {
    info.isLink = true;
    struct stat target {};
    if (::stat(host.c_str(), &target) != 0) {
      info.dangling = true;
      info.attr = kArchive;
      return true;
    }
    info.mtime = target.st_mtime;
    if (S_ISDIR(target.st_mode)) {
      // Walks enter only entries whose byte is exactly 0x10: a link is never followed.
      info.linkToDirectory = true;
      info.attr = kDirectory | kSystem;
      return true;
    }
    st = target;
  }
  std::optional<std::uint8_t> bits;
  if (stored == Stored::Read) bits = ReadStored(host, st.st_dev, dir);
  if (S_ISDIR(st.st_mode)) {
    info.isDirectory = true;
    info.attr = kDirectory | (bits ? *bits & kStoredDirectoryBits : Unstored(hostName, true));
    return true;
  }
  info.regular = S_ISREG(st.st_mode);
  info.attr = bits ? *bits & kStoredFileBits : Unstored(hostName, false);
  if (!HostWritable(st)) info.attr |= kReadOnly;
  info.size = st.st_size;
  return true;
}

}  // namespace

namespace detail {

bool ReadEntryInfo(const std::string& host, std::string_view hostName, EntryInfo& info, Stored stored,
                   const struct stat* known) {
  return ReadEntryInfoIn(-1, host, hostName, info, stored, known);
}

bool ReadDirectoryAttributes(const std::string& host, std::string_view hostName, std::uint8_t& attr) {
  int error = 0;
  auto bits = ReadStoredBits(host, error);
  if (error && !NoneStored(error)) return false;
  attr = kDirectory | (bits ? *bits & kStoredDirectoryBits : Unstored(hostName, true));
  return true;
}

bool ReadEntryInfo(const Location& where, EntryInfo& info, Stored stored) {
  const struct stat* known = where.entryStat ? &*where.entryStat : nullptr;
  return ReadEntryInfo(where.host, where.hostName(), info, stored, known);
}

bool ReadEntryInfoAt(int dir, const std::string& host, const std::string& hostName, EntryInfo& info, Stored stored) {
  if (dir < 0) return ReadEntryInfo(host, hostName, info, stored);
  struct stat st {};
  if (::fstatat(dir, hostName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  return ReadEntryInfoIn(dir, host, hostName, info, stored, &st);
}

void MarkArchived(int fd) {
  char value[256];
  ssize_t length = ::fgetxattr(fd, kXattrName, value, sizeof value);
  if (length < 0) return;  // without the attribute a file counts as archive
  auto stored = ParseStored(value, length);
  struct stat st {};
  if (!stored || (*stored & kArchive) || ::fstat(fd, &st) != 0) return;
  std::uint8_t attr = (*stored & kStoredFileBits) | (HostWritable(st) ? 0 : kReadOnly);
  WriteStoredAttributes(ProcPath(fd), attr | kArchive, false);
}

int SetNewFileAttributes(int fd, std::string_view hostName, std::uint8_t attr) {
  const bool stored = (attr & kStoredFileBits) == Unstored(hostName, false) ||
                      WriteStoredAttributes(ProcPath(fd), attr, false);
  if ((attr & kReadOnly) && !MakeReadOnly(fd)) return ErrorFromErrno(errno);
  return stored ? kOk : kAccessDenied;
}

bool WriteStoredAttributes(const std::string& host, std::uint8_t attr, bool isDirectory) {
  char value[8];
  unsigned byte = isDirectory ? (attr & kStoredDirectoryBits) | kDirectory
                              : attr & (kStoredFileBits | kReadOnly);
  int length = std::snprintf(value, sizeof value, "0x%x", byte);
  if (::setxattr(host.c_str(), kXattrName, value, static_cast<std::size_t>(length), 0) == 0)
    return true;
  if (XattrsUnsupported(errno)) {
    struct stat st {};
    if (::stat(host.c_str(), &st) == 0) WithoutXattrs().insert(st.st_dev);
  }
  return false;
}

}  // namespace detail

std::uint8_t GetAttributes(std::string_view path) {
  Location where;
  lastAttributeError = Locate(path, Last::MustBeName, where);
  if (lastAttributeError) return 0;
  if (where.isRoot()) return kDirectory;
  EntryInfo info;
  if (!where.exists || !ReadEntryInfo(where, info, Stored::Read)) {
    lastAttributeError = kFileNotFound;
    return 0;
  }
  return info.attr;
}

bool IsLink(std::string_view path) {
  Location where;
  EntryInfo info;
  return Locate(path, Last::MustBeName, where) == kOk && where.exists && !where.isRoot() &&
         ReadEntryInfo(where, info, Stored::Skip) && info.isLink;
}

int SetAttributes(std::string_view path, std::uint8_t attr) {
  lastAttributeError = SetAttributesOf(path, attr);
  return lastAttributeError;
}

int LastAttributeError() { return lastAttributeError; }

}  // namespace tandor::dos
