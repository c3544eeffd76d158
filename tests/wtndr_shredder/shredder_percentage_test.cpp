#include <gtest/gtest.h>

#include <cstdint>

#include "core/build_variant.h"
#include "fileops/shredder.h"

namespace wtndr {

// The library asks which build it is in; the program defines it.
extern const bool multimediaBuild = true;

namespace {

struct Step {
  int pass;
  std::int64_t written;
  std::int32_t size;
  std::int32_t percentage;
};

// Pass 1 counts to 50, pass 2 from 50 to 100; a record beyond a small file is capped
// however far it reaches, and halves round up.
TEST(ShredPercentage, FollowsTheRecordsWritten) {
  const Step steps[] = {
      {1, 2048, 1, 50},          {2, 2048, 1, 100},          {1, 2048, 4096, 25},
      {1, 4096, 4096, 50},       {2, 2048, 4096, 75},        {2, 4096, 4096, 100},
      {1, 2048, 2049, 50},       {1, 4096, 2049, 50},        {1, 1, 100, 1},
      {1, 2048, 2147483647, 0},  {2, 2147481600, 2147483647, 100},
      {1, 2048, 200000, 1},      {1, 4096, 400000, 1},       {1, 3, 200, 1},
      {2, 1, 200, 50},
  };
  for (const Step& step : steps)
    EXPECT_EQ(ShredPercentage(step.pass, step.written, step.size), step.percentage)
        << "pass " << step.pass << " written " << step.written << " of " << step.size;
}

}  // namespace
}  // namespace wtndr
