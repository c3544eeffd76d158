// From a host path back to the DOS path that names it.
#include <algorithm>
#include <system_error>

#include "platform/dos/internal.h"
#include "platform/text/text.h"

namespace tandor::dos {

namespace {

using detail::fs::path;

struct Holding {
  int drive = 0;
  path root;                         // as the host resolves it
  std::vector<std::string> below;    // host names below the root
};

// The drive whose root holds `host` (both as the host resolves them); the innermost root
// wins where drives nest.
std::optional<Holding> DriveHolding(const path& host) {
  const auto& m = machine::Current();
  std::optional<Holding> best;
  for (int drive = 0; drive < 26; ++drive) {
    const auto& config = m.drives[drive];
    if (!config || !config->HasMedium()) continue;
    std::error_code error;
    path root = detail::fs::weakly_canonical(config->root, error);
    if (error) continue;
    auto [rootAt, hostAt] = std::mismatch(root.begin(), root.end(), host.begin(), host.end());
    if (rootAt != root.end()) continue;
    if (best && std::distance(root.begin(), root.end()) <= std::distance(best->root.begin(), best->root.end()))
      continue;
    Holding holding{drive, root, {}};
    for (; hostAt != host.end(); ++hostAt)
      if (!hostAt->empty()) holding.below.push_back(hostAt->string());
    best = std::move(holding);
  }
  return best;
}

// The 8.3 name (OEM) that `hostName` shows as in the host folder `folder`.
std::optional<std::string> DosNameIn(const path& folder, const std::string& hostName) {
  const detail::Listing* listing = detail::ListDirectory(folder.native());
  if (!listing) return std::nullopt;
  for (const auto& [dosName, entry] : listing->hostByDos)
    if (entry.name == hostName) return dosName;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DosPathOfHost(const std::filesystem::path& host) {
  std::error_code error;
  path canonical = detail::fs::weakly_canonical(host, error);
  if (error) return std::nullopt;
  auto holding = DriveHolding(canonical);
  if (!holding) return std::nullopt;
  std::string dosPath = std::string(1, static_cast<char>('A' + holding->drive)) + ":";
  path folder = holding->root;
  for (const std::string& component : holding->below) {
    auto dosName = DosNameIn(folder, component);
    if (!dosName) return std::nullopt;
    dosPath += "\\" + text::OemToAnsi(*dosName);
    folder /= component;
  }
  if (holding->below.empty()) dosPath += "\\";
  if (dosPath.size() > kMaxPath) return std::nullopt;  // no DOS program could name it
  return dosPath;
}

}  // namespace tandor::dos
