// Free and total bytes of a drive: the host's, or the drive's configured capacity less
// what its files take.
#include <sys/statvfs.h>

#include <array>
#include <chrono>
#include <optional>

#include "platform/dos/internal.h"

namespace tandor::dos {
using namespace detail;

namespace {

using Clock = std::chrono::steady_clock;
// How long a measured usage is trusted; our own writes keep it true in between, other
// processes' writes show within this time.
constexpr auto kUsageLifetime = std::chrono::seconds(2);

struct Usage {
  std::int64_t bytes = 0;
  Clock::time_point measured;
};

std::array<std::optional<Usage>, 26>& Usages() {
  static std::array<std::optional<Usage>, 26> usages;
  return usages;
}

std::int64_t MeasureUsage(const fs::path& root) {
  std::int64_t total = 0;
  std::error_code ec;
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code sizeError;
    if (it->is_regular_file(sizeError)) {
      auto size = it->file_size(sizeError);
      if (!sizeError) total += static_cast<std::int64_t>(size);
    }
  }
  return total;
}

std::int64_t UsageOf(int drive, const machine::Drive& config) {
  auto& usage = Usages()[drive];
  auto now = Clock::now();
  if (!usage || now - usage->measured > kUsageLifetime)
    usage = Usage{MeasureUsage(config.root), now};
  return usage->bytes;
}

struct Space {
  std::int64_t free = 0, total = 0;
};

std::optional<Space> SpaceOf(int drive) {
  WriteAllPending();  // the host counts only the bytes it has
  const auto* config = DriveAt(drive);
  if (!config || !config->HasMedium()) return std::nullopt;
  if (config->capacity) {
    auto total = static_cast<std::int64_t>(*config->capacity);
    return Space{std::max<std::int64_t>(0, total - UsageOf(drive, *config)), total};
  }
  struct statvfs vfs {};
  if (::statvfs(config->root.c_str(), &vfs) != 0) return std::nullopt;
  return Space{static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize),
               static_cast<std::int64_t>(vfs.f_blocks) * static_cast<std::int64_t>(vfs.f_frsize)};
}

int DriveIndex(int drive) { return drive == 0 ? CurrentDrive() : drive - 1; }

}  // namespace

namespace detail {

std::int64_t FreeBytes(int drive) {
  auto space = SpaceOf(drive);
  return space ? space->free : 0;
}

void NoteGrowth(int drive, std::int64_t bytes) {
  if (drive < 0 || drive >= 26) return;
  if (auto& usage = Usages()[drive]) usage->bytes = std::max<std::int64_t>(0, usage->bytes + bytes);
}

void ForgetUsage() { Usages().fill(std::nullopt); }

}  // namespace detail

std::int32_t DiskFree(int drive) {
  auto space = SpaceOf(DriveIndex(drive));
  return space ? Clamp32(space->free) : -1;
}

std::int32_t DiskSize(int drive) {
  auto space = SpaceOf(DriveIndex(drive));
  return space ? Clamp32(space->total) : -1;
}

}  // namespace tandor::dos
