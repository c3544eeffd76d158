// tandor-dos: one DOS service on the machine of TANDOR_MACHINE, its result printed.
// Arguments and output are UTF-8; the services see ANSI, as the programs do.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/automation/transcript.h"
#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/text/text.h"

namespace dos = tandor::dos;
namespace text = tandor::text;

namespace {

using Args = std::vector<std::string>;  // ANSI

// Status 1 means a DOS service failed; Usage returns 2 for a command line that was not understood,
// so scripts can tell the two apart.
int Fail(int error) {
  std::cerr << "DOS error " << error << "\n";
  return 1;
}

int Usage() {
  std::cerr << "usage: tandor-dos drives | dir PATTERN [MASK] | attrib PATH [0xAA] |\n"
               "       label D: [NAME] | host PATH | md PATH | rd PATH | del PATH |\n"
               "       ren OLD NEW | type PATH | copy FROM TO\n";
  return 2;
}

// Only the low byte is shown, which keeps the text at four characters: 0x120 prints as 0x20.
std::string Hex(unsigned value) {
  char out[8];
  std::snprintf(out, sizeof out, "0x%02X", value & 0xFF);
  return out;
}

// Base 0 accepts C notation: 0x20, 32 and 040 all give 32. An empty string has to be refused
// explicitly, because strtoul stops at its terminator as if all had been read. On failure the
// value is left as it was, so a caller's default survives.
bool ParseByte(const std::string& s, std::uint8_t& value) {
  char* end = nullptr;
  unsigned long n = std::strtoul(s.c_str(), &end, 0);
  if (s.empty() || *end != '\0' || n > 0xFF) return false;
  value = static_cast<std::uint8_t>(n);
  return true;
}

// Takes 0 for A:. The drive must exist, since the result of FindDrive is used without a test;
// Drives asks DriveExists first.
const char* TypeName(int drive) {
  switch (tandor::machine::Current().FindDrive(static_cast<char>('A' + drive))->type) {
    case tandor::machine::DriveType::Removable:
      return "removable";
    case tandor::machine::DriveType::Remote:
      return "remote";
    default:
      return "fixed";
  }
}

// Takes 0 for A:, but the FCB counts from 1, hence the added one. Eleven question marks fill the
// FCB's fixed name field and match whatever label there is. The blanks that pad the name are cut
// off, and an error gives the same empty string as a missing label.
std::string DriveLabel(int drive) {
  dos::ExtendedFcb fcb;
  fcb.drive = static_cast<std::uint8_t>(drive + 1);
  fcb.name = std::string(11, '?');
  std::string found;
  if (dos::FcbFindFirst(fcb, found) != dos::kOk) return "";
  while (!found.empty() && found.back() == ' ') found.pop_back();
  return found;
}

// Two numberings meet here: C: is 2 for DriveExists and 3 for DiskFree and DiskSize. The label is
// quoted so that one with blanks stays a single field.
int Drives() {
  for (int d = 0; d < 26; ++d) {
    if (!dos::DriveExists(d)) continue;
    std::cout << static_cast<char>('A' + d) << ": " << TypeName(d) << " "
              << tandor::automation::Quote(DriveLabel(d)) << " " << dos::DiskFree(d + 1) << " "
              << dos::DiskSize(d + 1) << "\n";
  }
  return 0;
}

int Dir(const Args& args) {
  std::uint8_t mask = 0x37;
  // main lets any number of arguments from one up through to here, so the upper limit is enforced
  // at this point.
  if (args.size() > 2 || (args.size() == 2 && !ParseByte(args[1], mask))) return Usage();
  dos::FindData data;
  int error = dos::FindFirst(args[0], mask, data);
  for (; error == dos::kOk; error = dos::FindNext(data)) {
    auto dt = dos::UnpackDateTime(data.date, data.time);
    char when[32];
    std::snprintf(when, sizeof when, "%02d.%02d.%04d %02d:%02d:%02d", dt.day, dt.month, dt.year,
                  dt.hour, dt.minute, dt.second);
    std::cout << text::AnsiToUtf8(data.name) << " " << Hex(data.attr) << " " << data.size << " "
              << when << "\n";
  }
  // Running out of entries is the normal end of a listing, even when the first search already
  // reports it.
  return error == dos::kNoMoreFiles ? 0 : Fail(error);
}

int Attrib(const Args& args) {
  if (args.size() == 2) {
    std::uint8_t attr = 0;
    if (!ParseByte(args[1], attr)) return Usage();
    int error = dos::SetAttributes(args[0], attr);
    return error ? Fail(error) : 0;
  }
  auto attr = dos::GetAttributes(args[0]);
  // The attributes themselves cannot signal a failure, so the error is asked for separately,
  // before another attribute call can replace it.
  if (int error = dos::LastAttributeError()) return Fail(error);
  std::cout << Hex(attr) << "\n";
  return 0;
}

// Written as the label utility writes it: rename the label found, else create one.
int Label(const Args& args) {
  const auto& d = args[0];
  if (d.empty() || d.size() > 2 || (d.size() == 2 && d[1] != ':')) return Usage();
  // Both "c" and "C:" give 2, the numbering from 0 that DriveExists expects.
  int drive = text::AnsiUpper(d[0]) - 'A';
  if (!dos::DriveExists(drive)) return Fail(dos::kInvalidDrive);
  if (args.size() == 1) {
    // DriveLabel returns an empty string for errors too, so without this test a drive with no
    // medium would look like one with no label.
    if (!dos::DriveHasMedium(drive)) return Fail(dos::kDriveNotReady);
    std::cout << text::AnsiToUtf8(DriveLabel(drive)) << "\n";
    return 0;
  }
  dos::ExtendedFcb fcb;
  fcb.drive = static_cast<std::uint8_t>(drive + 1);
  fcb.name = std::string(11, '?');
  std::string old;
  int error = dos::FcbFindFirst(fcb, old);
  // A found label is renamed under its exact old name, and only kNoMoreFiles leads to a new one.
  // Other search errors drop through to the return with nothing written.
  if (error == dos::kOk) {
    fcb.name = old;
    error = dos::FcbRename(fcb, args[1]);
  } else if (error == dos::kNoMoreFiles) {
    fcb.name = args[1];
    error = dos::FcbCreate(fcb);
  }
  return error ? Fail(error) : 0;
}

int Host(const Args& args) {
  auto host = dos::HostPath(args[0]);
  if (!host) {
    dos::ResolvedPath resolved;
    // HostPath gives no reason for failing, so the path is resolved again just to obtain the DOS
    // error number.
    return Fail(dos::ResolvePath(args[0], resolved));
  }
  std::cout << host->string() << "\n";
  return 0;
}

int Type(const Args& args) {
  dos::Handle handle = 0;
  if (int error = dos::Open(args[0], dos::OpenMode::Read, handle)) return Fail(error);
  std::vector<char> buffer(0xFFFF);
  std::uint16_t done = 0;
  int error = dos::kOk;
  // A read that succeeds with zero bytes marks the end of the file; an error ends the loop as well
  // and is kept for the exit status.
  while ((error = dos::Read(handle, buffer.data(), 0xFFFF, done)) == dos::kOk && done > 0)
    std::cout << text::AnsiToUtf8(std::string_view(buffer.data(), done));
  dos::CloseAfterReading(handle);
  return error ? Fail(error) : 0;
}

// Cuts after the last separator or drive colon: C:\DOCS\A.TXT and C:A.TXT both give A.TXT, and a
// bare name comes back whole.
std::string NameOf(const std::string& path) {
  auto cut = path.find_last_of("\\:/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Copies in blocks of 0xFFFF bytes, the largest count the 16-bit lengths can hold.
int CopyData(dos::Handle from, dos::Handle to) {
  std::vector<char> buffer(0xFFFF);
  for (;;) {
    std::uint16_t read = 0, written = 0;
    if (int error = dos::Read(from, buffer.data(), 0xFFFF, read)) return error;
    if (read == 0) return dos::kOk;
    if (int error = dos::Write(to, buffer.data(), read, written)) return error;
    // DOS reports a full disk as a short write without an error; turning it into one makes Copy
    // remove the partial target.
    if (written < read) return dos::kWriteFault;
  }
}

// Into a directory the copy keeps its name; its date and time go with it. What did not
// fit is removed again, so that no cut-short copy stays behind. A copy onto the source
// itself, under whatever name, is refused as access denied.
int Copy(const Args& args) {
  auto target = args[1];
  if (dos::GetAttributes(target) & dos::kDirectory)
    target += (target.back() == '\\' || target.back() == ':' ? "" : "\\") + NameOf(args[0]);
  // Creating a target that is the source under another name would empty it.
  if (dos::SameHostFile(args[0], target)) return Fail(dos::kAccessDenied);
  dos::Handle from = 0, to = 0;
  if (int error = dos::Open(args[0], dos::OpenMode::Read, from)) return Fail(error);
  if (int error = dos::Create(target, 0, to)) {
    dos::CloseAfterReading(from);
    return Fail(error);
  }
  int error = CopyData(from, to);
  std::uint16_t date = 0, time = 0;
  // Set after the last write, which would otherwise stamp the target with the current time.
  // Failing to set it does not fail the copy.
  if (!error && dos::GetFileTime(from, date, time) == dos::kOk) static_cast<void>(dos::SetFileTime(to, date, time));
  dos::CloseAfterReading(from);
  // Closing can fail as well. Its error is kept apart and told only when the copying itself went
  // well.
  int closed = dos::Close(to);
  // Comes after the close, so that the file is no longer open when it is erased.
  if (error) static_cast<void>(dos::Erase(target));  // the copy's own error is told
  error = error ? error : closed;
  return error ? Fail(error) : 0;
}

// Serves the commands whose service takes a single path and returns a DOS error; ren needs two
// paths and is handled in main.
int Simple(int (*service)(std::string_view), const Args& args) {
  int error = service(args[0]);
  return error ? Fail(error) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string command = argv[1];
  Args args;
  // Arguments become ANSI once, here, so the commands can hand them to the services unchanged.
  for (int i = 2; i < argc; ++i) args.push_back(text::Utf8ToAnsi(argv[i]));
  auto n = args.size();

  if (command == "drives" && n == 0) return Drives();
  if (command == "dir" && n >= 1) return Dir(args);
  if (command == "attrib" && (n == 1 || n == 2)) return Attrib(args);
  if (command == "label" && (n == 1 || n == 2)) return Label(args);
  if (command == "host" && n == 1) return Host(args);
  if (command == "md" && n == 1) return Simple(dos::MakeDirectory, args);
  if (command == "rd" && n == 1) return Simple(dos::RemoveDirectory, args);
  if (command == "del" && n == 1) return Simple(dos::Erase, args);
  if (command == "type" && n == 1) return Type(args);
  if (command == "ren" && n == 2) {
    int error = dos::Rename(args[0], args[1]);
    return error ? Fail(error) : 0;
  }
  if (command == "copy" && n == 2) return Copy(args);
  // A known command with the wrong number of arguments also ends here, since its test above did
  // not match.
  return Usage();
}
