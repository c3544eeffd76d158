// The menus and accelerators of the test program, declared as a program's resources are.
#pragma once

namespace menutest {

// Once per process.
void RegisterTestMenus();

}  // namespace menutest
