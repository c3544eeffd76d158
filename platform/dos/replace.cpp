// Putting a finished file in the place of another in one step, so that the name always
// holds one of the two whole.
#include <fcntl.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos/internal.h"

namespace tandor::dos {
using namespace detail;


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
  NoteRemoved(source.parentHost, source.listingSerial, source.dosName());
  NoteAdded(target.parentHost, target.listingSerial, target.dosName(),
            target.host.filename().native());
  return kOk;
}

}  // namespace tandor::dos
