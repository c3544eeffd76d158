// Putting a finished file in the place of another in one step, so that the name always
// holds one of the two whole.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/dos/internal.h"

namespace tandor::dos {
using namespace detail;

namespace {

// Where the file behind `file` (opened beneath the root) lies below the drive's root;
// empty when the host cannot say or it lies outside.
fs::path PlaceBelowRoot(const Location& where, int file) {
  std::error_code error;
  const fs::path root = fs::canonical(where.driveConfig->root, error);
  const fs::path real = fs::read_symlink(ProcPath(file), error);
  if (error) return {};
  const fs::path relative = real.lexically_relative(root);
  if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".") return {};
  return relative;
}

bool SameEntry(int dir, const std::string& name, int file) {
  struct stat entry {}, opened {};
  return ::fstatat(dir, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(file, &opened) == 0 &&
         entry.st_dev == opened.st_dev && entry.st_ino == opened.st_ino;
}

bool IsLinkIn(int dir, const std::string& name) {
  struct stat entry {};
  return ::fstatat(dir, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode);
}

// The listing the source's removal applies to. A source found without its folder's listing
// is taken out of the listing checked for the target when both share the folder: that
// listing was true of both just before the rename.
std::uint64_t SourceListing(const Location& source, const Location& target) {
  if (source.listingSerial == 0 && source.parentHost == target.parentHost) return target.listingSerial;
  return source.listingSerial;
}

}  // namespace

int ReplaceFile(std::string_view from, std::string_view to) {
  Location source, target;
  if (int error = Locate(from, Last::MustBeName, source)) return error;
  if (int error = Locate(to, Last::MayBeNew, target)) return error;
  if (source.drive != target.drive) return kNotSameDevice;
  if (!source.exists) return kFileNotFound;
  if (source.isRoot() || target.isRoot()) return kAccessDenied;
  if (int error = WritableDrive(source)) return error;
  EntryInfo old;
  if (target.exists) {
    if (!ReadEntryInfo(target, old, Stored::Skip)) return kFileNotFound;
    if (old.isDirectory || old.linkToDirectory) return kAccessDenied;
  }
  Descriptor sourceDir, targetDir;
  if (int error = OpenParentBeneath(source, sourceDir)) return error;
  if (int error = OpenParentBeneath(target, targetDir)) return error;
  if (HasProgramExtension(target.givenLast)) {
    // As for a file created under such a name: the extension is what makes a program.
    Descriptor file(OpenBeneath(source, source.belowRoot, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() >= 0) MakeExecutable(file.get());
  }
  if (::renameat(sourceDir.get(), source.hostName().c_str(), targetDir.get(),
                 target.hostName().c_str()) != 0)
    return ErrorFromErrno(errno, kPathNotFound);
  // A link goes, whatever it points to; what it points to stays.
  if (target.exists && !old.isLink) NoteGrowth(target.drive, -old.size);
  NoteRemoved(source.parentHost, SourceListing(source, target), source.dosName(), sourceDir.get());
  NoteAdded(target.parentHost, target.listingSerial, target.dosName(), target.hostName(), targetDir.get());
  return kOk;
}

int OpenContainingFolder(std::string_view path, int& folder, std::string& hostName) {
  Location where;
  if (int error = Locate(path, Last::MayBeNew, where)) return error;
  if (where.isRoot()) return kAccessDenied;
  if (int error = WritableDrive(where)) return error;
  constexpr int kFolder = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  Descriptor dir(OpenBeneath(where, where.belowRootParent(), kFolder));
  if (!dir) return BeneathError(errno, kPathNotFound);
  hostName = where.hostName();
  if (IsLinkIn(dir.get(), hostName)) {
    // The kernel follows the link beneath the root, or refuses it; a dangling one inside
    // the drive is replaced itself.
    Descriptor file(OpenBeneath(where, where.belowRoot, O_PATH | O_CLOEXEC));
    if (!file && errno != ENOENT) return BeneathError(errno);
    if (file) {
      const fs::path place = PlaceBelowRoot(where, file.get());
      if (place.empty()) return kAccessDenied;
      dir = Descriptor(OpenBeneath(where, place.parent_path(), kFolder));
      hostName = place.filename().native();
      // Whatever moved in the meantime, the place must hold the very file the link led to.
      if (!dir || !SameEntry(dir.get(), hostName, file.get())) return kAccessDenied;
    }
  }
  folder = dir.release();
  return kOk;
}

}  // namespace tandor::dos
