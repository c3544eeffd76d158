/*
 * Turns --drive values into drive sections of the machine's configuration. ParseDriveOption reads
 * one value without asking whether its folder exists, CheckDriveOptions tests the whole set
 * against the disk and the machine's other drives, and ApplyDriveOptions writes the sections.
 * Applying repeats none of the tests, so the check has to come first.
 */
#include "tools/run/drive_options.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace tandor::run {
namespace fs = std::filesystem;

namespace {

std::string DriveName(char letter) { return std::string(1, letter) + ":"; }

bool CutSuffix(std::string& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.resize(text.size() - suffix.size());
  return true;
}

// Follows links and removes dots so that two spellings of one folder compare equal. On an error
// the path is used as given.
fs::path Resolved(const fs::path& folder) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(folder, error);
  return error ? folder : resolved;
}

// Compares whole path components, so /a/b holds /a/b/c and itself but not /a/bc. Both paths must
// be resolved beforehand.
bool Holds(const fs::path& outer, const fs::path& inner) {
  auto [outerAt, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return outerAt == outer.end();
}

// machine.ini keeps one value a line, trimmed, and a ";" after a blank starts a comment.
bool Nameable(const std::string& folder) {
  // back() needs a folder that is not empty; CheckFolder makes sure of it by asking first whether
  // the folder exists.
  return folder.find_first_of("\r\n") == std::string::npos && folder.find(" ;") == std::string::npos &&
         folder.find("\t;") == std::string::npos && !std::isspace(static_cast<unsigned char>(folder.back()));
}

std::string CheckFolder(const DriveOption& option, const fs::path& machineFolder) {
  const std::string where = "--drive " + DriveName(option.letter) + " " + option.folder.string();
  std::error_code error;
  if (!fs::exists(option.folder, error)) return where + ": no such folder";
  if (!fs::is_directory(option.folder, error)) return where + ": not a folder";
  // Listing a folder takes read permission, reaching what is in it takes search permission.
  if (::access(option.folder.c_str(), R_OK | X_OK) != 0) return where + ": cannot be read";
  if (!Nameable(option.folder.string())) return where + ": machine.ini cannot hold this name";
  // Equal paths count as holding, so the machine folder itself is refused too, while a folder
  // inside it passes.
  if (Holds(Resolved(option.folder), machineFolder))
    return where + ": holds the machine folder " + machineFolder.string();
  return "";
}

}  // namespace

// Sets error only when it returns nullopt. The letter is stored in upper case, which the
// comparisons in CheckDriveOptions rely on.
std::optional<DriveOption> ParseDriveOption(std::string_view value, std::string& error) {
  DriveOption option;
  // The size test comes first and guards the index and substr after it. "C:=" alone fails here,
  // whereas "C:=,readonly" passes and is refused below for naming no folder.
  const bool shaped = value.size() > 3 && std::isalpha(static_cast<unsigned char>(value[0])) &&
                      value.substr(1, 2) == ":=";
  if (!shaped) {
    error = "--drive needs X:=FOLDER[,readonly][,removable], not \"" + std::string(value) + "\"";
    return std::nullopt;
  }
  option.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
  std::string folder(value.substr(3));
  // Flags are cut from the end until a round finds none, so they may come in either order: for
  // "/x,readonly,removable" the first round cuts ",removable" and the second ",readonly". Commas
  // elsewhere in the folder name stay.
  for (bool cut = true; cut;) {
    cut = false;
    if (CutSuffix(folder, ",readonly")) cut = option.readOnly = true;
    if (CutSuffix(folder, ",removable")) cut = option.removable = true;
  }
  if (folder.empty()) {
    error = "--drive " + DriveName(option.letter) + " names no folder";
    return std::nullopt;
  }
  // The stored path must not depend on the directory the command was started in.
  option.folder = fs::absolute(folder).lexically_normal();
  if (option.folder.filename().empty() && option.folder != option.folder.root_path())
    option.folder = option.folder.parent_path();  // "FOLDER/" names FOLDER
  return option;
}

// Returns the first problem found, or an empty string when all options can be applied.
std::string CheckDriveOptions(const std::vector<DriveOption>& options, const machine::Machine& machine) {
  const fs::path machineFolder = Resolved(machine.folder);
  std::vector<std::pair<char, fs::path>> folders;  // every drive as it will be
  for (int drive = 0; drive < 26; ++drive) {
    const char letter = static_cast<char>('A' + drive);
    // A drive that an option replaces does not count with its old folder, so with C: on /a the
    // options C:=/b and D:=/a pass together.
    const bool replaced =
        std::any_of(options.begin(), options.end(), [&](const DriveOption& o) { return o.letter == letter; });
    if (machine.drives[drive] && !replaced && !machine.drives[drive]->root.empty())
      folders.emplace_back(letter, Resolved(machine.drives[drive]->root));
  }
  for (std::size_t k = 0; k < options.size(); ++k) {
    const DriveOption& option = options[k];
    for (std::size_t earlier = 0; earlier < k; ++earlier)
      if (options[earlier].letter == option.letter) return "--drive " + DriveName(option.letter) + " is given twice";
    if (std::string problem = CheckFolder(option, machineFolder); !problem.empty()) return problem;
    const fs::path folder = Resolved(option.folder);
    for (const auto& [letter, other] : folders)
      if (other == folder)
        return "--drive " + DriveName(option.letter) + " " + option.folder.string() + ": drive " + DriveName(letter) +
               " shows this folder already";
    // Accepted options join the list, so a later option naming the same folder is caught as well.
    folders.emplace_back(option.letter, folder);
  }
  return "";
}

// Sections are written one by one and the first failure ends the loop; those written before it
// remain.
bool ApplyDriveOptions(const std::vector<DriveOption>& options, const fs::path& machineFolder) {
  for (const DriveOption& option : options) {
    machine::Drive drive;
    drive.letter = option.letter;
    drive.type = option.removable ? machine::DriveType::Removable : machine::DriveType::Fixed;
    drive.root = option.folder;
    drive.readOnly = option.readOnly;
    if (!machine::WriteDriveSection(machineFolder, option.letter, machine::DriveSectionBody(drive))) return false;
  }
  return true;
}

}  // namespace tandor::run
