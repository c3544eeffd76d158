/*
 * Finds the current drive's volume label and renames it, working through extended FCBs because
 * their attribute confines the search to labels.
 */
#include "labelutil/label_writer.h"

#include "platform/dos/dos.h"
#include "platform/text/text.h"

namespace wtndrmo1 {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;

constexpr std::size_t kLabelLength = 11;
constexpr int kAttempts = 3;

dos::ExtendedFcb LabelFcb(std::string_view name) {
  dos::ExtendedFcb fcb;
  fcb.attr = dos::kVolumeLabel;
  fcb.drive = 0;  // the current drive
  fcb.name = std::string(name.substr(0, kLabelLength));
  // FCB names have a fixed width: "DATEN" gets six blanks, and a longer label has been cut to 11
  // characters above.
  fcb.name.resize(kLabelLength, ' ');
  return fcb;
}

// A volume label named "_", as the create-file service makes one with the label attribute.
void CreatePlaceholderLabel() {
  dos::Handle handle = 0;
  if (dos::Create("_", dos::kVolumeLabel, handle) == dos::kOk) static_cast<void>(dos::Close(handle));
}

}  // namespace

bool WriteCurrentDriveLabel(std::string_view label) {
  const dos::ExtendedFcb search = LabelFcb("???????????");
  const dos::ExtendedFcb wanted = LabelFcb(label);
  // On a drive without a label the first round creates the placeholder and the second finds and
  // renames it. A failed creation needs no check, as the next search shows it.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string found;
    if (dos::FcbFindFirst(search, found) == dos::kOk)
      return dos::FcbRename(LabelFcb(found), wanted.name) == dos::kOk;
    CreatePlaceholderLabel();
  }
  return false;
}

int RunLabelUtility(const std::vector<std::string>& arguments) {
  // Two arguments are required, but only the first is used.
  if (arguments.size() < 2) {
    const std::string note = tandor::text::AnsiToOem("Dieses Programm benötigt den Vello-Tandor !\r\n\r\n"_ansi);
    std::uint16_t written = 0;
    static_cast<void>(dos::Write(dos::kStandardOutput, note.data(), static_cast<std::uint16_t>(note.size()), written));
    return kTooFewArguments;
  }
  return WriteCurrentDriveLabel(arguments.front()) ? kLabelWritten : kLabelNotWritten;
}

}  // namespace wtndrmo1
