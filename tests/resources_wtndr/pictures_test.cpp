/*
 * Checks the button bitmaps and the icon through the look-ups that programs use, down to single
 * pixels. A button's number from 901 to 910 is added to 1000 for its normal, 3000 for its pressed
 * and 5000 for its focused bitmap. The pictures are registered once before the first test, and the
 * tests only read them.
 */
#include "resources/wtndr/pictures.h"

#include <gtest/gtest.h>

#include "platform/gdi/resources.h"

namespace {

using tandor::gdi::FindBitmap;
using tandor::gdi::Image;

class WtndrPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { wtndr::RegisterWtndrPictures(); }
};

bool SamePixels(const Image& a, const Image& b) {
  // Comparing sizes first keeps the loops within both images.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Get(x, y) != b.Get(x, y) || a.Opaque(x, y) != b.Opaque(x, y)) return false;
  return true;
}

TEST_F(WtndrPictures, EveryButtonHasThreeOpaqueBitmapsThatFitTheButtonRow) {
  for (int id = 901; id <= 910; ++id)
    for (int base : {1000, 3000, 5000}) {
      SCOPED_TRACE(base + id);
      const Image* bitmap = FindBitmap(base + id);
      ASSERT_NE(bitmap, nullptr);
      EXPECT_EQ(bitmap->Width(), 60);
      EXPECT_EQ(bitmap->Height(), 30);
      for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x) ASSERT_TRUE(bitmap->Opaque(x, y)) << x << "," << y;
    }
  // The numbers just before and after the normal bitmaps must stay free.
  EXPECT_EQ(FindBitmap(1900), nullptr);
  EXPECT_EQ(FindBitmap(1911), nullptr);
}

TEST_F(WtndrPictures, PressedShowsTheSamePictureOnePixelDownRightWithTheShadingInverted) {
  for (int id = 901; id <= 910; ++id) {
    SCOPED_TRACE(id);
    const Image& normal = *FindBitmap(1000 + id);
    const Image& pressed = *FindBitmap(3000 + id);
    // Both points lie two pixels in from a corner: 57 = 59 - 2 and 27 = 29 - 2. Light at the top
    // left and grey at the bottom right looks raised; swapped, it looks pushed in.
    EXPECT_EQ(normal.Get(2, 2), tandor::gdi::colors::kWhite);
    EXPECT_EQ(pressed.Get(2, 2), tandor::gdi::colors::kGrey);
    EXPECT_EQ(normal.Get(57, 27), tandor::gdi::colors::kGrey);
    EXPECT_EQ(pressed.Get(57, 27), tandor::gdi::colors::kWhite);
    // Covers columns 3 to 55 and rows 3 to 25. Moved by one they end at column 56 and row 26, just
    // short of the shading checked at 57, 27.
    for (int y = 3; y < 26; ++y)
      for (int x = 3; x < 56; ++x) ASSERT_EQ(pressed.Get(x + 1, y + 1), normal.Get(x, y)) << x << "," << y;
  }
}

TEST_F(WtndrPictures, FocusedAndNormalDifferAndEveryButtonHasItsOwnPicture) {
  for (int id = 901; id <= 910; ++id) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(SamePixels(*FindBitmap(1000 + id), *FindBitmap(5000 + id)));
    // Starting after id compares each pair of buttons once.
    for (int other = id + 1; other <= 910; ++other)
      EXPECT_FALSE(SamePixels(*FindBitmap(1000 + id), *FindBitmap(1000 + other))) << other;
  }
}

TEST_F(WtndrPictures, IconVelloIsThirtyTwoSquareAndFoundInAnyCase) {
  const Image* icon = tandor::gdi::FindIcon("VELLO");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 32);
  EXPECT_EQ(icon->Height(), 32);
  // Compares pointers: both spellings must give the very same stored image, not an equal copy.
  EXPECT_EQ(icon, tandor::gdi::FindIcon("vello"));
}

}  // namespace
