// The `dump panels` of scripts: both panels with their entries, then the shared flags.
#pragma once

namespace wtndr {

void DumpPanels();

}  // namespace wtndr
