// DDE execute strings that the Program Manager receives from other programs.
#include "fuzz/check.h"
#include "stand-ins/progman/groups.h"

using namespace tandor;
using fuzz::Check;

namespace {

// The unsigned type matters: as a negative char, an umlaut's byte would fall below 0x20 and be
// refused.
bool OneLine(const std::string& value) {
  for (unsigned char c : value)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  progman::ParseCommands(fuzz::Bytes(data, size));
  progman::Groups groups;
  // Puts in one group with one item first, so that a refused command has something it could
  // damage.
  groups.Execute("[CreateGroup(Vorhanden,v.GRP)][AddItem(C:\\V.EXE)]");
  auto before = groups.All();
  // A command that was accepted may change the groups, so the comparison applies to refused ones
  // only.
  if (!groups.Execute(fuzz::Bytes(data, size))) Check(groups.All() == before, "a refused command changes nothing");
  for (const auto& group : groups.All()) {
    Check(OneLine(group.name) && OneLine(group.file), "a group is kept on one line");
    for (const auto& item : group.items)
      Check(OneLine(item.command) && OneLine(item.title) && OneLine(item.iconFile), "an item is kept on one line");
  }
  return 0;
}
