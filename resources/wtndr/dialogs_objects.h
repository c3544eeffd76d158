// The templates of the single-object dialogs: rename, new directory, attributes and the
// two file information boxes, with the picture the last three share.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

// What the name edits of rename and new directory take.
constexpr int kTypedNameLimit = 19;

std::vector<tandor::user::DialogTemplate> ObjectDialogs();
// Registers the templates and the picture.
void RegisterObjectDialogs();

namespace rename_control {
inline constexpr int kName = 501;
inline constexpr int kLabel = 502;
}  // namespace rename_control

namespace new_directory_control {
inline constexpr int kName = 201;
}  // namespace new_directory_control

namespace attributes_control {
inline constexpr int kName = 1001;
inline constexpr int kHidden = 1002;
inline constexpr int kReadOnly = 1003;
inline constexpr int kSystem = 1004;
inline constexpr int kArchive = 1005;
}  // namespace attributes_control

// DATEIINFOBOX and INFODATEIBOX.
namespace file_info_control {
inline constexpr int kName = 235;
inline constexpr int kNameLabel = 239;
inline constexpr int kAttributes = 236;
inline constexpr int kStamp = 237;
inline constexpr int kSize = 238;
}  // namespace file_info_control

}  // namespace wtndr
