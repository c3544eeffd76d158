// Text files as DOS keeps them: lines ending in CR LF, Ctrl-Z ending the text.
#include "platform/dos/internal.h"

namespace tandor::dos {

int WriteTextFile(std::string_view path, const std::vector<std::string>& lines) {
  Handle handle = 0;
  if (int error = Create(path, 0, handle)) return error;
  std::string content;
  for (const auto& line : lines) content += line + "\r\n";
  int result = kOk;
  // Write takes a 16-bit count, so the text goes out in pieces of at most 65535 bytes: 70000 bytes
  // take one piece of 65535 and one of 4465.
  for (std::size_t at = 0; at < content.size() && result == kOk;) {
    auto count = static_cast<std::uint16_t>(std::min<std::size_t>(content.size() - at, 0xFFFF));
    std::uint16_t done = 0;
    result = Write(handle, content.data() + at, count, done);
    // A short write without an error ends the loop as a fault; otherwise a done of 0 would repeat
    // the same piece forever.
    if (result == kOk && done < count) result = kWriteFault;
    at += done;
  }
  int closed = Close(handle);
  // The handle is closed even after a failed write, and the write's error takes precedence over
  // the one from Close.
  return result ? result : closed;
}

int ReadTextFile(std::string_view path, std::vector<std::string>& lines) {
  lines.clear();
  Handle handle = 0;
  if (int error = Open(path, OpenMode::Read, handle)) return error;
  std::string content;
  char buffer[0xFFFF];
  int result = kOk;
  // done starts at 1 only to enter the loop; a read of 0 bytes ends it.
  for (std::uint16_t done = 1; done > 0 && result == kOk;) {
    result = Read(handle, buffer, sizeof buffer, done);
    content.append(buffer, done);
  }
  CloseAfterReading(handle);
  if (result) return result;
  if (auto end = content.find('\x1A'); end != std::string::npos) content.resize(end);
  std::size_t start = 0;
  // "a\r\nb" gives "a" and "b"; "a\r\n" gives just "a", since start then equals the size and no
  // empty last line is added.
  while (start < content.size()) {
    auto end = content.find('\n', start);
    auto line = content.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return kOk;
}

}  // namespace tandor::dos
