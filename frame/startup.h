// The file manager from its start-up checks to its shutdown: answers the exit code.
#pragma once

namespace wtndr {

int RunFileManager();

}  // namespace wtndr
