// The file manager's resources, registered once for every test of this binary.
#pragma once

#include "platform/user/dialogs/controls.h"
#include "resources/wtndr/menus.h"
#include "resources/wtndr/pictures.h"

namespace wtndr::testing {

inline void RegisterResourcesOnce() {
  static const bool registered = (RegisterWtndrPictures(), RegisterWtndrMenus(),
                                  tandor::user::RegisterControlClasses(), true);
  (void)registered;
}

}  // namespace wtndr::testing
