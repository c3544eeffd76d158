// The file manager's program; built with and without the multimedia sound library.
#include "frame/startup.h"
#include "platform/startup/program.h"

int main(int argc, char** argv) { return tandor::startup::RunProgram(argc, argv, "WTNDR", wtndr::RunFileManager); }
