/*
 * Shows a box with the name, time stamp, size and, for the panel's entry, attributes of one file.
 * Both boxes pass a full path to ReadFacts from their SetupWindow and hand the texts to the shared
 * Show. ReadFacts sets the file's attributes to archive alone, ReadOpenFile queries the open file
 * and puts them back, and the directory entry serves when no stamp came out of that. So reading
 * the facts briefly changes the file on disk, and the saved attributes must survive until they are
 * restored. StampText and AttributeLine turn the packed DOS values into text.
 */
#include "fileops/file_info.h"

#include <optional>

#include "core/messages.h"
#include "core/panel_state.h"
#include "core/program_state.h"
#include "platform/dos/dos.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_box.h"
#include "platform/shell/help.h"
#include "platform/text/text.h"
#include "resources/wtndr/dialogs_objects.h"
#include "resources/wtndr/ids.h"

namespace wtndr {
namespace {

namespace dos = tandor::dos;
namespace framework = tandor::framework;
namespace mb = tandor::user::mb;

// Shown for a stamp or size that neither the open file nor its directory entry gives.
constexpr const char* kUnreadable = "nicht lesbar";

// An empty field means the value could not be read, which keeps it apart from a real zero. Empty
// attributes also tell ReadOpenFile that nothing was changed and nothing needs restoring.
struct FileFacts {
  std::optional<std::uint8_t> attributes;
  std::optional<std::int32_t> size;
  std::optional<std::string> stamp;
};

// The stamp and size as the open file tells them; its attributes go back before it closes.
void ReadOpenFile(const std::string& path, FileFacts& facts) {
  dos::Handle handle = 0;
  const bool opened = dos::Open(path, dos::OpenMode::Read, handle) == dos::kOk;
  if (opened) {
    std::uint16_t date = 0, time = 0;
    if (dos::GetFileTime(handle, date, time) == dos::kOk) facts.stamp = StampText(date, time);
    std::int32_t size = 0;
    if (dos::FileSize(handle, size) == dos::kOk) facts.size = size;
  }
  // Runs whether or not the open succeeded, since ReadFacts has replaced the attributes by then;
  // skipping it after a failed open would leave the file with archive alone.
  if (facts.attributes) static_cast<void>(dos::SetAttributes(path, *facts.attributes));  // untold, as ever
  if (opened) dos::CloseAfterReading(handle);
}

// The attributes come off while the file is open, so that none keeps it from being opened.
FileFacts ReadFacts(const std::string& path) {
  FileFacts facts;
  const std::uint8_t attributes = dos::GetAttributes(path);
  // Success is taken from LastAttributeError, not from the returned value. Without known
  // attributes the file is left as it is, because they could not be put back.
  if (dos::LastAttributeError() == dos::kOk) {
    facts.attributes = attributes;
    static_cast<void>(dos::SetAttributes(path, dos::kArchive));  // the open then tells
  }
  ReadOpenFile(path, facts);
  // Where the open file tells no stamp, its directory entry does.
  dos::FindData found;
  // The search names read-only, hidden and system so that a file with these bits is found too. The
  // size is filled here only along with a missing stamp: if the open file gave its stamp but not
  // its size, the size stays empty.
  if (!facts.stamp && dos::FindFirst(path, dos::kReadOnly | dos::kHidden | dos::kSystem, found) == dos::kOk) {
    facts.stamp = StampText(found.date, found.time);
    if (!facts.size) facts.size = found.size;
  }
  return facts;
}

std::string SizeText(std::int32_t size) { return std::to_string(size) + " Byte(s)"; }

// DATEIINFOBOX and INFODATEIBOX: the lines 235 to 238 (the first without 236).
class InfoBox : public framework::Dialog {
 public:
  InfoBox(framework::Window* owner, const char* resource)
      : Dialog(owner, resource), label_(this, file_info_control::kNameLabel),
        name_(this, file_info_control::kName),
        stamp_(this, file_info_control::kStamp),
        size_(this, file_info_control::kSize) {}

 protected:
  void Show(const std::string& name, const std::string& stamp, const std::string& size) {
    label_.SetText("Datei:");
    name_.SetText(name);
    stamp_.SetText(stamp);
    size_.SetText(size);
  }

  framework::Static label_, name_, stamp_, size_;
};

// The file under the cursor, with its attributes.
class FileInfoBox : public InfoBox {
 public:
  explicit FileInfoBox(framework::Window* owner)
      : InfoBox(owner, "DATEIINFOBOX"),
        attributes_(this, file_info_control::kAttributes) {
    Commands(this, {{kHelpButton, &FileInfoBox::Help}});
  }

 protected:
  void SetupWindow() override {
    PanelState& panel = ActivePanel();
    // The count is tested first, so an empty panel is never asked for its entry under the cursor.
    if (panel.count == 0 || IsDirectory(EntryUnderCursor(panel))) {
      framework::BeepedBox(this, "\rDieser Eintrag ist kein Dateieintrag.", "falscher Fehler", mb::kIconExclamation);
      return EndDialog(2);
    }
    const PanelEntry& entry = EntryUnderCursor(panel);
    const FileFacts facts = ReadFacts(panel.path + entry.name);
    // The size comes from the panel's entry, not from the facts just read, so it is the size as of
    // the panel's last reading. The attributes below fall back on the panel's entry as well when
    // the file did not tell them.
    Show(entry.name, facts.stamp.value_or(kUnreadable), SizeText(entry.size));
    attributes_.SetText(AttributeLine(facts.attributes.value_or(static_cast<std::uint8_t>(entry.attributes))));
  }

 private:
  void Help() { ShowNoHelpYet(Handle()); }

  framework::Static attributes_;
};

// Works from a path alone, without a panel entry to fall back on, so an unread size shows as
// kUnreadable. The name shown is separate from the path that is opened.
class FoundFileInfoBox : public InfoBox {
 public:
  FoundFileInfoBox(framework::Window* owner, std::string path, std::string name)
      : InfoBox(owner, "INFODATEIBOX"), path_(std::move(path)), shownName_(std::move(name)) {
    Commands(this, {{kHelpButton, &FoundFileInfoBox::Help}});
  }

 protected:
  void SetupWindow() override {
    const FileFacts facts = ReadFacts(path_);
    Show(shownName_, facts.stamp.value_or(kUnreadable), facts.size ? SizeText(*facts.size) : kUnreadable);
  }

 private:
  void Help() { tandor::shell::Help("wtndr.hlp", tandor::shell::kHelpKey, "Inhaltsverzeichnis"); }

  std::string path_, shownName_;
};

}  // namespace

void FileInfoCommand(ProgramState& state) {
  FileInfoBox(framework::Window::FromHandle(state.mainWindow)).Execute();
}

void FoundFileInfo(const std::string& path, const std::string& name) {
  FoundFileInfoBox(framework::Window::FromHandle(Program().mainWindow), path, name).Execute();
}

std::string FormatTwoDigits(std::string_view number) {
  return number.size() == 1 ? "0" + std::string(number) : std::string(number);
}

// The date holds the day in bits 0-4, the month in 5-8 and the years since 1980 above; the time
// holds two-second units in bits 0-4, minutes in 5-10 and hours above. Date 0x5865 and time 0x70EF
// give "05.03.2024 - - 14:07:30": 1980 + 44 is the year, 2 * 15 the seconds, so odd seconds never
// appear.
std::string StampText(std::uint16_t date, std::uint16_t time) {
  auto two = [](int part) { return FormatTwoDigits(std::to_string(part)); };
  return two(date & 0x1F) + "." + two((date >> 5) & 0x0F) + "." + two(1980 + (date >> 9)) + " - - " +
         two(time >> 11) + ":" + two((time >> 5) & 0x3F) + ":" + two(2 * (time & 0x1F));
}

// With none of the four bits set the line is just " - "; hidden and archive together give " - H -
// A - ". Other bits, such as the directory's, are ignored.
std::string AttributeLine(std::uint8_t attributes) {
  std::string line = " - ";
  if (attributes & dos::kHidden) line += "H - ";
  if (attributes & dos::kReadOnly) line += "R - ";
  if (attributes & dos::kSystem) line += "S - ";
  if (attributes & dos::kArchive) line += "A - ";
  return line;
}

}  // namespace wtndr
