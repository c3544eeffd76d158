// tandor-run's --drive X:=FOLDER[,readonly][,removable]: a host folder as a drive of the
// machine, checked before anything is written and then kept in machine.ini.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/machine.h"

namespace tandor::run {

struct DriveOption {
  char letter = 'D';
  std::filesystem::path folder;  // absolute
  bool readOnly = false;
  bool removable = false;
};

// The option's value; nothing and `error` for a malformed one.
std::optional<DriveOption> ParseDriveOption(std::string_view value, std::string& error);

// Empty when the options can be applied to `machine`, else what is wrong, one line: a
// folder that is missing or cannot be read, two drives over one folder, a drive over the
// machine folder or a folder holding it, a folder machine.ini cannot name.
std::string CheckDriveOptions(const std::vector<DriveOption>& options, const machine::Machine& machine);

// Writes the drives into the machine.ini of `machineFolder`; false when it cannot.
bool ApplyDriveOptions(const std::vector<DriveOption>& options, const std::filesystem::path& machineFolder);

}  // namespace tandor::run
