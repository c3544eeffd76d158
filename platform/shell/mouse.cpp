#include "platform/shell/mouse.h"

#include <unistd.h>

#include <fstream>

#include "platform/automation/transcript.h"
#include "platform/shell/session_folder.h"

namespace tandor::shell {

namespace {
std::filesystem::path StateFile() { return SessionSubfolder("") / "swapmouse"; }
}  // namespace

bool MouseButtonsSwapped() {
  std::ifstream in(StateFile());
  char c = '0';
  in >> c;
  return c == '1';
}

bool SwapMouseButtons(bool swapped) {
  bool before = MouseButtonsSwapped();
  auto file = StateFile();
  auto temporary = file;
  temporary += "." + std::to_string(::getpid());
  std::ofstream(temporary) << (swapped ? "1\n" : "0\n");
  std::error_code error;
  std::filesystem::rename(temporary, file, error);  // readers never see half a file
  automation::Record(swapped ? "swapmouse 1" : "swapmouse 0");
  return before;
}

}  // namespace tandor::shell
