// The Windows session and the shell: closing the program (and, as the shell, ending Windows
// or handing over to the launcher), ending and restarting Windows, the shell choice of
// SYSTEM.INI, Windows' own applications and the WIN.INI lists a shell runs at boot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wtndr {

struct ProgramState;

// The main window's close query: the confirmation, then in shell mode the choice between
// ending Windows and starting the launcher. Answers whether the window may go.
bool MayCloseProgram(ProgramState& state);
// The session's question whether Windows may end: the confirmation only, and none when
// the program itself asked for the end after the user had agreed to it.
bool MayEndSession(const ProgramState& state);

// 102 and 109: the question, the settings saved, then the session ends or restarts.
// When another program refuses, this one keeps running.
void EndWindowsCommand(ProgramState& state);
void RestartWindowsCommand(ProgramState& state);
// 405: VELLOSHELLBOX writes the file manager or the Program Manager as SYSTEM.INI's shell.
void ShellDialogCommand(ProgramState& state);
// 551, 552, 554, 555: Windows' own applications; their start results are not examined.
void StartProgramManager(ProgramState& state);
void StartSystemEditor(ProgramState& state);
void StartControlPanel(ProgramState& state);
void StartTaskManager(ProgramState& state);

// At boot as the shell: the load list of WIN.INI minimised, then the run list shown
// normally, each after a question when wtndr.INI's bdlg is "ja".
void RunStartupEntries();

// A WIN.INI list as the command lines it starts: split after every blank, each line
// keeping its blank, a last line closed by one more blank.
std::vector<std::string> StartupCommandLines(std::string_view list);
// The control panel's program for a Windows minor version (0 for 3.0, 10 for 3.1).
std::string_view ControlPanelProgram(int windowsMinorVersion);

}  // namespace wtndr
