// Paths as programs and persons type them, resolved on a small machine: a path that
// resolves stays beneath its drive's root, and an existing entry's full path leads to it.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/check.h"
#include "platform/dos/dos.h"
#include "platform/machine/machine.h"

using namespace tandor;
using fuzz::Check;
namespace fs = std::filesystem;

namespace {

struct SmallMachine {
  fs::path folder = fs::temp_directory_path() / ("tandor-fuzz-paths-" + std::to_string(::getpid()));
  fs::path root = folder / "drives/C";
  SmallMachine() {
    fs::create_directories(root / "WINDOWS/SYSTEM");
    fs::create_directories(root / "long folder name");
    std::ofstream(root / "WINDOWS/WIN.INI") << "[windows]\n";
    std::ofstream(root / "long folder name/a.b.c.txt") << "x";
    std::ofstream(folder / "machine.ini") << "[drive C]\nroot=drives/C\n[drive D]\nroot=missing\n";
    machine::UseFolder(folder);
  }
  ~SmallMachine() {
    std::error_code error;
    fs::remove_all(folder, error);
  }
};

bool Beneath(const fs::path& path, const fs::path& root) {
  auto relative = path.lexically_normal().lexically_relative(root);  // "." for the root
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const SmallMachine machine;
  auto input = fuzz::Bytes(data, size);
  auto path = fuzz::NextPart(input);
  dos::Reset();
  if (!input.empty()) static_cast<void>(dos::ChangeDirectory(fuzz::NextPart(input)));  // any directory will do

  dos::ResolvedPath resolved;
  if (dos::ResolvePath(path, resolved) == dos::kOk && resolved.drive == 2) {
    Check(Beneath(resolved.host, machine.root), "a path stays on its drive");
    dos::ResolvedPath again;  // a new name keeps the case it was given, so only existing ones
    if (fs::exists(resolved.host))
      Check(dos::ResolvePath(resolved.dosPath, again) == dos::kOk && again.host == resolved.host,
            "an existing entry's full path resolves to it again");
  }
  dos::FindData found;
  for (int result = dos::FindFirst(path, 0x37, found); result == dos::kOk; result = dos::FindNext(found)) {
  }
  return 0;
}
