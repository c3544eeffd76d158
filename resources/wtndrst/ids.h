// The launcher's control ids: its windows STARTDIALOG1 and STARTDIALOG2
// (resources/wtndrst/dialogs.cpp) and the code that runs them name them from here.
#pragma once

namespace wtndrst {

inline constexpr int kStartButton = 237;
inline constexpr int kEndButton = 238;
inline constexpr int kUserMenuButton = 239;  // STARTDIALOG1 only

}  // namespace wtndrst
