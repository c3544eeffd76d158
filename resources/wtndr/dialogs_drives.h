// The templates of the drive dialog and the disk information.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> DriveDialogs();

namespace drive_control {
inline constexpr int kDrives = 235;
}  // namespace drive_control

// The disk information's values, one a row from the first.
namespace disk_info_control {
inline constexpr int kLetter = 231;
inline constexpr int kLabel = 232;
inline constexpr int kTotal = 233;
inline constexpr int kFree = 234;
inline constexpr int kUsage = 235;
inline constexpr int kMedium = 236;
}  // namespace disk_info_control

}  // namespace wtndr
