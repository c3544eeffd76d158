// The progress window's cancel arriving in the middle of a search (tests/support/
// cancel_at_step.h). The left panel, active, shows C:\.
#include "fileops/search.h"
#include "panels/directory_reading.h"
#include "platform/dos/dos.h"
#include "resources/wtndr/dialogs_search.h"
#include "tests/support/cancel_at_step.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

int main(int argc, char** argv) {
  using namespace tandor;
  cancel_at_step::Operation search{wtndr::SearchDialogs(),
                                   [] {
                                     static_cast<void>(dos::ChangeDirectory("C:\\"));
                                     wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Right);
                                     wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Left);
                                     wtndr::Program().leftActive = true;
                                   },
                                   [] { wtndr::SearchCommand(wtndr::Program()); }};
  return cancel_at_step::Run(argc, argv, std::move(search));
}
