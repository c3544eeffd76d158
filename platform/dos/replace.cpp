// Putting a finished file in the place of another in one step, so that the name always
// holds one of the two whole.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos/internal.h"

namespace tandor::dos {
using namespace detail;

namespace {

// As for a file created under such a name: the extension is what makes a program.
void MakeExecutable(const fs::path& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return;
  mode_t exec = (st.st_mode & S_IRUSR ? S_IXUSR : 0) | (st.st_mode & S_IRGRP ? S_IXGRP : 0) |
                (st.st_mode & S_IROTH ? S_IXOTH : 0);
  ::chmod(host.c_str(), (st.st_mode | exec) & 07777);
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
  if (::rename(source.host.c_str(), target.host.c_str()) != 0)
    return ErrorFromErrno(errno, kPathNotFound);
  if (HasProgramExtension(target.givenLast)) MakeExecutable(target.host);
  // A link goes, whatever it points to; what it points to stays.
  if (target.exists && !old.isLink) NoteGrowth(target.drive, -old.size);
  NoteRemoved(source.parentHost, source.listingSerial, source.dosName());
  NoteAdded(target.parentHost, target.listingSerial, target.dosName(),
            target.host.filename().native());
  return kOk;
}

}  // namespace tandor::dos
