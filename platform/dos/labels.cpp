// Volume labels: the drive's `label` in machine.ini, seen as the label entry of the root
// and reached through the file-control-block services.
#include "platform/dos/internal.h"
#include "platform/text/text.h"

namespace tandor::dos {
using namespace detail;

namespace {

constexpr std::size_t kLabelLength = 11;

std::string Padded(std::string_view s) {
  std::string out(s.substr(0, kLabelLength));
  out.resize(kLabelLength, ' ');
  return out;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A label may hold blanks, unlike a file name, but none of the separators.
bool ToLabel(std::string_view ansi, std::string& label) {
  bool lossless = true;
  auto oem = text::OemUpper(text::AnsiToOem(ansi.substr(0, kLabelLength), &lossless));
  if (!lossless) return false;
  for (char c : oem) {
    auto u = static_cast<unsigned char>(c);
    if (u != ' ' && (!IsNameCharacter(u) || c == '.')) return false;
  }
  label = Trimmed(text::OemToAnsi(oem));
  return !label.empty();
}

int DriveOfFcb(const ExtendedFcb& fcb, int& drive) {
  drive = fcb.drive == 0 ? CurrentDrive() : fcb.drive - 1;
  if (!DriveAt(drive)) return kInvalidDrive;
  if (!DriveHasMedium(drive)) return kDriveNotReady;
  return kOk;
}

int WriteLabel(int drive, const std::string& label) {
  if (DriveAt(drive)->readOnly) return kWriteProtect;
  return machine::WriteDriveLabel(static_cast<char>('A' + drive), label) ? kOk : kAccessDenied;
}

// The label's 11 characters under an FCB name, '?' matching any character.
bool LabelMatches(const std::string& label, std::string_view fcbName) {
  return MatchesFcb(text::OemUpper(text::AnsiToOem(Padded(fcbName))),
                    text::AnsiToOem(Padded(label)));
}

}  // namespace

namespace detail {

std::string DriveLabel(int drive) {
  machine::ReloadIfChanged();
  const auto* config = DriveAt(drive);
  return config ? Trimmed(config->label) : "";
}

std::string LabelAs83(const std::string& label) {
  if (label.size() <= 8) return label;
  return label.substr(0, 8) + "." + label.substr(8);
}

int CreateLabel(int drive, std::string_view ansiName) {
  if (!DriveAt(drive)) return kInvalidDrive;
  if (!DriveHasMedium(drive)) return kDriveNotReady;
  if (DriveAt(drive)->readOnly) return kWriteProtect;
  if (!DriveLabel(drive).empty()) return kAccessDenied;
  std::string label;
  if (!ToLabel(ansiName, label)) return kAccessDenied;
  return WriteLabel(drive, label);
}

}  // namespace detail

int FcbFindFirst(const ExtendedFcb& fcb, std::string& foundName) {
  int drive = 0;
  if (int error = DriveOfFcb(fcb, drive)) return error;
  if (!(fcb.attr & kVolumeLabel)) return kFileNotFound;
  auto label = DriveLabel(drive);
  if (label.empty() || !LabelMatches(label, fcb.name)) return kNoMoreFiles;
  foundName = Padded(label);
  return kOk;
}

int FcbRename(const ExtendedFcb& fcb, std::string_view newName) {
  int drive = 0;
  if (int error = DriveOfFcb(fcb, drive)) return error;
  auto old = DriveLabel(drive);
  if (!(fcb.attr & kVolumeLabel) || old.empty() || !LabelMatches(old, fcb.name))
    return kFileNotFound;
  // As in an FCB rename, a '?' in the new name keeps the old name's character there.
  auto wanted = Padded(newName);
  auto previous = Padded(old);
  for (std::size_t i = 0; i < kLabelLength; ++i)
    if (wanted[i] == '?') wanted[i] = previous[i];
  std::string label;
  if (!ToLabel(wanted, label)) return kAccessDenied;
  return WriteLabel(drive, label);
}

int FcbCreate(const ExtendedFcb& fcb) {
  int drive = 0;
  if (int error = DriveOfFcb(fcb, drive)) return error;
  if (!(fcb.attr & kVolumeLabel)) return kAccessDenied;
  return CreateLabel(drive, fcb.name);
}

}  // namespace tandor::dos
