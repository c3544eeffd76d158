// Writes what it was started with into the file $SHELL_PROBE_OUT: one argument a line,
// then its working folder and what the starter told it. Built with PLATFORM_PROGRAM, it
// links the platform's run and so counts as one of the platform's own programs.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#ifdef PLATFORM_PROGRAM
#include "platform/automation/run.h"
#endif

int main(int argc, char** argv) {
  const char* out = std::getenv("SHELL_PROBE_OUT");
  if (!out) return 2;
#ifdef PLATFORM_PROGRAM
  if (tandor::automation::RunScript()) return 2;
#endif
  std::string temporary = std::string(out) + ".part";
  {
    std::ofstream file(temporary);
    for (int i = 1; i < argc; ++i) file << "arg " << argv[i] << "\n";
    file << "cwd " << std::filesystem::current_path().string() << "\n";
    for (const char* name : {"TANDOR_MODULE", "TANDOR_DOS_STATE", "TANDOR_SHOW", "TANDOR_SCRIPT",
                             "TANDOR_TRANSCRIPT"})
      if (const char* value = std::getenv(name)) file << name << " " << value << "\n";
  }
  std::rename(temporary.c_str(), out);
  return 0;
}
