// The lines the control panel shows for a machine (ANSI): Windows version and mode,
// processor, screen, dialog base units, then one line per drive.
#pragma once

#include <string>
#include <vector>

#include "platform/machine/machine.h"

namespace tandor::control {

std::vector<std::string> SettingsLines(const machine::Machine& m);

}  // namespace tandor::control
