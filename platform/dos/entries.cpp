// Renaming, erasing, making and removing directory entries.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos/internal.h"

namespace tandor::dos {
using namespace detail;

namespace {

// Compares with this process's own current directory on that drive, and only for an exact match; a
// parent of it does not count.
bool IsCurrentDirectory(const Location& where) {
  return State().directories[where.drive] == where.components;
}

// A name that another program took after the caller checked it is never overwritten; file
// systems that cannot promise it rename as before.
int RenameWithoutReplacing(int fromDir, const std::string& from, int toDir, const std::string& to) {
  if (::renameat2(fromDir, from.c_str(), toDir, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Only these two mean that the flag or the call is not supported. EEXIST and the rest are final,
  // and errno is left for the caller.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  return ::renameat(fromDir, from.c_str(), toDir, to.c_str());
}

}  // namespace

int Rename(std::string_view from, std::string_view to) {
  Location source, target;
  if (int error = Locate(from, Last::MustBeName, source)) return error;
  if (int error = Locate(to, Last::MayBeNew, target)) return error;
  if (source.drive != target.drive) return kNotSameDevice;
  if (!source.exists) return kFileNotFound;
  if (source.isRoot() || target.isRoot() || target.exists) return kAccessDenied;
  if (int error = WritableDrive(source)) return error;
  // Both folders are opened before anything changes, so a failure up to here leaves the disk as it
  // was.
  Descriptor sourceDir, targetDir;
  if (int error = OpenParentBeneath(source, sourceDir)) return error;
  if (int error = OpenParentBeneath(target, targetDir)) return error;
  if (RenameWithoutReplacing(sourceDir.get(), source.hostName(), targetDir.get(), target.hostName()) != 0)
    return errno == EEXIST ? kAccessDenied : ErrorFromErrno(errno, kPathNotFound);
  // Noted only once the host has renamed: the old name leaves its folder, then the new one enters
  // its own, which may be the same folder.
  NoteRemoved(source.parentHost, source.listingSerial, source.dosName(), sourceDir.get());
  NoteAdded(target.parentHost, target.listingSerial, target.dosName(), target.hostName(), targetDir.get());
  return kOk;
}

int Erase(std::string_view path) {
  Location where;
  if (int error = Locate(path, Last::MustBeName, where)) return error;
  if (!where.exists) return kFileNotFound;
  if (where.isRoot()) return kAccessDenied;
  // Read before the unlink, because the size and the kind of entry are still needed after it is
  // gone.
  EntryInfo info;
  if (!ReadEntryInfo(where, info, Stored::Skip)) return kFileNotFound;
  if (int error = WritableDrive(where)) return error;
  // A link goes, whatever it points to; its target stays.
  if (!info.isLink && (info.isDirectory || (info.attr & kReadOnly))) return kAccessDenied;
  Descriptor parent;
  if (int error = OpenParentBeneath(where, parent)) return error;
  // Without AT_REMOVEDIR the host refuses a directory, even one put there since the check.
  if (::unlinkat(parent.get(), where.hostName().c_str(), 0) != 0) return ErrorFromErrno(errno);
  // Gives the file's bytes back to the drive's count: erasing 5,000 bytes notes -5,000. A link
  // frees none of its target's.
  if (!info.isLink) NoteGrowth(where.drive, -info.size);
  NoteRemoved(where.parentHost, where.listingSerial, where.dosName(), parent.get());
  return kOk;
}

int MakeDirectory(std::string_view path) {
  Location where;
  if (int error = Locate(path, Last::MayBeNew, where)) return error;
  // Any existing entry, file or directory, refuses the new name. One that appears after this check
  // makes mkdirat fail with EEXIST, which becomes kAccessDenied as well.
  if (where.isRoot() || where.exists) return kAccessDenied;
  if (int error = WritableDrive(where)) return error;
  Descriptor parent;
  if (int error = OpenParentBeneath(where, parent)) return error;
  // The process's umask takes its bits from 0777.
  if (::mkdirat(parent.get(), where.hostName().c_str(), 0777) != 0)
    return ErrorFromErrno(errno, kPathNotFound);
  NoteAdded(where.parentHost, where.listingSerial, where.dosName(), where.hostName(), parent.get());
  return kOk;
}

int RemoveDirectory(std::string_view path) {
  Location where;
  if (int error = Locate(path, Last::MustBeName, where))
    return error == kFileNotFound ? kPathNotFound : error;
  if (!where.exists) return kPathNotFound;
  // Tested before the entry is read, so the root and the current directory give error 16 whatever
  // their attributes.
  if (where.isRoot() || IsCurrentDirectory(where)) return kCurrentDirectory;
  EntryInfo info;
  if (!ReadEntryInfo(where, info, Stored::Read)) return kPathNotFound;
  if (int error = WritableDrive(where)) return error;
  // Comes before the test for a directory, so a link to one is told as kAccessDenied and not as a
  // missing path.
  if (info.linkToDirectory || (info.isDirectory && (info.attr & kReadOnly))) return kAccessDenied;
  if (!info.isDirectory) return kPathNotFound;
  Descriptor parent;
  if (int error = OpenParentBeneath(where, parent)) return error;
  // With AT_REMOVEDIR this acts as rmdir: a directory that still has entries fails with ENOTEMPTY,
  // which becomes kAccessDenied, and nothing is removed.
  if (::unlinkat(parent.get(), where.hostName().c_str(), AT_REMOVEDIR) != 0)
    return ErrorFromErrno(errno, kPathNotFound);
  NoteRemoved(where.parentHost, where.listingSerial, where.dosName(), parent.get());
  return kOk;
}

}  // namespace tandor::dos
