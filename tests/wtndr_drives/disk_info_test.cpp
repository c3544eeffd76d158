/*
 * Checks the texts that describe a drive: numbers grouped by thousands, the used share in percent
 * and the kind of medium. German notation applies, with a point between groups and a comma before
 * decimals.
 */
#include <gtest/gtest.h>

#include <string>

#include "panels/disk_info.h"
#include "platform/shell/queries.h"

namespace wtndr {
namespace {

// A minus sign does not count as a digit: "-1000" becomes "-1.000".
TEST(GroupThousands, PutsAPointBetweenGroupsOfThreeFromTheRight) {
  const struct {
    const char* number;
    const char* grouped;
  } cases[] = {
      {"0", "0"},          {"512", "512"},           {"1000", "1.000"},
      {"123456", "123.456"}, {"1457664", "1.457.664"}, {"42674176", "42.674.176"},
      {"2147483647", "2.147.483.647"}, {"-1", "-1"}, {"-1000", "-1.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(GroupThousands(c.number), c.grouped) << c.number;
}

// The share is (total - free) / total: 10000 with 5433 free gives 4567 used, "45,67". It is
// rounded, so one free unit of 2147483647 still shows "100,00". A total of 0 or -1 gives the
// fallback text instead of a division.
TEST(UsageText, TwoDecimalsWithACommaAndNoShareWithoutASize) {
  const struct {
    std::int32_t total, free;
    const char* text;
  } cases[] = {
      {10000, 5433, "45,67 % belegt"},
      {512, 0, "100,00 % belegt"},
      {512, 512, "0,00 % belegt"},
      {3, 2, "33,33 % belegt"},
      {2147483647, 1, "100,00 % belegt"},
      {0, 0, "<nicht ermittelbar>"},
      {-1, -1, "<nicht ermittelbar>"},
  };
  for (const auto& c : cases) EXPECT_EQ(UsageText(c.total, c.free), c.text) << c.total << " " << c.free;
}

TEST(MediumText, NamesTheThreeKindsOnly) {
  using namespace tandor::shell;
  EXPECT_EQ(MediumText(kDriveFixed), "Festplatte");
  EXPECT_EQ(MediumText(kDriveRemovable), "Diskette");
  EXPECT_EQ(MediumText(kDriveRemote), "Netzwerk");
  for (int other : {0, 1, 5, 6}) EXPECT_EQ(MediumText(other), "<nicht ermittelbar>") << other;
}

}  // namespace
}  // namespace wtndr
