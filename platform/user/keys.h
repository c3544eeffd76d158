// The window system's key messages carry the virtual keys of platform/input.
#pragma once

#include "platform/input/keys.h"

namespace tandor::user {
namespace key = input::key;
}  // namespace tandor::user
