// The templates of the options: BESTBOX (confirmations), MAUSTAUSCHBOX (mouse buttons)
// and SORTIERBOX (sort order).
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> OptionDialogs();

// SORTIERBOX: the key and the direction.
namespace sort_control {
inline constexpr int kByName = 101;
inline constexpr int kByExtension = 102;
inline constexpr int kAscending = 103;
inline constexpr int kDescending = 104;
}  // namespace sort_control

}  // namespace wtndr
