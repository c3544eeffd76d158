/*
 * Keeps a program's pictures in one process-wide map per picture type, filled by the Register
 * functions and read by the Find functions. Both sides use ResourceName::Key(), so the number 5
 * and the name "#5" reach the same entry. Registering a key again replaces the picture.
 */
#include "platform/gdi/resources.h"

#include <map>

#include "platform/text/text.h"

namespace tandor::gdi {
namespace {

template <typename T>
std::map<std::string, T>& Table() {
  // Built on the first call, so start-up registrations work in whatever order they run. Map nodes
  // do not move, so a pointer from Find outlives later insertions.
  static std::map<std::string, T> table;
  return table;
}

template <typename T>
const T* Find(const ResourceName& name) {
  auto& table = Table<T>();
  auto found = table.find(name.Key());
  return found == table.end() ? nullptr : &found->second;
}

// Icons are images too, but in a table of their own.
struct IconEntry {
  // The separate type gives Table its own instance, so a bitmap and an icon may share a name.
  Image image;
};

std::uint64_t cursorRegistrations = 0;

}  // namespace

ResourceName::ResourceName(const char* name) : ResourceName(std::string_view(name)) {}
ResourceName::ResourceName(std::string_view name)
    : key_(text::AnsiUpper(name)), shown_(name) {}
ResourceName::ResourceName(int number)
    : key_("#" + std::to_string(number)), shown_(std::to_string(number)) {}

void RegisterBitmap(const ResourceName& name, Image image) {
  Table<Image>()[name.Key()] = std::move(image);
}
void RegisterIcon(const ResourceName& name, Image image) {
  Table<IconEntry>()[name.Key()] = IconEntry{std::move(image)};
}
void RegisterCursor(const ResourceName& name, Cursor cursor) {
  Table<Cursor>()[name.Key()] = std::move(cursor);
  ++cursorRegistrations;
}

const Image* FindBitmap(const ResourceName& name) { return Find<Image>(name); }
const Image* FindIcon(const ResourceName& name) {
  const IconEntry* entry = Find<IconEntry>(name);
  return entry ? &entry->image : nullptr;
}
const Cursor* FindCursor(const ResourceName& name) { return Find<Cursor>(name); }
std::uint64_t CursorRegistrations() { return cursorRegistrations; }

}  // namespace tandor::gdi
