// Copying single files and the files of one directory, byte for byte with date, time and
// attributes. Needs the progress window; paths are full DOS paths (ANSI).
#pragma once

#include <cstdint>
#include <string>

#include "platform/user/window.h"

namespace wtndr {

// The size of an existing file, or -1 when the path names nothing, a directory or a label.
std::int32_t ExistingFileSize(const std::string& path);

// "Der Quell- und der Zielpfad sind identisch!...": a copy onto its own source.
void TellSamePaths(tandor::user::WindowHandle owner);

// A free name in the directory of `path` that an existing file can take for a while.
std::string ParkingPlace(const std::string& path);

// Copies `source` to `target`, asking before an existing target is overwritten (when
// confirmCommands is on). True only when the target is a complete copy. Every failure is
// told. The copy is written without a name (or, where it replaces a file or the drive
// cannot, beside the target) and takes its place only when whole, so that a failure or a
// crash leaves the old target or the new one, never a part; only a drive that cannot hold
// both gets the copy written over the old target. Cancel in a
// question, a target that cannot be created and the progress window's cancel button set
// `cancelAll`, the running copy's sign to stop. A target that is the source itself under
// another name (a link, or a link to a directory) is refused. The source's attributes are
// never touched.
bool CopyOneFile(const std::string& source, const std::string& target, bool& cancelAll);

// Creates `target` (an existing one is fine) and copies the files of `source` into it,
// hidden and system files too, subdirectories not. At the first file not copied the rest
// of the directory is left and false is answered.
bool CopyDirectoryFiles(std::string source, std::string target, bool& cancelAll);

}  // namespace wtndr
