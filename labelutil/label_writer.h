// The label utility wtndrmo1: writes the volume label of the current drive through the
// DOS label services. Texts are ANSI.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wtndrmo1 {

enum ExitCode : int {
  kLabelWritten = 0,
  kTooFewArguments = 1,
  kLabelNotWritten = 986,
};

// The first 11 characters of `label` become the current drive's label: the label found
// is renamed; a drive without one first gets the label "_", at most three tries.
bool WriteCurrentDriveLabel(std::string_view label);

// The whole program: `arguments` without the program's name. Too few of them write the
// note to DOS's standard output (OEM, DOS line ends).
int RunLabelUtility(const std::vector<std::string>& arguments);

}  // namespace wtndrmo1
