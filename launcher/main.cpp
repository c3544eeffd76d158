// The launcher's program.
#include "launcher/launcher.h"
#include "platform/startup/program.h"

// RunLauncher is passed as a callback for the startup code to run.
int main(int argc, char** argv) { return tandor::startup::RunProgram(argc, argv, "WTNDRST", wtndrst::RunLauncher); }
