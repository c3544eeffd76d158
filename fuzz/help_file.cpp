// Help sources (compiled at build time) and compiled help files (read by the viewer).
#include "fuzz/check.h"
#include "platform/shell/help_file.h"

using namespace tandor;
using fuzz::Check;

namespace {

// Follows every reference and builds views as a reader would. The results of the lookups are
// dropped, because a title or keyword from arbitrary bytes need not exist; only the topic numbers
// of a view are checked.
void Use(const shell::HelpFile& help, std::string_view keyword) {
  for (const auto& topic : help.topics)
    for (const auto& line : topic.lines)
      for (const auto& title : shell::References(line)) help.TopicNamed(title);
  help.Keywords();
  for (unsigned command : {0x101u, 3u, 4u}) {
    auto view = shell::ViewFor(help, command, keyword);
    for (int topic : view.topics)
      Check(topic >= 0 && topic < static_cast<int>(help.topics.size()), "a view shows topics of the file");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto input = fuzz::Bytes(data, size);
  auto keyword = fuzz::NextPart(input);
  std::string error;
  // The same bytes are tried as a source here and as a compiled file below, since either reader
  // must cope with any input.
  if (auto source = shell::ParseHelpSource(input, error)) {
    Use(*source, keyword);
    auto compiled = shell::CompiledHelpFile(*source);
    auto again = shell::ParseHelpFile(compiled, error);
    Check(again.has_value(), "a compiled help file reads back");
    // Comparing the compiled bytes covers the whole content without a comparison of topics one by
    // one.
    Check(shell::CompiledHelpFile(*again) == compiled, "reading back keeps every topic");
  }
  if (auto file = shell::ParseHelpFile(input, error)) Use(*file, keyword);
  return 0;
}
