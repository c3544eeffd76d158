// The file manager's own pictures: the ten bitmap buttons of its button row, each in its
// normal (1901…1910), pressed (3901…3910) and focused (5901…5910) form, and its icon "Vello".
#pragma once

namespace wtndr {

void RegisterWtndrPictures();

}  // namespace wtndr
