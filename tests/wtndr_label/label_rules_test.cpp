/*
 * Pins the text rules for labelling a volume: how module stem and label become a command line, and
 * which typed labels get a message back instead of an empty string.
 */
#include <gtest/gtest.h>

#include "panels/volume_label.h"

namespace wtndr {
namespace {

TEST(LabelUtilityCommandLine, ModuleStemThenLabelThenFixedWord) {
  EXPECT_EQ(LabelUtilityCommandLine("C:\\WTNDR\\wtndrMO", "DATEN"), "C:\\WTNDR\\wtndrMO1.EXE DATEN AS>NUL");
  EXPECT_EQ(LabelUtilityCommandLine("C:\\WTNDR\\wtndrMO", "MEINE DATEN"),
            "C:\\WTNDR\\wtndrMO1.EXE MEINE DATEN AS>NUL");
}

TEST(LabelRefusal, EmptyAndLongerThanElevenAreRefused) {
  struct Case {
    const char* typed;
    bool refused;
  };
  // ELFZEICHEN1 with its 11 characters is the longest label accepted; ZWOELFZEICHE with 12 is
  // refused.
  for (const Case& c : {Case{"", true}, Case{"A", false}, Case{"ELFZEICHEN1", false},
                        Case{"ZWOELFZEICHE", true}, Case{"VIERZEHNZEICHE", true}})
    EXPECT_EQ(!LabelRefusal(c.typed).empty(), c.refused) << c.typed;
  EXPECT_EQ(LabelRefusal(""), "Sie haben keinen Namen eingegeben.");
}

}  // namespace
}  // namespace wtndr
