/*
 * Checks the texts and templates of the about box: the choice of template by font cell, free
 * memory, system resources and the processor line. The functions under test take their values as
 * arguments, so the cases need neither a window nor a real machine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/about_box.h"
#include "platform/text/text.h"
#include "resources/wtndr/dialogs_about.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;

// Width and height must both match: 8x20 and 10x16 mix the two fonts and get no box.
TEST(AboutBox, OnlyTheTwoSystemFontsHaveABox) {
  EXPECT_STREQ(AboutBoxFor({8, 16}), "ABOUT640BOX");
  EXPECT_STREQ(AboutBoxFor({10, 20}), "ABOUT800BOX");
  for (tandor::gdi::Size other : {tandor::gdi::Size{8, 20}, {10, 16}, {7, 14}, {0, 0}})
    EXPECT_EQ(AboutBoxFor(other), nullptr) << other.width << "x" << other.height;
}

// Partial kilobytes are dropped, so 1023 bytes show 0. The count is unsigned: 0x80000000 would be
// negative in a signed 32-bit number, but gives 2097152 KB.
TEST(AboutBox, FreeMemoryInWholeKilobytesAlsoAbove2Gigabytes) {
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "0"}, {1023, "0"}, {1024, "1"}, {8 * 1024 * 1024 + 1000, "8192"},
      {0x80000000u, "2097152"}, {0xFFFFFFFFu, "4194303"}};
  for (const auto& [bytes, kilobytes] : cases)
    EXPECT_EQ(FreeMemoryText(bytes), std::string(kilobytes) + std::string(" KB verfügbar"_ansi)) << bytes;
}

TEST(AboutBox, SystemResourcesShowTheSmallerShareInTwoPlaces) {
  struct Case {
    int gdi, user;
    const char* shown;
  };
  const Case cases[] = {{37, 52, "37 % "}, {52, 37, "37 % "}, {5, 90, " 5 % "}, {100, 100, "100 % "}, {0, 40, " 0 % "}};
  for (const Case& c : cases)
    EXPECT_EQ(SystemResourcesText(c.gdi, c.user), std::string(c.shown) + std::string("verfügbar"_ansi))
        << c.gdi << " " << c.user;
}

// The blank belongs to the class text passed in, so an empty class leaves no blank in front.
TEST(AboutBox, ProcessorTextFollowsTheClass) {
  EXPECT_EQ(ProcessorText("386 "), "386 Prozessor");
  EXPECT_EQ(ProcessorText(""), "Prozessor");
}

TEST(AboutBox, DialogTemplatesAreComplete) {
  RegisterAboutPicture();
  EXPECT_EQ(tandor::user::ValidateDialogTemplates(AboutDialogs(), {"ABOUT640BOX", "ABOUT800BOX"}),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace wtndr
