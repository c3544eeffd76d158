// The installer setup: one dialog window naming the source and the target directory and
// four options; Start checks both, writes a fresh wtndr.INI, copies the distribution's
// files, and on request makes the Program Manager group and the file manager the shell.
#pragma once

namespace wtsetup {

// The program's body: 0 after an installation or when the window was closed, 1 when
// another copy runs already, 2 under Windows older than 3.0.
int RunInstaller();

}  // namespace wtsetup
