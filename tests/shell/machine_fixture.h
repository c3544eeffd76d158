// A fresh machine folder per test, made the machine of this process and of the
// processes it starts.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace tandor::shell::testing {

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes machine.ini and makes it the current machine.
  void UseMachine(const std::string& ini);
  void WriteFile(const std::filesystem::path& path, const std::string& content);
  std::string ReadFile(const std::filesystem::path& path);
  // A test program of build/bin.
  static std::string TestProgram(const std::string& name);
  // Waits until `predicate` holds, at most `ms` (long: a loaded machine only takes longer).
  template <typename Predicate>
  static bool WaitFor(Predicate predicate, int ms = 60000);

  std::filesystem::path folder;
};

bool SleepABit();

template <typename Predicate>
bool MachineTest::WaitFor(Predicate predicate, int ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < deadline) {
    if (predicate()) return true;
    SleepABit();
  }
  return predicate();
}

// A child process of the test, killed when the object goes unless it ended.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // The next line of its standard output ("" at its end).
  std::string ReadLine();
  void Kill();
  int Wait();   // exit status, or 128 + signal
  int pid() const { return pid_; }

 private:
  int pid_ = -1;
  int out_ = -1;
  bool ended_ = false;
};

}  // namespace tandor::shell::testing
