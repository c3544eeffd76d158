// DOS's standard output and error reach the host's terminal in UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/dos.h"

namespace tandor::dos {
namespace {

TEST(Console, OemTextArrivesAsUtf8) {
  const std::string oem = "ben\x94tigt \x81\xe1\r\n";  // ö, ü and ß in code page 850
  std::uint16_t done = 0;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Write(kStandardOutput, oem.data(), static_cast<std::uint16_t>(oem.size()), done), kOk);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "benötigt üß\r\n");
  EXPECT_EQ(done, oem.size());  // bytes taken, not bytes shown
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Write(kStandardError, "\x94", 1, done), kOk);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ö");
}

}  // namespace
}  // namespace tandor::dos
