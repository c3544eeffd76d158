// A directory swapped for a link to a folder outside the drive while a delete or a move
// works through its tree (tests/support/cancel_at_step.h, the swap taking the cancel's
// place at step N). The panels show C:\WORK\ (left, active) and C:\DEST\; C:\WORK\TREE is
// marked. With the argument "move" it is moved into C:\DEST\, else deleted; questions are
// off.
#include <filesystem>
#include <string_view>

#include "fileops/delete.h"
#include "fileops/move.h"
#include "panels/directory_reading.h"
#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "resources/wtndr/dialogs_delete.h"
#include "resources/wtndr/dialogs_move.h"
#include "tests/support/cancel_at_step.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

namespace {

namespace fs = std::filesystem;
using namespace tandor;

// SUB goes out of the drive; a link to the folder outside, relative as a person would
// make it, takes its place.
void SwapSubdirectoryForLink() {
  const fs::path sub = *dos::HostPath("C:\\WORK\\TREE\\SUB");
  fs::rename(sub, machine::Current().folder / "moved");
  fs::create_directory_symlink("../../../../outside", sub);
}

void MarkTree() {
  wtndr::PanelState& panel = wtndr::ActivePanel();
  for (int i = 1; i <= panel.count; ++i)
    if (panel.entries[i]->name == "TREE") panel.entries[i]->marked = 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool move = argc > 1 && std::string_view(argv[1]) == "move";
  cancel_at_step::Operation operation{
      move ? std::vector{wtndr::MoveDialog()} : wtndr::DeleteDialogs(),
      [] {
        static_cast<void>(dos::ChangeDirectory("C:\\DEST"));  // a wrong directory shows in the panels' dump
        wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Right);
        static_cast<void>(dos::ChangeDirectory("C:\\WORK"));
        wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Left);
        wtndr::Program().leftActive = true;
      },
      [move] {
        MarkTree();
        move ? wtndr::MoveCommand(wtndr::Program()) : wtndr::DeleteCommand(wtndr::Program());
      },
      SwapSubdirectoryForLink};
  return cancel_at_step::Run(argc, argv, std::move(operation), [] { wtndr::Program().confirmCommands = false; });
}
