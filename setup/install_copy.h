// One file of the installation copied with its date, time and attributes, the progress
// window showing it. Texts are ANSI.
#pragma once

#include <string_view>

namespace wtsetup {

// The caption of the DOS error box of the installer.
inline constexpr std::string_view kInternalErrorCaption = "interner Fehler beim WinTandor-Setup";

// A read-only target is replaced; the target ends with the source's attributes and the
// source keeps its own. False after the failure's message was shown; the attributes of
// both files are then as they were.
bool CopyInstallFile(std::string_view source, std::string_view target);

}  // namespace wtsetup
