#include "platform/automation/transcript.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/automation/observers.h"
#include "platform/text/text.h"

namespace tandor::automation {
namespace {

struct Sink {
  std::FILE* file = nullptr;
  bool owned = false;
  bool chosen = false;

  void Close() {
    if (owned && file) std::fclose(file);
    file = nullptr;
    owned = false;
  }

  void Open(const char* path) {
    Close();
    chosen = true;
    if (path && *path) {
      file = std::fopen(path, "a");
      owned = file != nullptr;
      if (file && IsNullDevice(file)) Close();
    }
  }

  // Lines for the null device go nowhere: a run that throws its transcript away is spared
  // the building and writing of every line.
  static bool IsNullDevice(std::FILE* file) {
    struct stat st {};
    return ::fstat(fileno(file), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
  }

  std::FILE* Get() {
    if (!chosen) {
      const char* path = std::getenv("TANDOR_TRANSCRIPT");
      if (path && *path) {
        Open(path);
      } else {
        chosen = true;
        const char* script = std::getenv("TANDOR_SCRIPT");  // not a block handed on
        file = script && *script && !IsNullDevice(stdout) ? stdout : nullptr;
      }
    }
    return file;
  }
};

Sink& TheSink() {
  static Sink sink;
  return sink;
}

// Wherever the transcript is linked in, the layers below report to it from the start.
const bool observersInstalled = (InstallObservers(), true);

std::mutex& SinkLock() {
  static std::mutex lock;
  return lock;
}

void WriteLine(std::string_view line) {
  std::FILE* file = TheSink().Get();
  if (!file) return;
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
  std::fflush(file);
}

// Bytes of UTF-8 or ANSI text in double quotes with their escapes; `convert` makes each
// other byte UTF-8.
template <typename Convert>
std::string Quoted(std::string_view bytes, Convert convert) {
  std::string out = "\"";
  out.reserve(bytes.size() + 2);
  for (char c : bytes) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += convert(c);
    }
  }
  out += '"';
  return out;
}

}  // namespace

std::string Quote(std::string_view ansi) {
  return Quoted(ansi, [](char c) {
    return static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : text::AnsiToUtf8(std::string_view(&c, 1));
  });
}

std::string QuoteUtf8(std::string_view utf8) {
  return Quoted(utf8, [](char c) { return std::string(1, c); });
}

void Record(std::string_view line) {
  std::lock_guard guard(SinkLock());
  WriteLine(line);
}

bool Transcribing() {
  std::lock_guard guard(SinkLock());
  return TheSink().Get() != nullptr;
}

void RecordAndEnd(std::string_view line, int status) {
  SinkLock().lock();  // held until the end: no other line may follow
  WriteLine(line);
  std::fflush(stdout);
  std::_Exit(status);
}

bool Scripted() {
  for (const char* name : {"TANDOR_SCRIPT", "TANDOR_REPLAY"})
    if (const char* script = std::getenv(name); script && *script) return true;
  return false;
}

void SetTranscriptPath(const std::string& path) {
  std::lock_guard guard(SinkLock());
  TheSink().Open(path.c_str());
}

}  // namespace tandor::automation
