// The picture resources of a program, found by name (any case) or by number, as the
// programs load them. Programs register theirs once at start-up (see resources/).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdi/image.h"

namespace tandor::gdi {

// A resource's key: a name, or a number written "#1901".
class ResourceName {
 public:
  ResourceName(const char* name);  // NOLINT: names are passed as literals
  ResourceName(std::string_view name);
  ResourceName(const std::string& name) : ResourceName(std::string_view(name)) {}
  ResourceName(int number);
  const std::string& Key() const { return key_; }
  // The name as the transcript shows it: the name as given, or the number.
  const std::string& Shown() const { return shown_; }

 private:
  std::string key_;
  std::string shown_;
};

void RegisterBitmap(const ResourceName& name, Image image);
void RegisterIcon(const ResourceName& name, Image image);
void RegisterCursor(const ResourceName& name, Cursor cursor);

// nullptr when the program has no such resource.
const Image* FindBitmap(const ResourceName& name);
const Image* FindIcon(const ResourceName& name);
const Cursor* FindCursor(const ResourceName& name);
// Grows with every RegisterCursor (a name registered again counts again): what was made of
// the cursors found before stays right while it is unchanged.
std::uint64_t CursorRegistrations();

// The cursors every program may use: "zeiger" and "pfeil" (arrows), "sand" (hourglass),
// "vellochen" (start-up), "stopp", and the progress dials "p0", "p1", "p12", "p25", "p37",
// "p50", "p62", "p75", "p87"; also "arrow", the window system's own.
void RegisterDrawnCursors();

}  // namespace tandor::gdi
