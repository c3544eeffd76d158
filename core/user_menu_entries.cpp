/*
 * Keeps a numbered list in one section of the configuration file: a count key, plus an "n" and a
 * "p" key for each number from 0. Each call reads the count again, and no state is held between
 * calls. The two editing functions write the entry keys first and the count last.
 */
#include "core/user_menu_entries.h"

#include "core/configuration.h"
#include "platform/profile/profile.h"
#include "platform/shell/program_start.h"

namespace wtndr {
namespace {

constexpr int kShowNormal = 1;

void WriteEntryKey(char prefix, int k, std::string_view value) {
  tandor::profile::WriteString(kConfigurationFile, keys::userMenuCount.section, prefix + std::to_string(k), value);
}

void WriteCount(int count) {
  tandor::profile::WriteString(kConfigurationFile, keys::userMenuCount.section, keys::userMenuCount.key,
                               std::to_string(count));
}

}  // namespace

int UserMenuCount() { return Read(keys::userMenuCount).value; }

bool ShowsEntries(int count) { return count >= 1 && count <= kUserMenuCapacity; }

bool IsFull(int count) { return count >= kUserMenuCapacity; }

int NextEntryNumber(int count) { return count < 0 ? 0 : count; }

std::vector<std::string> ReadUserMenuNames() {
  const int count = UserMenuCount();
  std::vector<std::string> names;
  if (!ShowsEntries(count)) return names;
  for (int k = 0; k < count; ++k) names.push_back(ReadUserMenuName(k).value);
  return names;
}

bool StartUserMenuEntry(int k) {
  return tandor::shell::StartProgram(ReadUserMenuProgram(k).value, kShowNormal) >= 32;
}

bool AppendUserMenuEntry(std::string_view commandLine, std::string_view name) {
  const int count = UserMenuCount();
  if (IsFull(count)) return false;
  const int k = NextEntryNumber(count);
  WriteEntryKey('p', k, commandLine);
  WriteEntryKey('n', k, name.substr(0, kUserMenuNameLimit));
  // Written last, so the raised count covers an entry whose two keys have already been written. A
  // stored count of -3 gives k = 0 and a new count of 1.
  WriteCount(k + 1);
  return true;
}

bool RemoveUserMenuEntry(int k) {
  const int count = UserMenuCount();
  if (!ShowsEntries(count) || k < 0 || k >= count) return false;
  // Goes upwards, because each entry must be read before its successor overwrites it. With count 4
  // and k = 1, entry 2 goes to 1, 3 to 2, and the count becomes 3.
  for (int j = k + 1; j < count; ++j) {
    WriteEntryKey('n', j - 1, ReadUserMenuName(j).value);
    WriteEntryKey('p', j - 1, ReadUserMenuProgram(j).value);
  }
  WriteCount(count - 1);
  return true;
}

}  // namespace wtndr
