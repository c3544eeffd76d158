// Profile (INI) files: any bytes read back unchanged, and a change is found again after
// the document is read anew. Input: section NUL key NUL value NUL document.
#include "fuzz/check.h"
#include "platform/profile/profile_document.h"

using namespace tandor;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto input = fuzz::Bytes(data, size);
  auto whole = input;
  auto section = fuzz::NextPart(input);
  auto key = fuzz::NextPart(input);
  auto value = fuzz::NextPart(input);

  for (auto bytes : {whole, input}) {
    auto document = profile::ProfileDocument::Parse(bytes);
    Check(document.Bytes() == bytes, "every line is kept as it was");
    document.Find(section, key);
    profile::ParseProfileInt(value);
    if (document.Set(section, key, value)) {
      auto reread = profile::ProfileDocument::Parse(document.Bytes());
      auto found = reread.Find(section, key);
      Check(found.has_value(), "a written key is found again");
    }
    if (document.Set(section, key, std::nullopt))
      Check(!profile::ProfileDocument::Parse(document.Bytes()).Find(section, key), "a removed key is gone");
  }
  return 0;
}
