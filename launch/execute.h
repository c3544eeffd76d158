// Executing the entry under the bar (Enter, the double-click) and the command lines the
// user types: with parameters, for DOS through a batch file, for Windows, and the DOS
// command interpreter. Every start goes through the program-start service, show-normal,
// and its result is not looked at. Texts are ANSI.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wtndr {

struct ProgramState;

// The batch file a DOS command line runs through; left in place, the program's end
// deletes it.
inline constexpr std::string_view kDosBatchFile = "c:\\b-dummy.bat";

// The last four characters of a file name (the whole name when shorter): ".TXT".
std::string ExtensionKey(std::string_view name);
// The command an association value of WIN.INI [extensions] gives for a file: the value
// up to the blank before its first "^", a blank, the path.
std::string AssociationCommand(std::string_view value, std::string_view fullPath);
// The lines of the batch file for `command` typed in `directory` ("C:\DOS", "C:\").
std::vector<std::string> DosBatchLines(std::string_view directory, std::string_view command);

// Enters a directory, starts a program, opens a help file, plays a sound or opens a
// document by its association.
void ExecuteEntry();
// extensionKey with its dot (".TXT"); no association: nothing happens.
void RunByAssociation(std::string_view extensionKey, std::string_view fullPath);

// Enter and the double-click on the bar: the entry under the bar of a panel that has
// entries, then the scroll bar and the arrow cursor.
void ExecuteCommand(ProgramState& state);

void ParameterLineCommand(ProgramState& state);     // PARABOX
void DosCommandLine(ProgramState& state);           // DOSDIREKTBOX
void WindowsCommandLine(ProgramState& state);       // WINDIREKTBOX
void StartCommandInterpreter(ProgramState& state);  // COMMAND.COM

}  // namespace wtndr
