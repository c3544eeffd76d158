// Usage counts: how many instances of a program file run on the machine right now.
// Each instance holds an advisory lock in run/usage/ that dies with its process, so a
// crashed instance no longer counts.
#pragma once

#include <string>
#include <string_view>

namespace tandor::shell {

// The usage count of this program's own module (1 for the first instance); the first
// call makes this process count as an instance.
int ModuleUsage();

// The same for any program key (ModuleKey() of that program); RegisterInstance makes
// this process count once more for `key`, until it ends.
void RegisterInstance(std::string_view key);
int CountInstances(std::string_view key);

// What identifies this program's file on the machine: its DOS path (ModuleFileName).
std::string ModuleKey();

}  // namespace tandor::shell
