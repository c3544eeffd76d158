// The installer's icon "SETUPICON".
#pragma once

#include "platform/gdi/image.h"

namespace wtsetup {

tandor::gdi::Image SetupIcon();
void RegisterSetupPictures();

}  // namespace wtsetup
