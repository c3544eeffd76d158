// A machine of its own for each test: drives over folders in a temporary directory.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/text/text.h"

namespace tandor::dos::testing {
namespace fs = std::filesystem;
using namespace text::literals;

// C: ordinary, D: write-protected, E: 1000 bytes, F: without a medium, A: removable.
inline const char* const kMachineIni =
    "[drive A]\ntype=removable\nroot=drives/A\n"
    "[drive C]\nroot=drives/C\n"
    "[drive D]\nroot=drives/D\nreadonly=1\nlabel=NUR LESEN\n"
    "[drive E]\nroot=drives/E\ncapacity=1000\n"
    "[drive F]\nroot=drives/missing\n";

// One search result, reduced to the fields the tests compare. The defaulted equality covers all
// three, so an expected entry has to give name, attribute and size.
struct Found {
  std::string name;  // ANSI
  std::uint8_t attr;
  std::int32_t size;
  bool operator==(const Found&) const = default;
};

// GoogleTest prints mismatches through this operator. The attribute is widened to int because a
// uint8_t would come out as a character, and std::dec is restored so that the size is not printed
// in hexadecimal.
inline std::ostream& operator<<(std::ostream& os, const Found& f) {
  return os << text::AnsiToUtf8(f.name) << " 0x" << std::hex << int(f.attr) << std::dec << " "
            << f.size;
}

class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the generated name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/dos-test-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder = name;
    // No folder is made for F, whose root in the ini stays missing; that is what leaves the drive
    // without a medium.
    for (const char* d : {"A", "C", "D", "E"}) fs::create_directories(folder / "drives" / d);
    std::ofstream(folder / "machine.ini") << kMachineIni;
    // The temporary stream above is closed at the end of its statement, so the ini is complete on
    // disk before the folder is put to use.
    machine::UseFolder(folder);
    Reset();
  }
  // Symbolic links are passed over because fs::permissions follows them, and a dangling one would
  // make it throw.
  void TearDown() override {
    Reset();
    // Read-only folders and files must not keep the clean-up from its work.
    for (auto& e : fs::recursive_directory_iterator(folder))
      if (!e.is_symlink()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }

  // Takes host spelling: forward slashes and exact case. The empty case is separate because
  // appending an empty path would leave a trailing slash, and the result would no longer equal a
  // path without one.
  fs::path Host(const std::string& drive, const std::string& relative = "") const {
    return relative.empty() ? folder / "drives" / drive : folder / "drives" / drive / relative;
  }
  // Writes straight to the host, past the DOS layer, and so stands in for another process. Missing
  // parents are created and an existing file is overwritten.
  void Touch(const fs::path& path, const std::string& content = "") const {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  // A file that cannot be opened gives an empty string, the same as an empty file.
  static std::string ReadHost(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static bool SetXattr(const fs::path& path, std::string_view value) {
    return ::setxattr(path.c_str(), "user.DOSATTRIB", value.data(), value.size(), 0) == 0;
  }

  // Any error ends the loop, not just the end of the matches, so a bad path also gives an empty
  // list.
  static std::vector<Found> List(std::string_view pattern, std::uint8_t mask, FindDetail detail = FindDetail::Full) {
    std::vector<Found> out;
    FindData data;
    for (int e = FindFirst(pattern, mask, data, detail); e == kOk; e = FindNext(data))
      out.push_back({data.name, data.attr, data.size});
    return out;
  }
  // Keeps the order in which the search delivers the names; tests compare against it directly.
  static std::vector<std::string> Names(std::string_view pattern, std::uint8_t mask) {
    std::vector<std::string> out;
    for (const auto& f : List(pattern, mask)) out.push_back(f.name);
    return out;
  }
  // Content is limited to 65,535 bytes by the 16-bit count. The handle is closed even when the
  // write fails, and the write's error then takes precedence over that of the close.
  static int WriteFile(std::string_view path, const std::string& content) {
    Handle h = 0;
    if (int e = Create(path, 0, h)) return e;
    std::uint16_t done = 0;
    int e = Write(h, content.data(), static_cast<std::uint16_t>(content.size()), done);
    const int closed = Close(h);
    return e ? e : closed;
  }
  // One read of at most 65,535 bytes, so a longer file comes back cut. Failure to open or read
  // gives "<error>", which lets a test expect failure with a plain string comparison.
  static std::string ReadAll(std::string_view path) {
    Handle h = 0;
    if (Open(path, OpenMode::Read, h) != kOk) return "<error>";
    std::string out(0xFFFF, '\0');
    std::uint16_t done = 0;
    const int error = Read(h, out.data(), 0xFFFF, done);
    CloseAfterReading(h);
    return error ? "<error>" : out.substr(0, done);
  }

  fs::path folder;
};

}  // namespace tandor::dos::testing
