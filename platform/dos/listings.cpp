// The names of host directories, kept between calls. A cached listing is trusted while
// the directory's change and modification times (nanoseconds) and identity stay the
// same; our own changes are applied to it directly.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <unordered_map>

#include "platform/dos/internal.h"

namespace tandor::dos::detail {
namespace {

// Timestamps only move in steps of the kernel's clock tick: a listing read within that
// step of the directory's last change could miss a change made later in the same step.
constexpr std::int64_t kRacyNanoseconds = 50'000'000;
constexpr std::size_t kMaxCachedDirectories = 1024;

struct Stamp {
  timespec mtime{}, ctime{};
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const Stamp& o) const {
    return mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
           ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec &&
           device == o.device && inode == o.inode;
  }
};

struct Cached {
  Listing listing;
  Stamp stamp;
  bool racy = false;
};

std::unordered_map<std::string, Cached>& Cache() {
  static std::unordered_map<std::string, Cached> cache;
  return cache;
}

std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool StampOf(const fs::path& dir, Stamp& stamp, int& error) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    error = ErrorFromErrno(errno, kPathNotFound);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    error = kPathNotFound;
    return false;
  }
  stamp = {st.st_mtim, st.st_ctim, st.st_dev, st.st_ino};
  return true;
}

bool IsRacy(const Stamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  auto newest = std::max(Nanoseconds(stamp.mtime), Nanoseconds(stamp.ctime));
  return Nanoseconds(now) - newest < kRacyNanoseconds;
}

bool ReadNames(const fs::path& dir, std::vector<std::string>& names, int& error) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) {
    error = ErrorFromErrno(errno, kPathNotFound);
    return false;
  }
  while (dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(d);
  return true;
}

// Valid 8.3 names keep their own; the first in host byte order wins when two differ only
// in case. Every other name then takes the first of its aliases that is still free.
Listing BuildListing(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  Listing listing;
  std::vector<const std::string*> needAlias;
  for (const auto& name : names) {
    auto dos = DirectDosName(name);
    if (dos.empty() || !listing.hostByDos.emplace(dos, name).second) {
      listing.collisions = listing.collisions || !dos.empty();
      needAlias.push_back(&name);
    }
  }
  for (const auto* name : needAlias) {
    for (int attempt = 0;; ++attempt) {
      if (listing.hostByDos.emplace(AliasFor(*name, attempt), *name).second) break;
      listing.collisions = true;
    }
  }
  return listing;
}

Cached* Lookup(const fs::path& dir) {
  auto& cache = Cache();
  auto it = cache.find(dir.native());
  return it == cache.end() ? nullptr : &it->second;
}

// After our own change the cached names are true again and the new times are ours. A
// change by another process within the same clock tick as ours goes unseen until the
// directory changes again; reading the directory after each own change would make
// filling a directory quadratic.
void Restamp(const fs::path& dir, Cached& cached) {
  int error = 0;
  cached.racy = false;
  if (!StampOf(dir, cached.stamp, error)) Cache().erase(dir.native());
}

}  // namespace

const Listing* ListDirectory(const fs::path& dir, int* error) {
  int failure = kOk;
  Stamp stamp;
  if (!StampOf(dir, stamp, failure)) {
    Cache().erase(dir.native());
    if (error) *error = failure;
    return nullptr;
  }
  if (Cached* cached = Lookup(dir); cached && cached->stamp == stamp && !cached->racy)
    return &cached->listing;

  std::vector<std::string> names;
  if (!ReadNames(dir, names, failure)) {
    if (error) *error = failure;
    return nullptr;
  }
  auto& cache = Cache();
  if (cache.size() >= kMaxCachedDirectories) cache.clear();
  auto& entry = cache[dir.native()];
  entry.listing = BuildListing(std::move(names));
  entry.stamp = stamp;
  entry.racy = IsRacy(stamp);
  return &entry.listing;
}

void NoteAdded(const fs::path& dir, const std::string& dosName, const std::string& hostName) {
  Cached* cached = Lookup(dir);
  if (!cached) return;
  cached->listing.hostByDos[dosName] = hostName;
  Restamp(dir, *cached);
}

void NoteRemoved(const fs::path& dir, const std::string& dosName) {
  Cached* cached = Lookup(dir);
  if (!cached) return;
  // A name that won a collision hands its 8.3 name on; reading anew settles who gets it.
  if (cached->listing.collisions) {
    Cache().erase(dir.native());
    return;
  }
  cached->listing.hostByDos.erase(dosName);
  Restamp(dir, *cached);
}

void ForgetListings() { Cache().clear(); }

}  // namespace tandor::dos::detail
