// A copy that meets something at a chosen step (tests/support/cancel_at_step.h): built as
// copy_kill_program, it dies there as in a crash (SIGKILL); built as copy_grow_program
// (COPY_SOURCE_GROWS), C:\SRC\A.TXT grows there by 1000 bytes and keeps its time, so
// that the copy holds more than the file's listed size. The panels show C:\SRC\ (left,
// active) and E:\ (the drive of `capacity` bytes), every file of the left one marked.
// Questions are off, so that only the steps let messages through.
#include <fcntl.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <string>

#include "fileops/copy.h"
#include "panels/directory_reading.h"
#include "platform/dos/dos.h"
#include "resources/wtndr/dialogs_copy.h"
#include "tests/support/cancel_at_step.h"

namespace wtndr {
extern const bool multimediaBuild = true;
}  // namespace wtndr

namespace {

using namespace tandor;

#ifdef COPY_SOURCE_GROWS
constexpr bool kSourceGrows = true;
#else
constexpr bool kSourceGrows = false;
#endif

void GrowSource() {
  const std::string host = dos::HostPath("C:\\SRC\\A.TXT")->native();
  struct stat before {};
  ::stat(host.c_str(), &before);
  std::ofstream(host, std::ios::app) << std::string(1000, 'x');
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ::utimensat(AT_FDCWD, host.c_str(), times, 0);
}

void Crash() { std::raise(SIGKILL); }

}  // namespace

int main(int argc, char** argv) {
  cancel_at_step::Operation copy{
      {wtndr::CopyDialog()},
      [] {
        dos::ChangeDirectory("E:\\");
        wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Right);
        dos::ChangeDirectory("C:\\SRC");
        wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Left);
        wtndr::leftActive = true;
      },
      [] {
        wtndr::PanelState& panel = wtndr::ActivePanel();
        for (int i = 2; i <= panel.count; ++i) panel.entries[i]->marked = 1;
        wtndr::CopyCommand();
      },
      kSourceGrows ? GrowSource : Crash};
  return cancel_at_step::Run(argc, argv, std::move(copy), [] { wtndr::confirmCommands = false; });
}
