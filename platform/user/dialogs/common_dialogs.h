// The common dialogs with German texts: the colour chooser and the file-open dialog.
// Both are modal to their owner and answer false on Cancel, leaving the caller's values
// as they were.
#pragma once

#include <array>
#include <string>

#include "platform/gdi/color.h"
#include "platform/user/window.h"

namespace tandor::user {

struct ChooseColorRequest {
  WindowHandle owner;
  gdi::Color color = gdi::colors::kBlack;   // in: preselected (with preselect), out: the choice
  bool preselect = true;
  std::array<gdi::Color, 16>* customColors = nullptr;  // the caller's; kept and changed
};
bool ChooseColor(ChooseColorRequest& request);

struct OpenFileRequest {
  WindowHandle owner;
  std::string filterDescription;  // ANSI, e.g. "Programme"
  std::string filterPatterns;     // ';'-separated, e.g. "*.pif;*.bat;*.com;*.exe"
  std::string initialDirectory;   // empty: the DOS current directory
  bool fileMustExist = true;
  std::string file;               // out: the full DOS path of the chosen file
};
// Drives and directories are browsed through the DOS services; the DOS current drive and
// directory are as they were afterwards.
bool GetOpenFileName(OpenFileRequest& request);

// Names of the dialogs in the transcript and for `expect dialog`.
inline constexpr const char* kColorDialogName = "FARBEN";
inline constexpr const char* kOpenDialogName = "OEFFNEN";

}  // namespace tandor::user
