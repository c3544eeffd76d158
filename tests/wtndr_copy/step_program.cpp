// A copy that meets something at a chosen step (tests/support/cancel_at_step.h): built as
// copy_kill_program, it dies there as in a crash (SIGKILL); built as copy_grow_program
// (COPY_SOURCE_GROWS), C:\SRC\A.TXT grows there by 1000 bytes and keeps its time, so
// that the copy holds more than the file's listed size; built as copy_hold_program
// (COPY_TEMPORARIES_HELD), another copy at work in E:\ (a process of its own) holds
// E:\~COPY000.$$$ until this program ends and E:\~COPY001.$$$ until that step. The panels
// show C:\SRC\ (left, active) and E:\ (the drive of `capacity` bytes), every file of the
// left one marked. Questions are off, so that only the steps let messages through.
#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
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

void GrowSource() {
  const std::string host = dos::HostPath("C:\\SRC\\A.TXT")->native();
  struct stat before {};
  ::stat(host.c_str(), &before);
  std::ofstream(host, std::ios::app) << std::string(1000, 'x');
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ::utimensat(AT_FDCWD, host.c_str(), times, 0);
}

void Crash() { std::raise(SIGKILL); }

int releaseRequest = -1, holderAnswer = -1;

char Await(int from) {
  char answer = 0;
  return ::read(from, &answer, 1) == 1 ? answer : 0;
}

void HoldTemporaries(int requests, int answers) {
  dos::Handle whole = 0, brief = 0;
  const bool held = dos::Open("E:\\~COPY000.$$$", dos::OpenMode::Read, whole) == dos::kOk &&
                    dos::Hold(whole) == dos::kOk &&
                    dos::Open("E:\\~COPY001.$$$", dos::OpenMode::Read, brief) == dos::kOk &&
                    dos::Hold(brief) == dos::kOk;
  (void)!::write(answers, held ? "h" : "f", 1);
  Await(requests);
  dos::CloseAfterReading(brief);
  (void)!::write(answers, "r", 1);
  Await(requests);  // nothing comes: the pipe closes when this program ends
  ::_exit(0);
}

void StartHolder() {
  int requests[2], answers[2];
  if (::pipe(requests) != 0 || ::pipe(answers) != 0) std::abort();
  const pid_t holder = ::fork();
  if (holder < 0) std::abort();
  if (holder == 0) {
    ::close(requests[1]);
    ::close(answers[0]);
    HoldTemporaries(requests[0], answers[1]);
  }
  ::close(requests[0]);
  ::close(answers[1]);
  releaseRequest = requests[1];
  holderAnswer = answers[0];
  if (Await(holderAnswer) != 'h') std::abort();
}

void ReleaseOne() {
  (void)!::write(releaseRequest, "r", 1);
  if (Await(holderAnswer) != 'r') std::abort();
}

#ifdef COPY_SOURCE_GROWS
constexpr bool kSourceGrows = true;
#else
constexpr bool kSourceGrows = false;
#endif
#ifdef COPY_TEMPORARIES_HELD
constexpr bool kTemporariesHeld = true;
#else
constexpr bool kTemporariesHeld = false;
#endif

}  // namespace

int main(int argc, char** argv) {
  cancel_at_step::Operation copy{
      {wtndr::CopyDialog()},
      [] {
        static_cast<void>(dos::ChangeDirectory("E:\\"));  // a wrong directory shows in the panels' dump
        wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Right);
        static_cast<void>(dos::ChangeDirectory("C:\\SRC"));
        wtndr::ReadPanelFromCurrentDirectory(0, wtndr::Side::Left);
        wtndr::Program().leftActive = true;
      },
      [] {
        wtndr::PanelState& panel = wtndr::ActivePanel();
        for (int i = 2; i <= panel.count; ++i) panel.entries[i]->marked = 1;
        wtndr::CopyCommand(wtndr::Program());
      },
      kSourceGrows ? GrowSource : kTemporariesHeld ? ReleaseOne : Crash};
  return cancel_at_step::Run(argc, argv, std::move(copy), [] {
    wtndr::Program().confirmCommands = false;
    if (kTemporariesHeld) StartHolder();
  });
}
