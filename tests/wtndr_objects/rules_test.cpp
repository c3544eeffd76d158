/*
 * Pins how the file information is put into text: padded numbers, the date and time stamp, and the
 * line of attribute letters. Date and Time pack readable values into DOS words for the stamp
 * cases. The last test registers pictures and object dialogs and validates the templates.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fileops/file_info.h"
#include "resources/wtndr/dialogs_objects.h"
#include "resources/wtndr/pictures.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

namespace {

// Years since 1980 lie above bit 9, the month in bits 5 to 8 and the day in bits 0 to 4: 5 March
// 2020 is 40, 3 and 5, packed as 20581. Seven bits of year end at 2107.
std::uint16_t Date(int year, int month, int day) { return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day); }
// Seconds are stored halved to fit five bits, so an odd second would come back one lower; the
// cases use even ones.
std::uint16_t Time(int hour, int minute, int second) {
  return static_cast<std::uint16_t>(hour << 11 | minute << 5 | second / 2);
}

TEST(FileInfoTextTest, TwoDigitsOnlyForOneCharacter) {
  const struct {
    const char* number;
    const char* text;
  } cases[] = {{"5", "05"}, {"0", "00"}, {"12", "12"}, {"", ""}, {"2107", "2107"}};
  for (const auto& c : cases) EXPECT_EQ(wtndr::FormatTwoDigits(c.number), c.text) << c.number;
}

TEST(FileInfoTextTest, StampsSplitTheDosWay) {
  // In 0xFFFF all bits are set: hour 31, minute 63 and 31 double seconds, shown as 62. Date 0 has
  // month and day 0 in the year 1980.
  const struct {
    std::uint16_t date, time;
    const char* text;
  } cases[] = {
      {Date(2020, 3, 5), Time(9, 7, 4), "05.03.2020 - - 09:07:04"},
      {Date(1980, 1, 1), Time(0, 0, 0), "01.01.1980 - - 00:00:00"},
      {Date(2107, 12, 31), Time(23, 59, 58), "31.12.2107 - - 23:59:58"},
      // Parts outside the calendar are shown as they are stored.
      {0, 0xFFFF, "00.00.1980 - - 31:63:62"},
  };
  for (const auto& c : cases) EXPECT_EQ(wtndr::StampText(c.date, c.time), c.text) << c.text;
}

TEST(FileInfoTextTest, AttributeLettersInTheirOrder) {
  // The letters do not follow the bit order: 0x27 holds read-only 0x01, hidden 0x02, system 0x04
  // and archive 0x20, yet H comes before R. The directory bit 0x10 adds no letter.
  const struct {
    std::uint8_t attributes;
    const char* line;
  } cases[] = {{0x00, " - "}, {0x21, " - R - A - "}, {0x27, " - H - R - S - A - "}, {0x06, " - H - S - "},
               {0x10, " - "}};
  for (const auto& c : cases) EXPECT_EQ(wtndr::AttributeLine(c.attributes), c.line) << int(c.attributes);
}

TEST(ObjectDialogsTest, TemplatesAndTheirPicturesAreComplete) {
  wtndr::RegisterWtndrPictures();
  wtndr::RegisterObjectDialogs();
  EXPECT_EQ(tandor::user::ValidateDialogTemplates(
                wtndr::ObjectDialogs(), {"UMBENENNENBOX", "VERZANLEGENBOX", "ATTRIBUTEBOX", "DATEIINFOBOX", "INFODATEIBOX"}),
            std::vector<std::string>{});
}

}  // namespace
