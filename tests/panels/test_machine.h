// A small machine for tests: a temporary folder with machine.ini, drive C: (label
// SYSTEM, a Windows directory) and an empty drive D:, made the machine of the process.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"

namespace wtndr::testing {

class TestMachine {
 public:
  TestMachine() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wtndr-test-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    std::filesystem::create_directories(folder_ / "drives/C/WINDOWS");
    std::filesystem::create_directories(folder_ / "drives/D");
    std::ofstream(folder_ / "machine.ini") << "[windows]\n"
                                              "windir=C:\\WINDOWS\n"
                                              "[drive C]\n"
                                              "type=fixed\n"
                                              "root=drives/C\n"
                                              "label=SYSTEM\n"
                                              "[drive D]\n"
                                              "type=fixed\n"
                                              "root=drives/D\n";
    tandor::machine::UseFolder(folder_);
  }
  ~TestMachine() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  TestMachine(const TestMachine&) = delete;
  TestMachine& operator=(const TestMachine&) = delete;

  // Host path of a file or folder of drive `drive`, relative to its root ("SUB/A.TXT").
  std::filesystem::path Host(char drive, const std::string& relative) const {
    return folder_ / "drives" / std::string(1, drive) / relative;
  }
  void Directory(char drive, const std::string& relative) const {
    std::filesystem::create_directories(Host(drive, relative));
  }
  void File(char drive, const std::string& relative, std::uintmax_t size = 0) const {
    std::ofstream(Host(drive, relative)).close();
    std::filesystem::resize_file(Host(drive, relative), size);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace wtndr::testing
