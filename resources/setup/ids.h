// The installer's control ids: the window STARTDIALOG (resources/setup/dialogs.cpp) and the
// code that runs it name them from here.
#pragma once

namespace wtsetup {

inline constexpr int kSourceEdit = 231;
inline constexpr int kTargetEdit = 232;
// The four options one below the other, from the multimedia build to the shell.
inline constexpr int kMultimediaBox = 233;
inline constexpr int kWinHelpBox = 234;
inline constexpr int kProgramGroupBox = 235;
inline constexpr int kShellBox = 236;
inline constexpr int kStartButton = 994;
inline constexpr int kCancelButton = 2;
inline constexpr int kHelpButton = 998;

}  // namespace wtsetup
