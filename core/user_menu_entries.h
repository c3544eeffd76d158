// The user application menu as wtndr.INI keeps it in [startup]: the count "panz" and, for
// entry k, its name "n<k>" and its command line "p<k>". The file manager and the launcher
// both read it afresh each time they show it; only the file manager changes it. Texts
// are ANSI.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wtndr {

inline constexpr int kUserMenuCapacity = 10;
inline constexpr int kUserMenuNameLimit = 39;

// "panz" as stored, never cached; 999 when it is missing.
int UserMenuCount();
// The menu shows entries for a count of 1 to 10 only.
bool ShowsEntries(int count);
// No entry can be added to 10 or more; a missing count (999) counts as full.
bool IsFull(int count);
// The number the next entry gets: the count, and 0 for a count below 0, which no key
// could be written for.
int NextEntryNumber(int count);

// The names of the entries in their order; none when the count shows none.
std::vector<std::string> ReadUserMenuNames();
// Starts the command line of entry k, show-normal; false when the start failed. A missing
// command line reads "NIX", which cannot be started; so does the key of k = -1, the
// selection of an empty list.
bool StartUserMenuEntry(int k);

// The file manager's changes. Adds an entry at the end; false, writing nothing, when the
// menu is full. The name is cut to kUserMenuNameLimit.
bool AppendUserMenuEntry(std::string_view commandLine, std::string_view name);
// Removes entry k: the later entries move down by one and the count goes down; the keys
// of the former last entry stay in the file. False, writing nothing, for k outside the
// entries.
bool RemoveUserMenuEntry(int k);

}  // namespace wtndr
