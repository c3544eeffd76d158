// Find first / find next: ".", ".." below a root, the label in a root when the mask
// asks for it, then the entries in the order of their 8.3 names.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/dos/internal.h"
#include "platform/text/text.h"

namespace tandor::dos {
using namespace detail;

namespace {

// Hidden, system and directory entries come only when the mask names them.
constexpr std::uint8_t kSelectiveBits = kHidden | kSystem | kDirectory;

struct Candidate {
  enum Kind { Dot, Label, Entry } kind = Entry;
  std::string dosName;   // OEM
  std::string hostName;  // Entry only
  unsigned char type = DT_UNKNOWN;  // Entry only: as the reading of the names gave it
};

struct Search {
  std::string dir;
  std::uint8_t mask = 0;
  FindDetail detail = FindDetail::Full;
  std::vector<Candidate> candidates;
  std::size_t next = 0;
  Descriptor dirFd;                    // opened at the first entry that needs a stat
  std::time_t dirTime = 0;             // the folder's own, for "." and "..", as its listing's check found it
};

bool MaskAdmits(std::uint8_t mask, std::uint8_t attr) {
  return (attr & kSelectiveBits & ~mask) == 0;
}

void FillKind(FindData& data, const std::string& dosName, std::uint8_t attr) {
  data.name = text::OemToAnsi(dosName);
  data.attr = attr;
  data.size = 0;
  data.date = data.time = 0;
}

void Fill(FindData& data, const std::string& dosName, std::uint8_t attr, std::int64_t size, std::time_t mtime) {
  FillKind(data, dosName, attr);
  data.size = Clamp32(size);
  PackHostTime(mtime, data.date, data.time);
}

// Stats of the entries are made relative to the folder, not by walking its path again.
int FolderDescriptor(Search& search) {
  if (!search.dirFd) search.dirFd = Descriptor(::open(search.dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  return search.dirFd.get();
}

// Kinds, with a mask admitting hidden, system and directories: the type the reading of
// the names gave says enough of a plain file, and a directory needs its stored attributes
// alone. False when the entry needs a full reading.
bool ReadKind(const Search& search, const Candidate& c, std::uint8_t& attr) {
  if (search.detail != FindDetail::Kinds || (search.mask & kSelectiveBits) != kSelectiveBits) return false;
  if (c.type == DT_REG) {
    attr = 0;
    return true;
  }
  return c.type == DT_DIR && ReadDirectoryAttributes(HostChild(search.dir, c.hostName), c.hostName, attr);
}

bool ReadCandidate(Search& search, const Candidate& c, EntryInfo& info) {
  return ReadEntryInfoAt(FolderDescriptor(search), HostChild(search.dir, c.hostName), c.hostName, info);
}

// The next candidate the mask admits, filled into `data`; false at the end.
bool Advance(Search& search, FindData& data) {
  while (search.next < search.candidates.size()) {
    const auto& c = search.candidates[search.next++];
    if (c.kind == Candidate::Dot) {
      Fill(data, c.dosName, kDirectory, 0, search.dirTime);
      return true;
    }
    if (c.kind == Candidate::Label) {
      Fill(data, c.dosName, kVolumeLabel, 0, search.dirTime);
      return true;
    }
    if (std::uint8_t attr = 0; ReadKind(search, c, attr)) {
      FillKind(data, c.dosName, attr);
      return true;
    }
    EntryInfo info;
    if (!ReadCandidate(search, c, info)) continue;  // gone meanwhile
    if (!MaskAdmits(search.mask, info.attr)) continue;
    Fill(data, c.dosName, info.attr, info.size, info.mtime);
    return true;
  }
  return false;
}

void AddDotsAndLabel(Search& search, const Location& where, const std::string& pattern11) {
  bool inRoot = where.components.size() == 1;
  if (!inRoot && (search.mask & kDirectory)) {
    for (const char* dot : {".", ".."})
      if (MatchesFcb(pattern11, FcbForm(dot)))
        search.candidates.push_back({Candidate::Dot, dot, ""});
  }
  if (inRoot && (search.mask & kVolumeLabel)) {
    auto label = DriveLabel(where.drive);
    auto name = text::OemUpper(text::AnsiToOem(LabelAs83(label)));
    if (!label.empty() && MatchesFcb(pattern11, FcbForm(name)))
      search.candidates.push_back({Candidate::Label, name, ""});
  }
}

// The one 8.3 name a pattern without '?' can match.
std::string NameOf(const std::string& pattern11) {
  auto trimmed = [](std::string part) { return part.erase(part.find_last_not_of(' ') + 1); };
  auto base = trimmed(pattern11.substr(0, 8)), ext = trimmed(pattern11.substr(8));
  return ext.empty() ? base : base + "." + ext;
}

// A name without wildcards is looked up, not matched against every entry: asking whether
// one file exists costs the same in a large directory as in a small one.
void AddEntries(Search& search, const Listing& listing, const std::string& pattern11) {
  const bool everything = pattern11 == "???????????";
  auto add = [&](const std::string& dosName, const HostEntry& host) {
    if (everything || MatchesFcb(pattern11, FcbForm(dosName)))
      search.candidates.push_back({Candidate::Entry, dosName, host.name, host.type});
  };
  if (pattern11.find('?') != std::string::npos) {
    search.candidates.reserve(search.candidates.size() + listing.hostByDos.size());
    for (const auto& [dosName, host] : listing.hostByDos) add(dosName, host);
    return;
  }
  if (auto found = listing.hostByDos.find(NameOf(pattern11)); found != listing.hostByDos.end())
    add(found->first, found->second);
}

}  // namespace

int FindFirst(std::string_view pattern, std::uint8_t mask, FindData& data, FindDetail detail) {
  data.search.reset();
  Location where;
  bool trailing = false;
  if (int error = Locate(pattern, Last::MayBePattern, where, &trailing)) return error;
  if (where.isRoot() || trailing) return kNoMoreFiles;

  auto search = std::make_shared<Search>();
  search->dir = std::move(where.parentHost);
  search->mask = mask;
  search->detail = detail;
  search->dirTime = where.listing->modified;
  auto pattern11 = FcbForm(where.dosName());
  AddDotsAndLabel(*search, where, pattern11);
  // Exactly 0x08 asks for the label alone.
  if (mask != kVolumeLabel) AddEntries(*search, *where.listing, pattern11);
  if (!Advance(*search, data)) return kNoMoreFiles;
  data.search = search;
  return kOk;
}

int FindNext(FindData& data) {
  WriteAllPending();  // an entry's size and time include every write made
  auto* search = static_cast<Search*>(data.search.get());
  if (!search || !Advance(*search, data)) {
    data.search.reset();
    return kNoMoreFiles;
  }
  return kOk;
}

}  // namespace tandor::dos
