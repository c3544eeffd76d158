// Conversions between UTF-8 (host names, scripts), ANSI and OEM, and the case tables.
#include "fuzz/check.h"
#include "platform/text/text.h"

using namespace tandor;
using fuzz::Check;

// Takes the same bytes once as text of a code page and once as UTF-8, so malformed UTF-8 is tried
// too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto input = fuzz::Bytes(data, size);
  for (auto page : {text::CodePage::Ansi, text::CodePage::Oem}) {
    bool lossless = false;
    // The && makes sure that lossless is read only after FromUtf8 has set it.
    Check(text::FromUtf8(page, text::ToUtf8(page, input), &lossless) == input && lossless,
          "every byte of a code page survives the way through UTF-8");
    auto converted = text::FromUtf8(page, input, &lossless);
    // Each code page byte needs at most three bytes in UTF-8: 10 characters give 30 at most.
    if (lossless) Check(text::ToUtf8(page, converted).size() <= 3 * converted.size(), "UTF-8 length");
  }
  Check(text::AnsiToOem(input).size() == size && text::OemToAnsi(input).size() == size,
        "one byte, one character");
  Check(text::AnsiUpper(input).size() == size && text::AnsiLower(input).size() == size &&
            text::OemUpper(input).size() == size,
        "case changes keep the length");
  return 0;
}
