// The association of the extension of the file under the bar with a program, kept in
// WIN.INI [extensions] as "PROGRAM ^.EXT", so that other Windows programs use it too.
// Texts are ANSI.
#pragma once

#include <string>
#include <string_view>

namespace wtndr {

struct ProgramState;

// Command 410: the dialog VERKNUEPFENBOX on the entry under the bar.
void AssociationsCommand(ProgramState& state);

// The file-open dialog for programs, opened in C:\: the chosen file's full path,
// "<KEIN>" for a path of 4 characters or fewer, empty on Cancel.
std::string ChooseProgramFile();

// The extension of a DOS name with its dot (".TXT"), empty for a name without one.
std::string ExtensionOf(std::string_view name);
// Extensions the program opens itself, which cannot be associated; so cannot a name
// without an extension, whose key WIN.INI cannot hold.
bool IsRefusedExtension(std::string_view extension);
// What a value of the section holds before " ^": the program part shown for editing.
std::string AssociatedProgram(std::string_view value);
// The value written for `program` and the key (the extension without its dot).
std::string AssociationValue(std::string_view program, std::string_view key);

}  // namespace wtndr
