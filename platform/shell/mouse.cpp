/*
 * Keeps the swap state as one character in a session file, read again on each query, so that a
 * change made by another process is seen at once.
 */
#include "platform/shell/mouse.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "platform/shell/observer.h"
#include "platform/shell/session_folder.h"

namespace tandor::shell {

namespace {
std::filesystem::path StateFile() { return SessionSubfolder("") / "swapmouse"; }
}  // namespace

bool MouseButtonsSwapped() {
  std::ifstream in(StateFile());
  // Stays '0', not swapped, when the file is missing or empty.
  char c = '0';
  in >> c;
  return c == '1';
}

bool SwapMouseButtons(bool swapped) {
  bool before = MouseButtonsSwapped();
  auto file = StateFile();
  auto temporary = file;
  // The process number keeps two programs writing at once from sharing a temporary file.
  temporary += "." + std::to_string(::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool written = fd >= 0 && ::write(fd, swapped ? "1\n" : "0\n", 2) == 2;
  if (fd >= 0) ::close(fd);
  std::error_code error;
  if (written) {
    std::filesystem::rename(temporary, file, error);  // readers never see half a file
  } else {
    std::filesystem::remove(temporary, error);
  }
  TheObserver().MouseSwapped(swapped);
  return before;
}

}  // namespace tandor::shell
