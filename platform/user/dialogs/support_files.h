// The Windows support files the dialog layer reads: BWCC.DLL carries the pictures of the
// styled standard buttons and the message box icons, COMMDLG.DLL the templates of the
// common dialogs. Each is read once, from the Windows directory (BWCC.DLL) or the system
// directory (COMMDLG.DLL), the other one of the two after; a file that is missing or
// cannot be read leaves the built-in contents, as does each item a file lacks.
//
// Both are ANSI text, lines ending in CR LF; blank lines and lines starting with "#" are
// skipped.
//
// BWCC.DLL:
//   TANDOR-BWCC 1
//   picture button 998 18 18      standard button id (1, 2, 4, 6, 7, 998), width, height
//   color a 0000C0                a palette letter and its colour (RRGGBB)
//   row ....aaaa..                one row per line, one letter per pixel, "." transparent
//   end
//   picture icon 0x30 32 32       message box icon by its style bits (0x10 … 0x40)
//
// COMMDLG.DLL:
//   TANDOR-COMMDLG 1
//   dialog "NAME" "CAPTION" X Y WIDTH HEIGHT 0xSTYLE system|small
//   control KIND ID X Y WIDTH HEIGHT 0xFLAGS LIMIT "CLASS" "TEXT"
//   end
// KIND: button check radio static edit list combo group shade icon bitmap custom.
// Texts are quoted, with \\ and \" inside.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/image.h"
#include "platform/user/dialogs/dialog_template.h"

namespace tandor::user {

// The built-in contents written in the file format (the build lays them into the
// distribution).
std::string StyledControlsFile();
std::string CommonDialogsFile();

// Parsing; nothing when the file is not of its format.
struct StyledPicture {
  bool icon = false;  // else a standard button
  unsigned id = 0;    // button id or icon style bits
  gdi::Image image;
};
std::optional<std::vector<StyledPicture>> ParseStyledControlsFile(std::string_view ansi);
std::optional<std::vector<DialogTemplate>> ParseCommonDialogsFile(std::string_view ansi);

// What the installed files carry, read at the first use; nothing for what they lack.
const gdi::Image* InstalledButtonPicture(int id);
const gdi::Image* InstalledBoxIcon(unsigned icon);
const DialogTemplate* InstalledCommonDialog(std::string_view name);
// Tests: the files are read again at the next use.
void ForgetSupportFiles();

}  // namespace tandor::user
