/*
 * Turns a program's OEM output into UTF-8 on the host's stdout or stderr, flushed at each call.
 */
#include <cstdio>

#include "platform/dos/internal.h"
#include "platform/text/text.h"

namespace tandor::dos::detail {

int WriteToConsole(Handle handle, std::string_view oem, std::uint16_t& done) {
  done = 0;
  std::FILE* stream = handle == kStandardError ? stderr : stdout;
  const std::string utf8 = text::OemToUtf8(oem);
  if (std::fwrite(utf8.data(), 1, utf8.size(), stream) != utf8.size() || std::fflush(stream) != 0) return kWriteFault;
  // Counted in OEM bytes, since the UTF-8 may be longer; a failure leaves 0.
  done = static_cast<std::uint16_t>(oem.size());
  return kOk;
}

}  // namespace tandor::dos::detail
