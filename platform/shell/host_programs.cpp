/*
 * Finds host programs and builds argument vectors for them. A name given by the configuration, the
 * environment or a built-in list goes through FindHostProgram, which answers an executable regular
 * file or nothing, so a missing program shows up here as an empty optional. Terminal and Editor
 * first ask the configuration, and a configured command that cannot be found ends their search
 * instead of falling through to the built-in names. The environment and the file system are
 * consulted anew on each call.
 */
#include "platform/shell/host_programs.h"

#include <elf.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/machine/machine.h"

namespace tandor::shell {
namespace fs = std::filesystem;

namespace {

constexpr const char* kTerminals[] = {"x-terminal-emulator", "xterm"};
constexpr const char* kGraphicalEditors[] = {"gedit", "gnome-text-editor", "mousepad", "kate",
                                             "kwrite", "pluma", "xed", "leafpad", "geany"};
// The system's own choice of console editor (Debian's), where no graphical one is installed.
constexpr const char* kConsoleEditors[] = {"sensible-editor", "editor"};

// Copies raw bytes into `into`, so T must be plain data such as the ELF structs. A failed seek or
// a short read both leave the stream failed and answer false.
template <typename T>
bool ReadAt(std::ifstream& file, std::uint64_t offset, T* into, std::size_t count) {
  file.seekg(static_cast<std::streamoff>(offset));
  auto bytes = static_cast<std::streamsize>(count * sizeof(T));
  return static_cast<bool>(file.read(reinterpret_cast<char*>(into), bytes));
}

// The names of an ELF file's sections; empty for anything else. Sizes are checked, as
// the file is any file on a drive.
std::vector<std::string> SectionNames(const fs::path& program) {
  std::ifstream file(program, std::ios::binary);
  Elf64_Ehdr header;
  // The order of the tests matters: e_shnum is bounded before it sizes the vector, and e_shstrndx
  // < e_shnum also rejects a file with no sections, so the index into `sections` below exists.
  if (!ReadAt(file, 0, &header, 1) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) ||
      header.e_shnum > 1024 || header.e_shstrndx >= header.e_shnum)
    return {};
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (!ReadAt(file, header.e_shoff, sections.data(), sections.size())) return {};
  const Elf64_Shdr& table = sections[header.e_shstrndx];
  // At most 1 MiB of names is accepted, tested before the string is allocated.
  if (table.sh_size > (1u << 20)) return {};
  std::string names(table.sh_size, '\0');
  if (!ReadAt(file, table.sh_offset, names.data(), names.size())) return {};
  std::vector<std::string> result;
  // sh_name is an offset into the name table. In "\0.text\0.data\0" offset 1 gives ".text" and 7
  // gives ".data"; the string's own terminator ends a last name that lacks one.
  for (const auto& section : sections)
    if (section.sh_name < names.size()) result.emplace_back(names.c_str() + section.sh_name);
  return result;
}

// Folders carry execute permission too, so access() alone would accept them.
bool Executable(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

// A key with an empty value counts as not configured, so callers go on to their defaults.
std::optional<std::string> ConfiguredProgram(const std::string& key) {
  const auto& programs = machine::Current().programs;
  auto found = programs.find(key);
  if (found == programs.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

// TANDOR_HOME; else the build or installation folder the running program lies in; else,
// for a program copied onto a drive, the one its machine records.
fs::path Home() {
  if (const char* home = std::getenv("TANDOR_HOME"); home && *home) return fs::absolute(home);
  std::error_code error;
  // Two steps up from the program: /opt/t/bin/prog gives /opt/t.
  const fs::path own = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
  if (fs::is_directory(own / "bin", error)) return own;
  if (const machine::Machine* m = machine::Loaded(); m && !m->platformHome.empty()) return m->platformHome;
  return own;
}

std::optional<fs::path> PlatformProgram(std::string_view name) {
  fs::path program = Home() / "bin" / name;
  if (Executable(program)) return program;
  return std::nullopt;
}

bool IsPlatformProgram(const fs::path& program) {
  for (const auto& name : SectionNames(program))
    if (name == kPlatformProgramSection) return true;
  return false;
}

// Only the blank separates and quotes have no meaning: `a  "b c"` gives the three words `a`, `"b`
// and `c"`.
std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    auto end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::optional<fs::path> FindHostProgram(std::string_view name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string_view::npos) {
    if (Executable(fs::path(name))) return fs::path(name);
    return std::nullopt;
  }
  const char* path = std::getenv("PATH");
  // The fallback serves an unset PATH only; one that is set but empty finds nothing.
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (!folders.empty()) {
    auto end = folders.find(':');
    // An empty entry, as in "/bin::/usr/bin", leaves the bare name, which is looked up in the
    // current folder.
    fs::path candidate = fs::path(folders.substr(0, end)) / name;
    if (Executable(candidate)) return candidate;
    // Must come before the step to the next folder: npos + 1 wraps to 0, and the last folder would
    // be tried forever.
    if (end == std::string_view::npos) break;
    folders.remove_prefix(end + 1);
  }
  return std::nullopt;
}

std::optional<HostCommand> HostCommandFrom(std::string_view commandLine) {
  auto words = SplitAtBlanks(commandLine);
  if (words.empty()) return std::nullopt;
  auto program = FindHostProgram(words[0]);
  if (!program) return std::nullopt;
  words[0] = program->string();
  return words;
}

std::optional<HostCommand> Terminal() {
  if (auto configured = ConfiguredProgram("TERMINAL")) return HostCommandFrom(*configured);
  for (const char* name : kTerminals)
    if (auto program = FindHostProgram(name)) return HostCommand{program->string()};
  return std::nullopt;
}

// The command's words follow "-e" one by one, so files a caller appends later become arguments of
// the inner program, not of the terminal.
std::optional<HostCommand> TerminalRunning(const HostCommand& command) {
  auto terminal = Terminal();
  if (!terminal) return std::nullopt;
  terminal->push_back("-e");
  terminal->insert(terminal->end(), command.begin(), command.end());
  return terminal;
}

std::optional<HostCommand> Editor() {
  if (auto configured = ConfiguredProgram("EDITOR")) return HostCommandFrom(*configured);
  // Unlike the configured editor, a variable whose program or terminal cannot be found is passed
  // over, and the search goes on.
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    auto editor = HostCommandFrom(value);
    if (auto inTerminal = editor ? TerminalRunning(*editor) : std::nullopt) return inTerminal;
  }
  for (const char* name : kGraphicalEditors)
    if (auto program = FindHostProgram(name)) return HostCommand{program->string()};
  for (const char* name : kConsoleEditors)
    if (auto program = FindHostProgram(name))
      if (auto inTerminal = TerminalRunning({program->string()})) return inTerminal;
  return std::nullopt;
}

}  // namespace tandor::shell
