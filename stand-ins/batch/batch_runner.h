// The batch runner: runs the lines of a DOS batch file (OEM text) through the DOS services
// of this process, writing what DOS would show as UTF-8.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::batch {

class BatchRunner {
 public:
  struct Host {
    std::function<void()> waitForKey;
    // Runs a command line (UTF-8) with the host shell in a host folder, waiting for it.
    std::function<void(const std::string& commandLine, const std::string& folder)> run;
  };

  BatchRunner(std::ostream& out, Host host) : out_(out), host_(std::move(host)) {}

  void RunLines(const std::vector<std::string>& oemLines);
  void RunLine(std::string_view oemLine);

 private:
  void Echo(std::string_view rest);
  void ChangeDirectory(std::string_view rest);
  void ChangeDrive(std::string_view line);
  void Call(std::string_view rest);
  std::string Prompt() const;

  std::ostream& out_;
  Host host_;
  bool echo_ = true;
};

}  // namespace tandor::batch
