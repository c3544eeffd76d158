/*
 * Turns machine.ini into a Machine, writes changes back, and keeps one machine for the process.
 * Reading goes through ReadFile to Parse, which takes each line apart with ParseLine and hands the
 * keys to SetWindowsKey or SetDriveKey. ReplaceSection and WriteDriveLabel edit the file as text
 * under a FolderLock, so lines outside the edited part survive. State() holds the loaded machine,
 * the stamp of its file and the listeners; UseFolder and ReloadIfChanged replace the machine first
 * and then notify the listeners.
 */
#include "platform/machine/machine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/text/text.h"

namespace tandor::machine {
namespace fs = std::filesystem;

namespace {

// Counted in ANSI bytes, so a label is converted from UTF-8 before it is cut.
constexpr std::size_t kMaxLabel = 11;

// The result points into the caller's text and must not outlive it. The casts matter because
// isspace is undefined for negative char values, which bytes above 0x7F can be.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A ';' at the start of a line or after a blank starts a comment; one inside a value
// ("path=C:\WINDOWS;C:\DOS") does not.
std::string_view StripComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == ';' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  return line;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Accepts plain digits only, with no sign or blank. The limit of 18 digits keeps the result below
// 10^18, so the multiplication cannot overflow a long long.
std::optional<long long> ParseNumber(std::string_view s) {
  if (s.empty() || s.size() > 18) return std::nullopt;
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// "640x480" -> 640, 480.
bool ParsePair(std::string_view s, int& first, int& second) {
  auto x = s.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  auto a = ParseNumber(Trim(s.substr(0, x)));
  auto b = ParseNumber(Trim(s.substr(x + 1)));
  // The outputs are written only when both halves pass, so a bad "screen=640x" leaves the caller's
  // values as they were.
  if (!a || !b || *a <= 0 || *b <= 0 || *a > 100000 || *b > 100000) return false;
  first = static_cast<int>(*a);
  second = static_cast<int>(*b);
  return true;
}

// "3.10" and "3.1" both mean minor 10, as the decimal reading says; "3.11" is 11.
void ParseVersion(std::string_view s, Machine& m) {
  auto dot = s.find('.');
  if (dot == std::string_view::npos) return;
  auto major = ParseNumber(s.substr(0, dot));
  auto minorText = s.substr(dot + 1);
  auto minor = ParseNumber(minorText);
  if (!major || !minor || *major > 255 || *minor > 99) return;
  m.versionMajor = static_cast<int>(*major);
  // The length of the text decides, not its value: "3.5" has one digit and gives 5 * 10 = 50,
  // while "3.05" has two and gives 5.
  m.versionMinor = static_cast<int>(minorText.size() == 1 ? *minor * 10 : *minor);
}

// Expects the key in lower case, as ParseLine delivers it. A value that is not recognised leaves
// the field alone, so the default or an earlier valid line stands.
void SetWindowsKey(Machine& m, const std::string& key, std::string_view value) {
  if (key == "version") {
    ParseVersion(value, m);
  } else if (key == "mode") {
    auto v = Lower(value);
    if (v == "enhanced")
      m.mode = WindowsMode::Enhanced;
    else if (v == "standard")
      m.mode = WindowsMode::Standard;
    else if (v == "real")
      m.mode = WindowsMode::Real;
  } else if (key == "cpu") {
    auto v = Lower(value);
    // The comparison comes first so that stoi sees nothing but these three texts and cannot throw.
    if (v == "286" || v == "386" || v == "486")
      m.cpu = std::stoi(v);
    else if (v == "none")
      m.cpu = 0;
  } else if (key == "screen") {
    ParsePair(value, m.screenWidth, m.screenHeight);
  } else if (key == "baseunits") {
    int x = 0, y = 0;
    // Parsed into locals first, because a well-formed pair such as 9x18 must still be refused
    // without touching the machine.
    if (ParsePair(value, x, y) && ((x == 8 && y == 16) || (x == 10 && y == 20))) {
      m.baseUnitX = x;
      m.baseUnitY = y;
    }
  } else if (key == "windir" && !value.empty()) {
    m.windowsDir = text::Utf8ToAnsi(value);
  } else if (key == "sysdir" && !value.empty()) {
    m.systemDir = text::Utf8ToAnsi(value);
  } else if (key == "path") {
    // Unlike windir and sysdir, an empty value is taken: "path=" gives an empty search path.
    m.searchPath = text::Utf8ToAnsi(value);
  }
}

std::string CutLabel(std::string label) {
  // Cut first, then strip, since the cut can leave a blank at the end: "MY LETTERS 94" becomes "MY
  // LETTERS " at 11 characters and then "MY LETTERS".
  if (label.size() > kMaxLabel) label.resize(kMaxLabel);
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

void SetDriveKey(Drive& d, const fs::path& folder, const std::string& key, std::string_view value) {
  if (key == "type") {
    auto v = Lower(value);
    if (v == "removable")
      d.type = DriveType::Removable;
    else if (v == "fixed")
      d.type = DriveType::Fixed;
    else if (v == "remote")
      d.type = DriveType::Remote;
  } else if (key == "root") {
    // Joining paths keeps an absolute value as it is and puts a relative one beneath the machine
    // folder: with folder /m, "drives/C" becomes /m/drives/C. An empty value must stay an empty
    // path, because that is what marks a drive without a medium.
    d.root =
        value.empty() ? fs::path() : (folder / fs::path(std::string(value))).lexically_normal();
  } else if (key == "label") {
    d.label = CutLabel(text::Utf8ToAnsi(value));
  } else if (key == "capacity") {
    auto n = ParseNumber(value);
    // An empty or malformed number clears the capacity, which hands the decision back to the
    // host's free space.
    d.capacity = n ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(*n)) : std::nullopt;
  } else if (key == "readonly") {
    if (value == "1")
      d.readOnly = true;
    else if (value == "0")
      d.readOnly = false;
  }
}

// Gives the values a drive has before its section's keys are read. The letter must be upper case,
// both for the comparison with 'B' and for the name of the host folder.
Drive DefaultDrive(char letter, const fs::path& folder) {
  Drive d;
  d.letter = letter;
  d.type = letter <= 'B' ? DriveType::Removable : DriveType::Fixed;
  d.root = folder / "drives" / std::string(1, letter);
  return d;
}

bool IsPlatformSection(std::string_view name) { return Lower(Trim(name)) == "platform"; }

// "[drive c]" -> 'C'; 0 for any other section name.
char DriveSectionLetter(std::string_view section) {
  auto name = Lower(Trim(section));
  // Seven characters are "drive ", with its one blank, plus the letter, so "[drive cd]" or a
  // second blank inside the name is not a drive section.
  if (name.size() != 7 || name.compare(0, 6, "drive ") != 0) return 0;
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[6])));
  return c >= 'A' && c <= 'Z' ? c : 0;
}

// Splits "[section]" lines and "key=value" lines; anything else is not a line we know.
struct IniLine {
  enum Kind { Other, Section, Value } kind = Other;
  std::string name;   // section name, or key in lower case
  std::string value;  // trimmed, comment removed
};

// Trimming also removes the '\r' that getline leaves on CRLF files. The first '=' splits the line,
// so a value may contain more of them; a line that begins with '=' has no key and stays Other.
IniLine ParseLine(std::string_view raw) {
  IniLine line;
  auto s = Trim(StripComment(raw));
  if (s.size() >= 2 && s.front() == '[' && s.back() == ']') {
    line.kind = IniLine::Section;
    line.name = std::string(Trim(s.substr(1, s.size() - 2)));
  } else if (auto eq = s.find('='); eq != std::string_view::npos && eq > 0) {
    line.kind = IniLine::Value;
    line.name = Lower(Trim(s.substr(0, eq)));
    line.value = std::string(Trim(s.substr(eq + 1)));
  }
  return line;
}

// Walks the lines once, remembering the section it is in. Keys before the first section or in an
// unknown one are dropped, because each header resets the state to None until its name is
// recognised.
Machine Parse(const std::string& content, const fs::path& folder) {
  Machine m;
  m.folder = folder;
  enum class In { None, Windows, Drive, Programs, Platform } in = In::None;
  // Dereferenced only in state In::Drive, which is entered together with setting it. It points
  // into the fixed array of m, so it stays valid for the whole loop.
  std::optional<Drive>* drive = nullptr;
  bool anyDrive = false;
  std::istringstream lines(content);
  for (std::string raw; std::getline(lines, raw);) {
    auto line = ParseLine(raw);
    if (line.kind == IniLine::Section) {
      in = In::None;
      auto lower = Lower(line.name);
      if (lower == "windows") {
        in = In::Windows;
      } else if (lower == "programs") {
        in = In::Programs;
      } else if (IsPlatformSection(line.name)) {
        in = In::Platform;
      } else if (char letter = DriveSectionLetter(line.name)) {
        in = In::Drive;
        drive = &m.drives[letter - 'A'];
        // A repeated section for the same letter continues the drive begun earlier instead of
        // resetting it, so the later of two equal keys wins.
        if (!*drive) *drive = DefaultDrive(letter, folder);
        anyDrive = true;
      }
    } else if (line.kind == IniLine::Value) {
      if (in == In::Windows)
        SetWindowsKey(m, line.name, line.value);
      else if (in == In::Drive)
        SetDriveKey(**drive, folder, line.name, line.value);
      else if (in == In::Programs)
        m.programs[Upper(line.name)] = line.value;
      else if (in == In::Platform && line.name == "home")
        m.platformHome = line.value;
    }
  }
  // Drive C: is supplied only when the file names no drive at all; a file with just [drive D]
  // gives a machine without C:.
  if (!anyDrive) m.drives['C' - 'A'] = DefaultDrive('C', folder);
  return m;
}

fs::path IniPath(const fs::path& folder) { return folder / "machine.ini"; }

// Leaves content untouched when the file cannot be opened. Callers that ignore the result start
// with an empty string and so treat a missing file as an empty one.
bool ReadFile(const fs::path& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  content = buffer.str();
  return true;
}

// Written beside the target and renamed over it, so that readers never see half a file.
bool WriteFileAtomically(const fs::path& path, const std::string& content) {
  auto temp = path;
  // The process id keeps two programs from writing the same temporary file. Staying in the
  // target's folder keeps the rename within one file system.
  temp += ".new." + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << content;
    // Flushed before the rename so that a write error, such as a full disk, shows up while the
    // target still has its old content.
    if (!out.flush()) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

std::string DosText(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (auto line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

// These values repeat the defaults of Machine and DefaultDrive, so a change there belongs here
// too. The root is relative, which lets the machine folder be moved.
const char* const kDefaultMachineIni =
    "; The emulated machine. Missing keys take their defaults.\n"
    "[windows]\n"
    "version=3.10\n"
    "mode=enhanced\n"
    "cpu=486\n"
    "screen=640x480\n"
    "baseunits=8x16\n"
    "windir=C:\\WINDOWS\n"
    "sysdir=C:\\WINDOWS\\SYSTEM\n"
    "path=C:\\WINDOWS\n"
    "\n"
    "[drive C]\n"
    "type=fixed\n"
    "root=drives/C\n"
    "label=\n"
    "capacity=\n"
    "readonly=0\n"
    "\n";

// The user's own files as drive D:, where the user has a home folder.
std::string DefaultMachineIni() {
  std::string ini = kDefaultMachineIni;
  const char* home = std::getenv("HOME");
  // A relative HOME is refused because SetDriveKey would resolve it beneath the machine folder.
  if (home && *home && fs::path(home).is_absolute()) {
    // The drive's letter is left at its default; DriveSectionBody does not write it, and the
    // header names D itself.
    Drive drive;
    drive.root = fs::path(home).lexically_normal();
    ini += "[drive D]\n" + DriveSectionBody(drive) + "\n";
  }
  return ini + "[programs]\n";
}

// Where section [drive X] of `content` begins (its header line) and ends (the next
// section's header, or the end).
struct SectionSpan {
  std::size_t begin = std::string::npos, end = std::string::npos;
};

// Returns byte offsets, end exclusive, of the first matching section. In "[a]\nx=1\n[drive
// c]\ny=2\n" drive C spans 8 to 22. Headers are recognised by ParseLine, as in Parse, and comments
// or blank lines before the next header count as part of the section.
SectionSpan FindSection(const std::string& content, const std::function<bool(std::string_view)>& matches) {
  SectionSpan span;
  std::size_t at = 0;
  while (at < content.size()) {
    std::size_t next = content.find('\n', at);
    next = next == std::string::npos ? content.size() : next + 1;
    auto line = ParseLine(std::string_view(content).substr(at, next - at));
    if (line.kind == IniLine::Section) {
      // Tested before matches, so that a second section of the same name also ends the span.
      if (span.begin != std::string::npos) {
        span.end = at;
        return span;
      }
      if (matches(line.name)) span.begin = at;
    }
    at = next;
  }
  if (span.begin != std::string::npos) span.end = content.size();
  return span;
}

SectionSpan FindDriveSection(const std::string& content, char letter) {
  return FindSection(content, [letter](std::string_view name) { return DriveSectionLetter(name) == letter; });
}

// Replaces the section `span` finds by `section` (its header and key lines), appended when
// there was none, or removes it when `section` is empty; every other line stays.
bool ReplaceSection(const fs::path& folder, const std::function<SectionSpan(const std::string&)>& find,
                    const std::string& section) {
  // Taken before the read and held until the write is done; otherwise a change another program
  // makes in between would be overwritten.
  FolderLock lock(folder);
  std::string content;
  ReadFile(IniPath(folder), content);
  auto span = find(content);
  if (span.begin != std::string::npos) {
    content.replace(span.begin, span.end - span.begin, section);
  } else if (!section.empty()) {
    // Without this newline the new header would be glued to an unfinished last line and not be
    // recognised.
    if (!content.empty() && content.back() != '\n') content += '\n';
    content += section;
  }
  return WriteFileAtomically(IniPath(folder), content);
}

// Identifies one state of a file. A replacement by rename normally brings a new inode, which
// reveals a change even when size and time agree. The size of -1 stands for a missing file and
// matches no real one.
struct FileStamp {
  timespec mtime{};
  off_t size = -1;
  ino_t inode = 0;
  bool operator==(const FileStamp& o) const {
    return mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec && size == o.size &&
           inode == o.inode;
  }
};

FileStamp StampOf(const fs::path& path) {
  FileStamp stamp;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    stamp.mtime = st.st_mtim;
    stamp.size = st.st_size;
    stamp.inode = st.st_ino;
  }
  return stamp;
}

struct Process {
  std::optional<Machine> machine;
  FileStamp stamp;
  std::vector<void (*)()> listeners;
};

Process& State() {
  static Process process;
  return process;
}

void Notify() {
  // Runs the listeners in order of registration. A listener must not register another one here, as
  // growing the vector would invalidate the loop.
  for (auto* listener : State().listeners) listener();
}

void LoadInto(Process& p, const fs::path& folder) {
  // The stamp is taken before the file is read. If the file changes in between, the stamp is the
  // older one, and the next ReloadIfChanged sees a difference and reads again.
  p.stamp = StampOf(IniPath(folder));
  p.machine = Load(folder);
}

}  // namespace

// Asks the host on each call, so a folder that appears or vanishes while the program runs is
// noticed. A host error counts as no medium.
bool Drive::HasMedium() const {
  std::error_code ec;
  return !root.empty() && fs::is_directory(root, ec);
}

std::vector<std::string> Machine::SearchFolders() const {
  std::vector<std::string> folders;
  std::string_view rest = searchPath;
  while (!rest.empty()) {
    auto end = rest.find(';');
    std::string_view folder = Trim(rest.substr(0, end));
    if (!folder.empty()) folders.emplace_back(folder);
    // Must come before remove_prefix: npos + 1 wraps to 0, nothing would be removed and the loop
    // would not end.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return folders;
}

// The pointer leads into this machine's own array, so it should not be kept across a reload or
// UseFolder.
const Drive* Machine::FindDrive(char letter) const {
  int c = std::toupper(static_cast<unsigned char>(letter));
  if (c < 'A' || c > 'Z') return nullptr;
  const auto& d = drives[c - 'A'];
  return d ? &*d : nullptr;
}

// A variable that is set but empty counts as unset. Without a usable HOME the path starts at the
// current folder.
fs::path ChosenFolder() {
  if (const char* chosen = std::getenv("TANDOR_MACHINE"); chosen && *chosen)
    return fs::absolute(chosen).lexically_normal();
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return fs::absolute(fs::path(data) / "tandor").lexically_normal();
  const char* home = std::getenv("HOME");
  return fs::absolute(fs::path(home && *home ? home : ".") / ".local/share/tandor")
      .lexically_normal();
}

Machine Load(const fs::path& folder) {
  auto absolute = fs::absolute(folder).lexically_normal();
  std::string content;
  ReadFile(IniPath(absolute), content);
  return Parse(content, absolute);
}

Machine LoadOrDefault(const fs::path& folder) {
  auto absolute = fs::absolute(folder).lexically_normal();
  std::string content;
  // The default text is only parsed, not written, so a caller can look at the machine a folder
  // would get, drive D: included, without creating anything.
  if (!ReadFile(IniPath(absolute), content)) content = DefaultMachineIni();
  return Parse(content, absolute);
}

std::optional<std::string> ReadDriveSection(const fs::path& folder, char letter) {
  std::string content;
  ReadFile(IniPath(folder), content);
  auto span = FindDriveSection(content, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (span.begin == std::string::npos) return std::nullopt;
  auto header = content.find('\n', span.begin);
  // A header that ends the file without a newline has no body; from then equals the end and the
  // result is an empty string, which differs from the nullopt for a missing section.
  auto from = header == std::string::npos || header > span.end ? span.end : header + 1;
  return content.substr(from, span.end - from);
}

bool WriteDriveSection(const fs::path& folder, char letter, const std::optional<std::string>& body) {
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  // An empty body still writes the header, whereas nullopt gives an empty section text, which
  // ReplaceSection takes as removal. The body should end in a newline, or the following header
  // would run on from its last line.
  std::string section = body ? std::string("[drive ") + upper + "]\n" + *body : "";
  return ReplaceSection(
      folder, [upper](const std::string& content) { return FindDriveSection(content, upper); }, section);
}

bool WritePlatformHome(const fs::path& folder, const fs::path& home) {
  return ReplaceSection(
      folder, [](const std::string& content) { return FindSection(content, IsPlatformSection); },
      "[platform]\nhome=" + home.string() + "\n");
}

// Writes the keys SetDriveKey reads back, with the label converted to the file's UTF-8. A drive
// without a capacity gets "capacity=", which is read as none again.
std::string DriveSectionBody(const Drive& drive) {
  const char* type = drive.type == DriveType::Removable ? "removable"
                     : drive.type == DriveType::Remote  ? "remote"
                                                        : "fixed";
  std::string body = std::string("type=") + type + "\nroot=" + drive.root.string() + "\nlabel=" +
                     text::AnsiToUtf8(drive.label) + "\ncapacity=";
  if (drive.capacity) body += std::to_string(*drive.capacity);
  return body + "\nreadonly=" + (drive.readOnly ? "1" : "0") + "\n";
}

std::string CreateDefaultIfMissing(const fs::path& folder) {
  auto absolute = fs::absolute(folder).lexically_normal();
  if (fs::exists(IniPath(absolute))) return "";
  std::string created;
  auto note = [&](const fs::path& p) { created += p.string() + "\n"; };
  auto makeFolder = [&](const fs::path& p) {
    std::error_code ec;
    // create_directories returns true only when it made something, so folders that were there
    // already are not reported.
    if (fs::create_directories(p, ec)) note(p);
  };
  auto makeFile = [&](const fs::path& p, const std::string& content) {
    if (!fs::exists(p) && WriteFileAtomically(p, content)) note(p);
  };
  auto windows = absolute / "drives" / "C" / "WINDOWS";
  makeFolder(absolute);
  makeFolder(windows / "SYSTEM");
  makeFolder(absolute / "run");
  makeFile(windows / "WIN.INI",
           DosText({"[windows]", "load=", "run=", "", "[extensions]", "txt=notepad.exe ^.txt",
                    "ini=notepad.exe ^.ini", "wri=write.exe ^.wri", "bmp=pbrush.exe ^.bmp",
                    "pcx=pbrush.exe ^.pcx", "rec=recorder.exe ^.rec", "crd=cardfile.exe ^.crd",
                    "trm=terminal.exe ^.trm"}));
  makeFile(windows / "SYSTEM.INI", DosText({"[boot]", "shell=progman.exe"}));
  // Written last, because its presence is what marks the machine as existing. A run that is
  // interrupted earlier is completed by the next one, which skips the files already made.
  makeFile(IniPath(absolute), DefaultMachineIni());
  return created;
}

// The first load does not notify the listeners. A later change assigns into the same object, so
// the reference stays valid but its contents change.
const Machine& Current() {
  auto& p = State();
  if (!p.machine) {
    auto folder = ChosenFolder();
    CreateDefaultIfMissing(folder);
    LoadInto(p, folder);
  }
  return *p.machine;
}

const Machine* Loaded() { return State().machine ? &*State().machine : nullptr; }

void UseFolder(const fs::path& folder) {
  LoadInto(State(), fs::absolute(folder).lexically_normal());
  Notify();
}

void ReloadIfChanged() {
  auto& p = State();
  if (!p.machine || StampOf(IniPath(p.machine->folder)) == p.stamp) return;
  // The folder passed belongs to the machine being replaced; that works because Load has finished
  // the new machine before the assignment overwrites the old one.
  LoadInto(p, p.machine->folder);
  Notify();
}

// Locks the folder rather than machine.ini, since each write replaces that file and a lock on it
// would stay with the old inode. O_CLOEXEC keeps started programs from inheriting the descriptor
// and with it the lock. When the folder cannot be opened, no lock is held.
FolderLock::FolderLock(const fs::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  // Waits until the lock is free. A second FolderLock on the same folder in this process has its
  // own descriptor and would wait too, so they must not be nested.
  if (fd_ >= 0) ::flock(fd_, LOCK_EX);
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool WriteDriveLabel(char letter, const std::string& ansiLabel) {
  const auto& machine = Current();
  if (!machine.FindDrive(letter)) return false;
  FolderLock lock(machine.folder);  // two label writes at once must not lose one
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  auto label = CutLabel(ansiLabel);
  auto path = IniPath(machine.folder);

  std::string content;
  // Read afresh instead of using the loaded machine, as another program may have changed the file
  // since.
  ReadFile(path, content);
  std::istringstream in(content);
  std::string out;
  bool inSection = false, sectionSeen = false, written = false;
  auto labelLine = "label=" + text::AnsiToUtf8(label) + "\n";
  for (std::string raw; std::getline(in, raw);) {
    auto line = ParseLine(raw);
    if (line.kind == IniLine::Section) {
      // The drive's section ends here without a label line, so the label goes in just before the
      // next header.
      if (inSection && !written) {
        out += labelLine;
        written = true;
      }
      inSection = DriveSectionLetter(line.name) == upper;
      sectionSeen = sectionSeen || inSection;
    } else if (inSection && line.kind == IniLine::Value && line.name == "label") {
      // The first label line is replaced and further ones are dropped; Parse lets the last one
      // win, so a leftover would override the new label.
      if (!written) out += labelLine;
      written = true;
      continue;
    }
    out += raw + "\n";
  }
  // Reached when the drive's section is the last one and has no label, or when the file has no
  // such section. In the second case an empty file becomes "[drive C]" followed by the label line.
  if (!written) {
    if (!sectionSeen) out += std::string("[drive ") + upper + "]\n";
    out += labelLine;
  }
  if (!WriteFileAtomically(path, out)) return false;
  // Loading again also renews the stamp, so ReloadIfChanged does not take this write for a foreign
  // one. The listeners run while the lock is still held and must not lock this folder themselves.
  UseFolder(machine.folder);
  return true;
}

void OnMachineChanged(void (*listener)()) { State().listeners.push_back(listener); }

}  // namespace tandor::machine
