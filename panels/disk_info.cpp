/*
 * Gathers a drive's label, size, free space and kind and shows them as text in a modal box.
 * ShowDiskInformation picks the drive letter, DiskInfoDialog queries the drive once during its
 * setup, and the free functions turn the raw answers into display text. A missing label, an
 * unusable total and an unknown kind all appear as the same placeholder.
 */
#include "panels/disk_info.h"

#include <cctype>
#include <cstdio>

#include "core/panel_state.h"
#include "core/program_state.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/shell/queries.h"
#include "platform/text/text.h"
#include "resources/wtndr/dialogs_drives.h"

namespace wtndr {
namespace {

namespace dos = tandor::dos;
namespace framework = tandor::framework;

constexpr std::string_view kUnknown = "<nicht ermittelbar>";

std::string BytesText(std::int32_t bytes) { return GroupThousands(std::to_string(bytes)) + " Bytes"; }

class DiskInfoDialog : public framework::Dialog {
 public:
  explicit DiskInfoDialog(char drive)
      : Dialog(framework::Window::FromHandle(Program().mainWindow), "PLATTENBOX"),
        drive_(drive),
        letter_(this, disk_info_control::kLetter),
        label_(this, disk_info_control::kLabel),
        total_(this, disk_info_control::kTotal),
        free_(this, disk_info_control::kFree),
        usage_(this, disk_info_control::kUsage),
        medium_(this, disk_info_control::kMedium) {}

 protected:
  void SetupWindow() override {
    // The drive-type service counts drives from 0 = A, the disk-space service from 1 = A.
    const int index = drive_ - 'A';
    // For drive C index is 2, so the disk-space calls get 3 and DriveType gets 2.
    const std::int32_t total = dos::DiskSize(index + 1);
    const std::int32_t free = dos::DiskFree(index + 1);
    const std::string label = ReadVolumeLabel(drive_);
    letter_.SetText(std::string{drive_, ':'});
    label_.SetText(label.empty() ? std::string(kUnknown) : label);
    total_.SetText(BytesText(total));
    free_.SetText(BytesText(free));
    usage_.SetText(UsageText(total, free));
    medium_.SetText(MediumText(tandor::shell::DriveType(index)));
  }

 private:
  char drive_;
  framework::Static letter_, label_, total_, free_, usage_, medium_;
};

}  // namespace

std::string ReadVolumeLabel(char driveLetter) {
  dos::FindData found;
  // DOS keeps the label as a root directory entry with its own attribute, hence the search in the
  // root.
  if (dos::FindFirst(std::string(1, driveLetter) + ":\\*.*", dos::kVolumeLabel, found) != dos::kOk) return "";
  std::string label = found.name.substr(0, 12);
  if (const auto dot = label.find('.'); dot != std::string::npos) label.erase(dot, 1);
  return label;
}

std::string GroupThousands(std::string_view number) {
  // Whatever precedes the first digit, such as a sign, is copied unchanged; text without digits
  // comes back whole.
  std::size_t firstDigit = 0;
  while (firstDigit < number.size() && !std::isdigit(static_cast<unsigned char>(number[firstDigit]))) ++firstDigit;
  std::string grouped(number.substr(0, firstDigit));
  const std::string_view digits = number.substr(firstDigit);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A point goes in where the digits left are a multiple of three: in 42674176 before index 2 (6
    // left) and index 5 (3 left). The test i > 0 keeps 123 from becoming .123.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return grouped;
}

std::string UsageText(std::int32_t total, std::int32_t free) {
  // Without a positive total there is no share to compute (and no division by zero).
  if (total <= 0) return std::string(kUnknown);
  // Subtracting in double avoids a 32-bit overflow. A total of 1000 with 250 free gives 75, shown
  // as "75,00 % belegt".
  const double percent = (static_cast<double>(total) - free) * 100.0 / total;
  char text[32];
  std::snprintf(text, sizeof text, "%4.2f", percent);
  std::string usage = text;
  if (const auto point = usage.find('.'); point != std::string::npos) usage[point] = ',';
  return usage + " % belegt";
}

std::string MediumText(int driveKind) {
  switch (driveKind) {
    case tandor::shell::kDriveFixed: return "Festplatte";
    case tandor::shell::kDriveRemovable: return "Diskette";
    case tandor::shell::kDriveRemote: return "Netzwerk";
    default: return std::string(kUnknown);
  }
}

void ShowDiskInformation(ProgramState& state) {
  const std::string& path = state.ActivePanel().path;
  // An empty path falls back to DOS's current drive, counted from 0 = A. The letter must be upper
  // case because the dialog subtracts 'A' from it.
  const char drive = path.empty() ? static_cast<char>('A' + dos::CurrentDrive()) : tandor::text::AnsiUpper(path.front());
  DiskInfoDialog(drive).Execute();
}

}  // namespace wtndr
