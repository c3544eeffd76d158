// Host names as DOS sees them: direct 8.3 names, generated aliases, and the FCB form that
// listings match patterns in.
#include "fuzz/check.h"
#include "platform/dos/internal.h"
#include "platform/text/text.h"

using namespace tandor;
using namespace tandor::dos::detail;
using fuzz::Check;

// The input is a host name, a NUL and a pattern; without a NUL the pattern is empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto input = fuzz::Bytes(data, size);
  auto hostName = fuzz::NextPart(input);
  auto pattern = fuzz::NextPart(input);

  auto direct = DirectDosName(hostName);
  // An empty answer means that the host name has no direct form, so there is nothing to check.
  if (!direct.empty()) Check(IsValidName(direct), "a direct name is a valid 8.3 name");
  for (int attempt : {0, 1, 7, 8, 40, 41, 63}) {
    auto alias = AliasFor(hostName, attempt);
    Check(IsValidName(alias), "an alias is a valid 8.3 name");
    // The second call has the same arguments, so a result that hung on earlier calls would show
    // here.
    Check(alias == AliasFor(hostName, attempt), "an alias depends on the host name alone");
  }

  auto oemPattern = text::Utf8ToOem(pattern);
  auto pattern11 = FcbForm(oemPattern), name11 = FcbForm(text::Utf8ToOem(hostName));
  Check(pattern11.size() == 11 && name11.size() == 11, "FCB forms have 11 characters");
  // Any answer is right for unrelated names; the call only has to return without a crash.
  MatchesFcb(pattern11, name11);
  if (IsValidName(oemPattern)) Check(MatchesFcb(pattern11, pattern11), "a name matches itself");
  HasWildcards(oemPattern);
  HasProgramExtension(oemPattern);
  return 0;
}
