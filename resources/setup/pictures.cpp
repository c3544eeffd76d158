/*
 * Paints the installer's icon from filled rectangles and registers it as "SETUPICON", the name
 * STARTDIALOG's icon control asks for.
 */
#include "resources/setup/pictures.h"

#include "platform/gdi/resources.h"
#include "resources/wtndr/pixel_art.h"

namespace wtsetup {

using namespace wtndr::pixel_art;

// A disk going into a box: what the installer does.
Image SetupIcon() {
  Image icon = Transparent(32, 32);
  FillRect(icon, 4, 2, 20, 20, Ink('k'));
  FillRect(icon, 5, 3, 18, 18, Ink('n'));
  FillRect(icon, 9, 3, 10, 6, Ink('g'));
  FillRect(icon, 15, 4, 2, 4, Ink('n'));
  FillRect(icon, 8, 12, 12, 9, Ink('w'));
  FillRect(icon, 10, 14, 8, 1, Ink('d'));
  FillRect(icon, 10, 17, 8, 1, Ink('d'));
  // Drawn after the disk, which reaches down to row 21: the box starts at row 20 and hides its
  // lower edge.
  FillRect(icon, 2, 20, 28, 11, Ink('k'));
  FillRect(icon, 3, 21, 26, 9, Ink('o'));
  FillRect(icon, 3, 21, 26, 2, Ink('y'));
  FillRect(icon, 12, 25, 8, 3, Ink('k'));
  return icon;
}

void RegisterSetupPictures() { tandor::gdi::RegisterIcon("SETUPICON", SetupIcon()); }

}  // namespace wtsetup
