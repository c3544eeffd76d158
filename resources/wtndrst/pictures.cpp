/*
 * Builds one 32 by 32 picture from rows of colour letters and registers it as an icon under the
 * name "ROCK". Rock makes a new image whenever it is called and keeps nothing;
 * RegisterWtndrstPictures calls it once and hands the result on.
 */
#include "resources/wtndrst/pictures.h"

#include "platform/gdi/resources.h"
#include "resources/wtndr/pixel_art.h"

namespace wtndrst {

using namespace wtndr::pixel_art;

// A grey boulder, lit from the upper left.
Image Rock() {
  // One string is one row of pixels from the top down, one character a pixel. The k outline
  // encloses a g body, with w along the upper left edge and d along the lower right; the blanks
  // around it stay transparent. Keep every row at 32 characters when redrawing.
  return Art({
      "                                ",
      "                                ",
      "                                ",
      "                                ",
      "            kkkkkkk             ",
      "         kkkwwwggggkkk          ",
      "       kkwwwwggggggggdkk        ",
      "      kwwwgggggggggggggdk       ",
      "     kwwggggggggggggggggdkk     ",
      "    kwwgggggdggggggggggggddk    ",
      "    kwggggggddgggggggggggggdk   ",
      "   kwggggggggddgggggggggggggdk  ",
      "   kwgggggggggggggggggdgggggdk  ",
      "  kwggggggggggggggggggddggggdk  ",
      "  kwgggggggggggggggggggdggggddk ",
      "  kgggggggddggggggggggggggggddk ",
      " kwgggggggggddgggggggggggggggdk ",
      " kwgggggggggggggggggggggggggddk ",
      " kggggggggggggggggggggdgggggddk ",
      " kgggggggggggggggggggdddggggddk ",
      " kggggdggggggggggggggggggggdddk ",
      " kgggggddggggggggggggggggggdddk ",
      " kdgggggggggggggggggggggggddddk ",
      "  kdggggggggggggggggggggggdddk  ",
      "  kddggggggggggggggggggggddddk  ",
      "   kdddggggggggggggggggdddddk   ",
      "    kkdddddddddddddddddddkkk    ",
      "      kkkkkkkkkkkkkkkkkkkk      ",
      "                                ",
      "                                ",
      "                                ",
      "                                ",
  });
}

// The name is the key under which the icon is registered, so it must match the one used to ask for
// it.
void RegisterWtndrstPictures() { tandor::gdi::RegisterIcon("ROCK", Rock()); }

}  // namespace wtndrst
