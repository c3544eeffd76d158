// The progress window's cancel arriving in the middle of a delete (tests/support/
// cancel_at_step.h). The panels show C:\WORK\ (left, active) and C:\, with every entry of
// the left one marked. Questions are switched off, so that only the steps let messages
// through.
#include "fileops/delete.h"
#include "panels/directory_reading.h"
#include "platform/dos/dos.h"
#include "resources/wtndr/dialogs_delete.h"
#include "tests/support/cancel_at_step.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

int main(int argc, char** argv) {
  using namespace tandor;
  cancel_at_step::Operation remove{
      wtndr::DeleteDialogs(),
      [] {
        static_cast<void>(dos::ChangeDirectory("C:\\"));  // a wrong directory shows in the panels' dump
        wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Right);
        static_cast<void>(dos::ChangeDirectory("C:\\WORK"));
        wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Left);
        wtndr::Program().leftActive = true;
      },
      [] {
        wtndr::PanelState& panel = wtndr::ActivePanel();
        for (int i = 2; i <= panel.count; ++i) panel.entries[i]->marked = 1;
        wtndr::DeleteCommand(wtndr::Program());
      }};
  return cancel_at_step::Run(argc, argv, std::move(remove), [] { wtndr::Program().confirmCommands = false; });
}
