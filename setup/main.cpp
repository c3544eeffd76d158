// The installer's program.
#include "platform/startup/program.h"
#include "setup/installer.h"

// Hands RunInstaller to the startup code under the name SETUP.
int main(int argc, char** argv) { return tandor::startup::RunProgram(argc, argv, "SETUP", wtsetup::RunInstaller); }
