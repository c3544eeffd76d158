// The templates of the file search: the pattern dialog SUCHENDATEIENBOX and the list of
// hits GEFUNDENBOX.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

std::vector<tandor::user::DialogTemplate> SearchDialogs();

namespace search_control {
inline constexpr int kPattern = 286;
inline constexpr int kHits = 268;
inline constexpr int kCount = 273;
inline constexpr int kInformation = 996;
}  // namespace search_control

}  // namespace wtndr
