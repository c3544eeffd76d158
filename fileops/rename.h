// Renaming the entry under the cursor of the active panel. Paths and names are ANSI.
#pragma once

#include <cstdint>
#include <string>

namespace wtndr {

// F6, command 1006 and button 906: the rename dialog, then the active panel read anew
// when something was renamed.
void RenameCommand();

// Renames `directory` + `oldName` (directory with its final "\") to `directory` + `newName`.
// The protection comes off for the rename, and `attributes` go back on the object under
// whichever name it has afterwards. False when DOS refused the rename.
bool RenameKeepingAttributes(const std::string& directory, const std::string& oldName, const std::string& newName,
                             std::uint8_t attributes);

}  // namespace wtndr
