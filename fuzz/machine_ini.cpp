// machine.ini, as every program reads it at its start.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/check.h"
#include "platform/machine/machine.h"

using namespace tandor;
namespace fs = std::filesystem;

namespace {

// Machines are read from a folder; each process has one of its own for the inputs.
struct TemporaryFolder {
  fs::path path = fs::temp_directory_path() / ("tandor-fuzz-machine-" + std::to_string(::getpid()));
  TemporaryFolder() { fs::create_directories(path); }
  ~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

const fs::path& Folder() {
  static const TemporaryFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(Folder() / "machine.ini", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  auto machine = machine::Load(Folder());
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    if (const auto* drive = machine.FindDrive(letter)) {
      fuzz::Check(drive->letter == letter, "a drive is found under its own letter");
      fuzz::Check(drive->label.size() <= 11, "labels have at most 11 characters");
    }
  return 0;
}
