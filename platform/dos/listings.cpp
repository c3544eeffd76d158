// The names of host directories, kept between calls. A cached listing is trusted while
// the directory's change and modification times (nanoseconds), size and identity stay
// the same; our own changes are applied to it directly.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <unordered_map>

#include "platform/dos/internal.h"

namespace tandor::dos::detail {
namespace {

// Timestamps only move in steps of the kernel's clock tick: a listing stamped within that
// step of the directory's last change could miss a change made later in the same step.
constexpr std::int64_t kRacyNanoseconds = 50'000'000;
constexpr std::size_t kMaxCachedDirectories = 1024;

struct Stamp {
  timespec mtime{}, ctime{};
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  nlink_t links = 0;
  bool operator==(const Stamp& o) const {
    return mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
           ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec &&
           device == o.device && inode == o.inode && size == o.size && links == o.links;
  }
};

struct Cached {
  Listing listing;
  Stamp stamp;
  std::uint64_t serial = 0;  // new with each reading of the names
  bool racy = false;         // stamped within a clock tick of the directory's change
  bool ours = false;         // the stamp is the one our own last change left
};

std::unordered_map<std::string, Cached>& Cache() {
  static std::unordered_map<std::string, Cached> cache;
  return cache;
}

std::uint64_t NextSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

Stamp StampFrom(const struct stat& st) {
  return {st.st_mtim, st.st_ctim, st.st_dev, st.st_ino, st.st_size, st.st_nlink};
}

// Through `dirFd` where the caller has the directory open.
bool StampOf(const std::string& dir, Stamp& stamp, int& error, int dirFd = -1) {
  struct stat st {};
  if ((dirFd >= 0 ? ::fstat(dirFd, &st) : ::stat(dir.c_str(), &st)) != 0) {
    error = ErrorFromErrno(errno, kPathNotFound);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    error = kPathNotFound;
    return false;
  }
  stamp = StampFrom(st);
  return true;
}

bool IsRacy(const Stamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  auto newest = std::max(Nanoseconds(stamp.mtime), Nanoseconds(stamp.ctime));
  return Nanoseconds(now) - newest < kRacyNanoseconds;
}

// A racy stamp is read again once its clock tick is over, so that a change made by
// another process in that tick shows. While our own changes follow each other within the
// tick they are trusted: reading the directory after each would make filling it quadratic.
bool Trusted(const Cached& cached, const Stamp& stamp) {
  if (!(cached.stamp == stamp)) return false;
  return !cached.racy || (cached.ours && IsRacy(stamp));
}

// `stamp` is the open directory's, taken before its names are read. The names come
// straight from getdents64: a directory stream would stat and allocate once more.
bool ReadNames(const std::string& dir, std::vector<HostEntry>& names, Stamp& stamp, int& error) {
  Descriptor d(::open(dir.c_str(), O_RDONLY | O_NONBLOCK | O_DIRECTORY | O_CLOEXEC));
  struct stat st {};
  if (!d || ::fstat(d.get(), &st) != 0) {
    error = ErrorFromErrno(errno, kPathNotFound);
    return false;
  }
  stamp = StampFrom(st);
  alignas(dirent64) char buffer[32 * 1024];
  for (ssize_t length; (length = ::getdents64(d.get(), buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < length;) {
      const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
      at += e->d_reclen;
      std::string_view name = e->d_name;
      if (name != "." && name != "..") names.push_back({std::string(name), e->d_type});
    }
  }
  return true;
}

// Valid 8.3 names keep their own; the first in host byte order wins when two differ only
// in case. Every other name then takes, in host byte order, the first of its aliases that
// is still free.
Listing BuildListing(std::vector<HostEntry> entries) {
  Listing listing;
  std::vector<HostEntry> needAlias;
  for (auto& entry : entries) {
    auto dos = DirectDosName(entry.name);
    if (dos.empty()) {
      needAlias.push_back(std::move(entry));
      continue;
    }
    auto [holder, added] = listing.hostByDos.try_emplace(std::move(dos), std::move(entry));
    if (added) continue;
    listing.collisions = true;
    if (entry.name < holder->second.name) std::swap(entry, holder->second);
    needAlias.push_back(std::move(entry));
  }
  std::sort(needAlias.begin(), needAlias.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (auto& entry : needAlias) {
    for (int attempt = 0;; ++attempt) {
      if (listing.hostByDos.try_emplace(AliasFor(entry.name, attempt), entry).second) break;
      listing.collisions = true;
    }
  }
  return listing;
}

Cached* Lookup(const std::string& dir) {
  auto& cache = Cache();
  auto it = cache.find(dir);
  return it == cache.end() ? nullptr : &it->second;
}

// Our own change applies only to the listing the same call checked before making it;
// any other is dropped and read anew when next asked for.
Cached* CheckedBefore(const std::string& dir, std::uint64_t serial) {
  Cached* cached = Lookup(dir);
  if (cached && cached->serial != serial) {
    Cache().erase(dir);
    return nullptr;
  }
  return cached;
}

// After our own change the cached names are true again and the new times are ours. A
// change by another process between our change and this stamp is in the same clock tick
// and shows when the tick is over (Trusted).
void Restamp(const std::string& dir, Cached& cached, int dirFd) {
  int error = 0;
  if (!StampOf(dir, cached.stamp, error, dirFd)) {
    Cache().erase(dir);
    return;
  }
  cached.racy = IsRacy(cached.stamp);
  cached.ours = true;
}

}  // namespace

const Listing* ListDirectory(const std::string& dir, int* error, std::uint64_t* serial, int dirFd) {
  int failure = kOk;
  Stamp stamp;
  Cached* cached = Lookup(dir);
  // One the cache does not hold is stamped as it is read.
  if (cached && !StampOf(dir, stamp, failure, dirFd)) {
    Cache().erase(dir);
    if (error) *error = failure;
    return nullptr;
  }
  if (!cached || !Trusted(*cached, stamp)) {
    std::vector<HostEntry> names;
    if (!ReadNames(dir, names, stamp, failure)) {
      if (error) *error = failure;
      return nullptr;
    }
    auto& cache = Cache();
    if (!cached && cache.size() >= kMaxCachedDirectories) cache.clear();
    cached = &cache[dir];
    cached->listing = BuildListing(std::move(names));
    cached->stamp = stamp;
    cached->serial = NextSerial();
    cached->racy = IsRacy(stamp);
    cached->ours = false;
  }
  cached->listing.modified = stamp.mtime.tv_sec;
  if (serial) *serial = cached->serial;
  return &cached->listing;
}

const std::string* CachedHostName(const std::string& dir, const std::string& dosName) {
  const Cached* cached = Lookup(dir);
  if (!cached) return nullptr;
  auto found = cached->listing.hostByDos.find(dosName);
  return found == cached->listing.hostByDos.end() ? nullptr : &found->second.name;
}

void NoteAdded(const std::string& dir, std::uint64_t serial, const std::string& dosName,
               const std::string& hostName, int dirFd) {
  Cached* cached = CheckedBefore(dir, serial);
  if (!cached) return;
  cached->listing.hostByDos[dosName] = {hostName};
  Restamp(dir, *cached, dirFd);
}

void NoteRemoved(const std::string& dir, std::uint64_t serial, const std::string& dosName, int dirFd) {
  Cached* cached = CheckedBefore(dir, serial);
  if (!cached) return;
  // A name that won a collision hands its 8.3 name on; reading anew settles who gets it.
  if (cached->listing.collisions) {
    Cache().erase(dir);
    return;
  }
  cached->listing.hostByDos.erase(dosName);
  Restamp(dir, *cached, dirFd);
}

void ForgetListings() { Cache().clear(); }

}  // namespace tandor::dos::detail
