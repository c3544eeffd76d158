// The templates of the single-object dialogs: rename, new directory, attributes and the
// two file information boxes, with the picture the last three share.
#pragma once

#include <vector>

#include "platform/user/dialogs/dialog_template.h"

namespace wtndr {

// What the name edits of rename and new directory take.
constexpr int kTypedNameLimit = 19;

std::vector<tandor::user::DialogTemplate> ObjectDialogs();
// Registers the templates and the picture; later calls do nothing.
void RegisterObjectDialogs();

}  // namespace wtndr
