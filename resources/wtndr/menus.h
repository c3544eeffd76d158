// The file manager's menus "generic" and "isshell" (when it is the Windows shell) and its
// accelerator table "hauptmenue".
#pragma once

namespace wtndr {

void RegisterWtndrMenus();

}  // namespace wtndr
