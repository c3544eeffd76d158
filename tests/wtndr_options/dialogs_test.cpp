/*
 * Validates the option dialogs against the three template names expected, where an empty list
 * means no complaint.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "resources/wtndr/dialogs_options.h"

namespace wtndr {
namespace {

TEST(OptionDialogs, TemplatesAreComplete) {
  EXPECT_EQ(tandor::user::ValidateDialogTemplates(OptionDialogs(), {"BESTBOX", "MAUSTAUSCHBOX", "SORTIERBOX"}),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace wtndr
