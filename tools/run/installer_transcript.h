// What tandor-run learns from the installer's transcript: whether the installation
// succeeded, and otherwise what failed and how far it got.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace tandor::run {

// How far the installer got: its checks of the paths, writing wtndr.INI, or copying files
// (the copy that failed is the first whose target differs from its source).
enum class InstallStage { Checks, Settings, Files };

struct InstallerOutcome {
  bool succeeded = false;
  std::string failure;                // the installer's first message about it (UTF-8, one line)
  InstallStage stage = InstallStage::Checks;
  std::vector<std::string> warnings;  // messages of an installation that still succeeded
};

// `status` is the installer's exit status.
InstallerOutcome ReadInstallerTranscript(std::istream& transcript, int status);

}  // namespace tandor::run
