// Listing a folder of 10,000 host files through find-first/find-next, beside the host's
// own readdir and stat of the same folder. Prints both times and their ratio; with an
// argument only the milliseconds of one side: `host`, `dos` (the median of listings after
// the first) or `first`.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/machine/machine.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFiles = 10000;
constexpr int kRounds = 15;

// Half the names are 8.3 names already, half need aliases.
void MakeFolder(const fs::path& dir) {
  fs::create_directories(dir);
  for (int i = 0; i < kFiles; ++i) {
    char name[64];
    if (i % 2)
      std::snprintf(name, sizeof name, "F%07d.TXT", i);
    else
      std::snprintf(name, sizeof name, "Long file name %05d.text", i);
    std::ofstream(dir / name) << i;
  }
}

std::size_t HostListing(const fs::path& dir) {
  std::size_t entries = 0;
  DIR* d = ::opendir(dir.c_str());
  std::string path = dir.string() + "/";
  while (dirent* e = ::readdir(d)) {
    struct stat st {};
    if (::stat((path + e->d_name).c_str(), &st) == 0) ++entries;
  }
  ::closedir(d);
  return entries;
}

std::size_t DosListing() {
  std::size_t entries = 0;
  tandor::dos::FindData data;
  for (int e = tandor::dos::FindFirst("C:\\LIST\\*.*", 0x37, data); e == 0;
       e = tandor::dos::FindNext(data))
    ++entries;
  return entries;
}

double Milliseconds(const std::function<std::size_t()>& list, std::size_t& entries) {
  auto start = Clock::now();
  entries = list();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(const std::function<std::size_t()>& list, std::size_t& entries) {
  std::vector<double> times;
  for (int i = 0; i < kRounds; ++i) times.push_back(Milliseconds(list, entries));
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view only = argc > 1 ? argv[1] : "";
  const char* tmp = std::getenv("TMPDIR");
  std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench-dos-listing-XXXXXX";
  if (!::mkdtemp(name.data())) return 1;
  fs::path folder = name;
  auto dir = folder / "drives" / "C" / "LIST";
  MakeFolder(dir);
  std::ofstream(folder / "machine.ini") << "[drive C]\nroot=drives/C\n";
  tandor::machine::UseFolder(folder);
  tandor::dos::Reset();
  // Let the folder's timestamps age past a clock tick, so that its listing may be kept.
  ::usleep(100000);

  std::size_t hostEntries = 0, dosEntries = 0;
  auto host = [&] { return Median([&] { return HostListing(dir); }, hostEntries); };
  double first = only == "host" ? 0 : Milliseconds(DosListing, dosEntries);
  if (!only.empty()) {
    double shown = only == "host" ? host() : only == "dos" ? Median(DosListing, dosEntries) : first;
    std::printf("%.3f\n", shown);
    fs::remove_all(folder);
    return 0;
  }
  double hostMs = host();
  double dos = Median(DosListing, dosEntries);
  std::printf("dos_listing: %d files\n", kFiles);
  std::printf("  host readdir+stat      %8.2f ms (%zu entries)\n", hostMs, hostEntries);
  std::printf("  find-first/next, first %8.2f ms (names read and aliased)\n", first);
  std::printf("  find-first/next        %8.2f ms (%zu entries)\n", dos, dosEntries);
  std::printf("  ratio                  %8.2f\n", dos / hostMs);
  fs::remove_all(folder);
  return 0;
}
