// The subdirectory walk that copy and move share.
#pragma once

namespace wtndr {

// Fills the path list with the DOS current directory followed by every plain directory
// below it (attribute byte exactly 0x10: no link, nothing hidden, system, read-only or
// archived), each before its subdirectories, siblings in DOS order, and makes the start
// the current directory again. A directory that cannot be entered or listed is told with
// the DOS error box and left out with everything below it; a press of the progress
// window's cancel button ends the walk. False in both cases: the list is then incomplete.
// Needs the progress window.
bool CollectSubdirectories();

}  // namespace wtndr
