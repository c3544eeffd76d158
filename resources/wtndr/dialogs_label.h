// The templates of the volume label dialog and the diskette format dialog, and the
// diskette icon "disk1" they show.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> LabelDialogs();
// Registers them and the icon they show.
void RegisterLabelDialogs();

namespace label_control {
inline constexpr int kExplanation = 103;
inline constexpr int kName = 256;
}  // namespace label_control

namespace format_control {
inline constexpr int kHighDensity = 201;
inline constexpr int kLowDensity = 202;
inline constexpr int kSystemFiles = 203;
}  // namespace format_control

}  // namespace wtndr
