/*
 * Appends script lines to the file named by TANDOR_RECORD. One process-wide Recorder holds the
 * descriptor and the text of the last stretch; the Record functions change that text and pass it
 * to Write, which under a file lock either rewrites the stretch in place or appends a new one.
 * BeginRecording has to open the file first: until then Write returns without writing.
 */
#include "platform/automation/recording.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/automation/transcript.h"

namespace tandor::automation {
namespace {

enum class Open { None, Line, Click, Typed };

// Our last stretch of lines stays open to amendment only while it is the end of the file:
// another program's lines close it.
struct Recorder {
  int fd = -1;
  std::string head;
  // The open stretch begins at tailStart, and `end` is the file's size after our last write. No
  // file has size -1, so the first Write puts out the head line.
  off_t tailStart = 0, end = -1;
  Open open = Open::None;
  std::vector<std::string> before;  // lines the open one needs first
  std::string line;                 // the open line
  std::vector<std::string> notes;
  // The characters behind the `type` line, kept unquoted so that the grown text can be quoted
  // anew.
  std::string typed;
};

Recorder& TheRecorder() {
  static Recorder recorder;
  return recorder;
}

const char* RecordPath() {
  const char* path = std::getenv("TANDOR_RECORD");
  return path && *path ? path : nullptr;
}

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    // A short write goes round again with the remainder; a failed one drops the rest silently.
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Writes the open lines: in place of the open stretch when `amend` and it is still the
// end of the file, else as a new stretch (under our head line when others wrote since).
// `make` gets whether it amends.
template <class Make>
void Write(bool amend, Make make) {
  Recorder& r = TheRecorder();
  if (r.fd < 0) return;
  ::flock(r.fd, LOCK_EX);
  struct stat st {};
  ::fstat(r.fd, &st);
  // Compared under the lock: if we left the file at 120 bytes and it now has 150, another program
  // has written, and our lines need their head again.
  bool ours = st.st_size == r.end;
  bool amending = amend && ours;
  if (amending) {
    // When the cut fails, the lines are appended as a new stretch instead.
    if (::ftruncate(r.fd, r.tailStart) != 0) amending = false;
  }
  if (!amending) {
    if (!ours) WriteAll(r.fd, r.head + "\n");
    r.tailStart = ::lseek(r.fd, 0, SEEK_END);
  }
  // Called only once the choice is made, since RecordTyped builds a different text for each case.
  WriteAll(r.fd, make(amending));
  r.end = ::lseek(r.fd, 0, SEEK_END);
  ::flock(r.fd, LOCK_UN);
}

std::string OpenLines() {
  Recorder& r = TheRecorder();
  std::string text;
  for (const std::string& line : r.before) text += line + "\n";
  text += r.line + "\n";
  for (const std::string& note : r.notes) text += "# " + note + "\n";
  return text;
}

void OpenLine(Open kind, const std::string& line) {
  Recorder& r = TheRecorder();
  r.open = kind;
  r.before.clear();
  r.line = line;
  r.notes.clear();
  Write(false, [](bool) { return OpenLines(); });
}

}  // namespace

bool Recording() { return TheRecorder().fd >= 0; }

std::filesystem::path RecordFile() {
  const char* path = RecordPath();
  return path ? std::filesystem::absolute(path) : std::filesystem::path();
}

const std::string& ProgramId() {
  static const std::string id = [] {
    const char* given = std::getenv("TANDOR_PROGRAM");
    return std::string(given && *given ? given : "1");
  }();
  return id;
}

std::string NextChildId() {
  static int started = 0;
  return ProgramId() + "." + std::to_string(++started);
}

void BeginRecording(std::string_view module, std::string_view ansiArgs) {
  const char* path = RecordPath();
  if (!path) return;
  Recorder& r = TheRecorder();
  bool first = !std::getenv("TANDOR_PROGRAM");
  r.fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (first ? O_TRUNC : 0), 0600);
  if (r.fd < 0) {
    std::fprintf(stderr, "cannot write the recording %s\n", path);
    return;
  }
  // The mode given to open applies only to a file it creates; one that existed keeps its old mode
  // until this call.
  if (first) ::fchmod(r.fd, 0600);  // what a person typed is theirs alone
  r.head = "program " + ProgramId() + " " + std::string(module) + " " + Quote(ansiArgs);
  // With no text to add, this writes the head line alone.
  Write(false, [](bool) { return std::string(); });
}

void RecordInputLine(const std::string& line) { OpenLine(Open::Line, line); }

void RecordClick(const std::string& line) { OpenLine(Open::Click, line); }

void AmendClick(const std::string& line) {
  Recorder& r = TheRecorder();
  if (r.open != Open::Click) return RecordClick(line);
  r.line = line;
  Write(true, [](bool) { return OpenLines(); });
}

void RecordTyped(std::string_view ansi) {
  Recorder& r = TheRecorder();
  bool gathering = r.open == Open::Typed;
  r.open = Open::Typed;
  // While typing goes on, clipboard lines already set before the open line must survive its
  // rewriting.
  if (!gathering) r.before.clear();
  r.notes.clear();
  Write(gathering, [&](bool amending) {
    // With "ab" typed and then "c", an amended line holds "abc"; if another program wrote in
    // between, "ab" stays where it is and the new line holds only "c".
    if (!amending) r.typed.clear();
    r.typed += ansi;
    r.line = "type " + Quote(r.typed);
    return OpenLines();
  });
}

void RecordClipboard(const std::string& utf8) {
  Recorder& r = TheRecorder();
  std::string line = "clipboard " + QuoteUtf8(utf8);
  if (r.open == Open::None) return RecordInputLine(line);
  r.before.push_back(line);
  Write(true, [](bool) { return OpenLines(); });
}

void RecordNote(const std::string& note) {
  Recorder& r = TheRecorder();
  if (r.open != Open::Click) return;
  r.notes.push_back(note);
  Write(true, [](bool) { return OpenLines(); });
}

}  // namespace tandor::automation
