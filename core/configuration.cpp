/*
 * Reads and writes the keys of wtndr.INI through the profile functions. Reading passes a key's
 * marker as the default, so a missing entry comes back as the marker and both Read functions turn
 * that into the missing flag; the start-up readers then put their own fallback in its place.
 * SaveSession writes the session's keys in a form those readers accept, while the initial file is
 * built as plain lines and written whole.
 */
#include "core/configuration.h"

#include <string>

#include "core/program_state.h"
#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/profile/profile.h"

namespace wtndr {


namespace {

constexpr std::string_view kRootOfC = "C:\\";
constexpr int kBrightestColour = 16777214;  // white (0xFFFFFF) and above are refused

TextSetting ReadUserMenuKey(char prefix, int k) {
  const std::string key = prefix + std::to_string(k);
  return Read(TextKey{"startup", key, "NIX", 200});
}

void WriteKey(const TextKey& key, std::string_view value) {
  tandor::profile::WriteString(kConfigurationFile, key.section, key.key, value);
}

void WriteKey(const IntKey& key, std::int32_t value) {
  tandor::profile::WriteString(kConfigurationFile, key.section, key.key, std::to_string(value));
}

void WriteFlag(const TextKey& key, bool value) { WriteKey(key, value ? "true" : "false"); }

}  // namespace

TextSetting Read(const TextKey& key) {
  TextSetting setting;
  setting.value = tandor::profile::GetString(kConfigurationFile, key.section, key.key,
                                             key.marker, key.bufferSize);
  // A stored text equal to the marker counts as missing too: "lipfad=NIX" reads like no entry.
  setting.missing = setting.value == key.marker;
  return setting;
}

IntSetting Read(const IntKey& key) {
  IntSetting setting;
  setting.value = tandor::profile::GetInt(kConfigurationFile, key.section, key.key, key.marker);
  setting.missing = setting.value == key.marker;
  return setting;
}

TextSetting ReadUserMenuProgram(int k) { return ReadUserMenuKey('p', k); }
TextSetting ReadUserMenuName(int k) { return ReadUserMenuKey('n', k); }

FlagSetting ReadStartupFlag(const TextKey& key) {
  const TextSetting text = Read(key);
  // Besides a missing entry only the exact text "true" sets the flag; "TRUE" or "ja" clears it.
  return {.value = text.missing || text.value == "true", .missing = text.missing};
}

TextSetting ReadPanelPath(Side side) {
  TextSetting setting = Read(side == Side::Left ? keys::leftPath : keys::rightPath);
  if (setting.missing) setting.value = kRootOfC;
  return setting;
}

ColourSetting ReadTextColour() {
  const IntSetting stored = Read(keys::textColour);
  // The marker 999 would pass the range check as a colour, so it has to become 0 before that.
  const int value = stored.missing ? 0 : stored.value;
  ColourSetting setting;
  setting.missing = stored.missing;
  // 16777214 (0xFFFFFE) still passes; 16777215 and -1 are refused and become 0.
  setting.tooBright = value < 0 || value > kBrightestColour;
  setting.colour = setting.tooBright ? 0 : static_cast<std::uint32_t>(value);
  return setting;
}

void RepairBootConfirmation() { WriteKey(keys::bootConfirmation, "ja"); }

void WriteMainProgramPath(std::string_view path) {
  WriteKey(keys::mainProgramForShellExit, path);
}

std::string StoredPanelPath(std::string_view panelPath) {
  // 'A' and 'B' sort before 'C', so "B:\TEXT\" is stored as "C:\".
  if (panelPath.empty() || panelPath[0] < 'C') return std::string(kRootOfC);
  // More than three characters means more than a root: "C:\DOS\" becomes "C:\DOS", while "C:\"
  // keeps its backslash.
  if (panelPath.size() > 3 && panelPath.back() == '\\') panelPath.remove_suffix(1);
  return std::string(panelPath);
}

void SaveSession(const ProgramState& state) {
  WriteKey(keys::leftPath, StoredPanelPath(state.leftPanel.path));
  WriteKey(keys::rightPath, StoredPanelPath(state.rightPanel.path));
  WriteFlag(keys::activeSide, state.leftActive);
  WriteFlag(keys::sortKey, state.sortByExtension);
  WriteFlag(keys::sortOrder, state.sortAscending);
  WriteKey(keys::textColour, static_cast<std::int32_t>(state.textColour));
  // An empty std::function would throw when called.
  if (state.quitHelp) state.quitHelp();
}

std::vector<std::string> InitialConfigurationLines(std::string_view installDir) {
  std::string dir(installDir);
  // Both "C:\TNDR" and "C:\TNDR\" lead to "launch=C:\TNDR\wtndrST.EXE".
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  std::vector<std::string> lines = {
      "[BOOT]", "bdlg=ja", "wobaum=true", "lipfad=C:\\", "repfad=C:\\",
      "sortierung=true", "hochrunter=true", " ",
      "[EIGENART]", "launch=" + dir + "wtndrST.EXE", "tndr=" + dir + "wtndr.EXE",
      "module=" + dir + "wtndrMO", "sfarbe=0", " ",
      "[STARTUP]"};
  // Ten empty pairs, p0 and n0 to p9 and n9. They belong to [STARTUP], so they are added before
  // the next section's heading.
  for (int k = 0; k <= 9; ++k) {
    lines.push_back("p" + std::to_string(k) + "=");
    lines.push_back("n" + std::to_string(k) + "=");
  }
  lines.insert(lines.end(), {"panz=0", " ", "[EXTEDIT]", "editor="});
  return lines;
}

int WriteInitialConfiguration(std::string_view installDir) {
  std::string file = tandor::machine::Current().windowsDir;
  if (file.empty() || file.back() != '\\') file += '\\';
  file += kConfigurationFile;
  return tandor::dos::WriteTextFile(file, InitialConfigurationLines(installDir));
}

}  // namespace wtndr
