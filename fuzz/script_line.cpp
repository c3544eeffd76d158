// Script lines, as a run reads them one at a time.
#include "fuzz/check.h"
#include "platform/automation/script.h"

using namespace tandor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto input = fuzz::Bytes(data, size);
  int number = 0;
  // The <= also passes on the empty line after a last line end: "a\n" gives "a" and "", and empty
  // input gives one empty line.
  for (std::size_t at = 0; at <= input.size();) {
    auto end = input.find('\n', at);
    if (end == std::string_view::npos) end = input.size();
    std::string error;
    auto command = automation::ParseLine(input.substr(at, end - at), ++number, error);
    fuzz::Check(!command || error.empty(), "a parsed line has no error");
    automation::KeyByName(input.substr(at, end - at));
    // Without a further line end this becomes size + 1, which ends the loop.
    at = end + 1;
  }
  return 0;
}
