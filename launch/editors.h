// Editing the file under the bar of the active panel: in Notepad from the Windows
// directory, within the size Notepad can hold, or in the external editor that wtndr.INI
// names; and choosing that editor. Starts are show-normal and their results are not
// looked at. In a panel without entries the commands do nothing. Texts are ANSI.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wtndr {

struct ProgramState;

// Larger files are refused for Notepad.
inline constexpr std::int32_t kNotepadSizeLimit = 41000;

// The file as an editor gets it: the panel path and the name, with a "." appended to a
// name without one, so that the editor takes the name as it is ("C:\TEXTE\README.").
std::string EditedFileArgument(std::string_view panelPath, std::string_view name);
std::string NotepadCommandLine(std::string_view windowsDirectory, std::string_view fileArgument);
std::string ExternalEditorCommandLine(std::string_view editor, std::string_view fileArgument);
// The value of [extedit] editor names an editor: an empty value (the installer's) names
// none, which would otherwise start the edited file itself.
bool NamesAnEditor(std::string_view editorValue);

void EditWithNotepad(ProgramState& state);          // F4 and button 904
void EditWithExternalEditor(ProgramState& state);   // Ctrl+F4
void InstallExternalEditor(ProgramState& state);    // EXTEDITINSTBOX: the file under the bar becomes the editor

}  // namespace wtndr
