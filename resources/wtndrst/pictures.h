// The launcher's icon "ROCK". Its cursor "stopp" is one every program has.
#pragma once

#include "platform/gdi/image.h"

namespace wtndrst {

tandor::gdi::Image Rock();
void RegisterWtndrstPictures();

}  // namespace wtndrst
