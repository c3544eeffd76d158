/*
 * Overwrites the file under the active panel's cursor in two passes, then gives it a neutral name
 * and erases it. ShredFile turns away directories and links, asks the user, lifts the file's
 * protection and measures it before the passes begin. The steps tell a failure themselves and
 * answer false, so a file that was not completely overwritten is neither renamed nor erased.
 * ShredderCommand learns from the shared changed flag whether the active panel must be read again.
 */
#include "fileops/shredder.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "boxes/dos_error.h"
#include "boxes/progress.h"
#include "core/build_variant.h"
#include "core/messages.h"
#include "core/panel_state.h"
#include "core/program_state.h"
#include "fileops/delete.h"
#include "panels/directory_reading.h"
#include "panels/panel_display.h"
#include "platform/dos/dos.h"
#include "platform/framework/message_box.h"
#include "platform/text/text.h"
#include "platform/user/dialogs/message_box.h"
#include "platform/user/message_loop.h"
#include "platform/user/window.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace user = tandor::user;
namespace mb = user::mb;

constexpr std::string_view kNeutralName = "~$.$";

bool AskedYes(user::WindowHandle owner, std::string_view text, std::string_view caption) {
  // With confirmations switched off, every question counts as answered with yes. Otherwise No is
  // the preselected button, so a hasty Enter destroys nothing.
  if (!Program().confirmCommands) return true;
  return framework::BeepedBox(owner, text, caption, mb::kYesNo | mb::kIconQuestion | mb::kSecondDefault) ==
         user::answer::kYes;
}

void Refuse(std::string_view text) {
  framework::BeepedBox(Program().mainWindow, text, "Fehler", mb::kIconExclamation);
}

bool IsPlainFile(std::uint8_t attributes) { return attributes == 0 || attributes == dos::kArchive; }

// Each pass goes over the file's own storage: opened without truncating, so that the
// host keeps its blocks, and on the disk before the next pass begins.
bool WritePass(const std::string& path, int pass, std::int32_t size) {
  dos::Handle handle = 0;
  if (ShowDosError(dos::Open(path, dos::OpenMode::Write, handle))) return false;
  std::array<char, kShredRecordSize> buffer;
  buffer.fill(static_cast<char>(pass == 1 ? 0x01 : 0xF6));
  std::int64_t written = 0;
  bool complete = true;
  // Whole records are written, so the last one may run past the old end; this way the tail of the
  // file is covered too.
  while (complete && written < size) {
    std::uint16_t done = 0;
    const int error = dos::Write(handle, buffer.data(), kShredRecordSize, done);
    written += done;
    if (ShowDosError(error)) {
      // A short write matters only while old content remains. One that still reaches the size
      // falls through and ends the loop as complete.
      complete = false;
    } else if (done < kShredRecordSize && written < size) {
      // Only where even overwriting takes new room (copy-on-write) can the disk run full
      // before the old content is covered.
      ShowWarning("Der Datenträger ist voll.\r\rDie Datei ist nicht vollständig überschrieben und wurde nicht gelöscht."_ansi, 0);
      complete = false;
    } else {
      ProgressStep(ShredPercentage(pass, written, size));
    }
  }
  // A commit is tried only after a full pass; its failure makes the pass fail, so the next pass or
  // the erasing does not start.
  complete = complete && !ShowDosError(dos::Commit(handle));
  // Close stands on the left so that it also runs after a failed pass; with the operands swapped,
  // the handle would stay open.
  return !ShowDosError(dos::Close(handle)) && complete;
}

void ShowPass(int pass, const std::string& path) {
  SetProgressSource(pass == 1 ? "1. Durchgang" : "2. Durchgang");
  SetProgressTarget(path);
  ProgressStep(0);
  ProgressStep(0);
}

// The neutral name hides what the file was called. Where another file has it, the
// overwritten file stays under its own name: the shredder removes nothing it did not write.
bool RemoveOverwritten(const std::string& directory, const std::string& name) {
  SetProgressSource("umbenennen:");
  ProgressStep(0);
  const std::string neutral = directory + std::string(kNeutralName);
  // A file that already bears the neutral name skips the rename and is erased directly.
  if (name != kNeutralName && ShowDosError(dos::Rename(directory + name, neutral))) return false;
  return !ShowDosError(dos::Erase(neutral));
}

bool Overwrite(const std::string& directory, const std::string& name, std::int32_t size) {
  const std::string path = directory + name;
  for (int pass = 1; pass <= 2; ++pass) {
    ShowPass(pass, path);
    // A failure in either pass leaves the file in place under its own name.
    if (!WritePass(path, pass, size)) return false;
  }
  return RemoveOverwritten(directory, name);
}

// The size, or -1 when the file could not be read (told).
std::int32_t FileSizeOf(const std::string& path) {
  dos::Handle handle = 0;
  if (ShowDosError(dos::Open(path, dos::OpenMode::Read, handle))) return -1;
  std::int32_t size = 0;
  const int error = dos::FileSize(handle, size);
  dos::CloseAfterReading(handle);
  return ShowDosError(error) ? -1 : size;
}

}  // namespace

std::int32_t ShredPercentage(int pass, std::int64_t written, std::int32_t size) {
  const std::int64_t numerator = written * 100;
  const std::int64_t denominator = std::int64_t{size} * 2;
  // Rounds to the nearest whole percent in integers: 510 of 1000 bytes is 51000 / 2000 = 25.5, and
  // (102000 + 2000) / 4000 gives 26. The size must not be 0, which ShredFile rules out beforehand.
  const std::int64_t rounded = (2 * numerator + denominator) / (2 * denominator);
  // The last record can carry written past the size, so each pass is held to its half of the bar.
  // In the second pass the 26 above becomes 76.
  const std::int64_t half = std::min<std::int64_t>(rounded, 50);
  return static_cast<std::int32_t>(pass == 1 ? half : half + 50);
}

void ShredFile() {
  PanelState& panel = ActivePanel();
  if (panel.count == 0) return;
  // A copy, so the name and attributes used below do not hang on the panel's own entry.
  const PanelEntry entry = EntryUnderCursor(panel);
  const auto attributes = static_cast<std::uint8_t>(entry.attributes);
  if (attributes & dos::kDirectory)
    return Refuse("Dieser Eintrag ist keine Datei, sondern ein Verzeichniseintrag,\rden Sie nicht physikalisch "
                  "löschen können."_ansi);
  // Overwriting through a link would destroy the file it names, wherever that is.
  if (dos::IsLink(panel.path + entry.name))
    return Refuse("Dieser Eintrag ist keine Datei, sondern ein Verweis auf eine andere Datei,\rden Sie nicht "
                  "physikalisch löschen können."_ansi);
  if (!AskedYes(Program().mainWindow,
                "Sie möchten die Datei physikalisch vom Datenträger entfernen?\r\rSind Sie wirklich sicher?"_ansi,
                entry.name))
    return;
  const user::WindowHandle attributeOwner = multimediaBuild ? user::GetActiveWindow() : Program().mainWindow;
  // Asked in addition to the first question, and only when bits other than the archive bit are
  // set.
  if (!IsPlainFile(attributes) && !AskedYes(attributeOwner, AttributeQuestionText(attributes), entry.name)) return;
  const std::string path = panel.path + entry.name;
  if (dos::SetAttributes(path, dos::kArchive) != dos::kOk) {
    ShowWarning("Habe keinen Schreibzugriff auf´s Laufwerk."_ansi, 0);
    return;
  }
  const std::int32_t size = FileSizeOf(path);
  // A negative size means the error has already been shown, so nothing more is said here.
  if (size < 0) return;
  if (size == 0) {
    ShowWarning("Warum Shredderlöschen, die Datei ist doch leer!!"_ansi, 0);
    return;
  }
  // Set before the passes and whatever their outcome, because a shredding that fails midway has
  // already changed the file.
  Program().filesChanged = true;
  OpenProgress("Shredderlöschen - die Vernichtung"_ansi);
  Overwrite(panel.path, entry.name, size);
  CloseProgress();
}

void ShredderCommand(ProgramState& state) {
  state.filesChanged = false;
  ShredFile();
  const Side active = state.leftActive ? Side::Left : Side::Right;
  const Side other = state.leftActive ? Side::Right : Side::Left;
  // Compared before either panel is read anew, while both paths are still those the command
  // started with.
  const bool samePath = state.leftPanel.path == state.rightPanel.path;
  if (state.filesChanged) ReadPanelFromPath(active);
  if (samePath) ReadPanelFromPath(other);
  InvalidatePanel(active);
  if (samePath) InvalidatePanel(other);
  SyncScrollBar();
}

}  // namespace wtndr
