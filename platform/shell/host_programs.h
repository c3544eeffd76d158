// The host programs the shell services run: the platform's own (TANDOR_HOME/bin), and a
// terminal and a text editor of the host, each configurable in machine.ini [programs].
// Host texts are UTF-8.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandor::shell {

using HostCommand = std::vector<std::string>;

// TANDOR_HOME, else the folder above the running program's bin/.
std::filesystem::path Home();
// A program of Home()/bin, when it is there.
std::optional<std::filesystem::path> PlatformProgram(std::string_view name);
// Whether a host file is one of the platform's own programs (they take DOS paths, every
// other host program host paths): those carry the ELF section kPlatformProgramSection,
// which platform/automation/run.cpp places in every program that makes a run of its own.
inline constexpr std::string_view kPlatformProgramSection = ".tandor_program";
bool IsPlatformProgram(const std::filesystem::path& program);

// Words separated by blanks; runs of blanks count as one.
std::vector<std::string> SplitAtBlanks(std::string_view text);
// A host program name looked up on PATH (a name with "/" is taken as it is); nothing when
// it cannot be executed.
std::optional<std::filesystem::path> FindHostProgram(std::string_view name);
// A command line of [programs] or the environment as a command with its program found.
std::optional<HostCommand> HostCommandFrom(std::string_view commandLine);

// The value of `key` in machine.ini [programs], when it has one.
std::optional<std::string> ConfiguredProgram(const std::string& key);

// A terminal window: [programs] TERMINAL=, else x-terminal-emulator, else xterm.
std::optional<HostCommand> Terminal();
// A terminal window that runs `command` (terminals take it after "-e").
std::optional<HostCommand> TerminalRunning(const HostCommand& command);
// A text editor to which files are appended: [programs] EDITOR=, else $VISUAL or $EDITOR
// in a terminal, else a graphical editor found on PATH, else the system's console editor
// (sensible-editor, editor) in a terminal.
std::optional<HostCommand> Editor();

}  // namespace tandor::shell
