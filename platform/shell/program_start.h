// Program start: a command line (ANSI) and a show state (1 normal, 3 maximised,
// 6 minimised); returns at once. The program is resolved as Windows 3.1 does: a name
// without an extension gets ".EXE" (only that: .COM, .BAT and .PIF must be named); a name
// with a path is taken there, a bare name is looked for in the current directory, the
// Windows directory, the system directory and the machine's search path. Then
//   - the programs Windows starts by name run their [programs] host program, else (for
//     WINHELP.EXE) the host program installed under that name in the Windows directory,
//     else their stand-in; the DOS paths among their arguments become host paths;
//   - a .BAT file runs in the batch runner in a host terminal;
//   - a host executable on a drive runs as a host process, its arguments split at blanks
//     and passed unchanged, without any shell.
// The started program inherits the machine, the current drive and directories, and learns
// its DOS path (TANDOR_MODULE) and show state (TANDOR_SHOW); never the script or the
// transcript. With TANDOR_EXEC=record (the default when scripted) nothing starts: the
// answer is 33 when the program exists and 2 when it does not.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::shell {

enum StartResult : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kNotAProgram = 11,
  kStarted = 33,
};

// Below 32 on failure; records "exec "COMMAND LINE" show=N result=N".
int StartProgram(std::string_view ansiCommandLine, int showState);

// What a command line runs on the host.
struct Launch {
  std::vector<std::string> argv;      // UTF-8; argv[0] the host program's path
  std::filesystem::path directory;    // host folder of the current directory
  std::string modulePath;             // DOS path of the program (ANSI)
  int showState = 1;
  // One of the platform's programs: as on Windows, the start returns only once it waits
  // for input (or after a few seconds), so that the starter can talk to it at once.
  bool awaitFirstWait = false;
};
// 0 and `launch`, or the failure result.
int PrepareLaunch(std::string_view ansiCommandLine, int showState, Launch& launch);
// Starts `launch` as a child of this process; 0 and its pid, or a failure result.
int Spawn(const Launch& launch, pid_t& pid);
// The same for a child nobody waits for the end of.
int SpawnDetached(const Launch& launch);

// A file found as programs are (no default extension): 0 and its full DOS path, or the
// failure result.
int FindFile(std::string_view ansiName, std::string& dosPath);

// An executable host program (a binary or a script with "#!").
bool IsHostExecutable(const std::filesystem::path& path);

// TANDOR_EXEC=record, or a scripted run without TANDOR_EXEC: starts are only recorded.
bool RecordsOnly();

}  // namespace tandor::shell
