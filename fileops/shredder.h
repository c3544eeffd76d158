// Deleting the file under the cursor so that its former content is gone from the disk:
// it is written over twice with fixed byte patterns, renamed to a neutral name and then
// deleted. Texts are ANSI.
#pragma once

#include <cstdint>

namespace wtndr {

struct ProgramState;

// Ctrl+F8, command 112: the operation, then the panels that show its directory read anew.
void ShredderCommand(ProgramState& state);

// The operation on the entry under the cursor of the active panel.
void ShredFile();

// Every write stores one whole record, so a file is covered up to the next multiple.
inline constexpr int kShredRecordSize = 2048;

// The percentage shown after `written` bytes of pass 1 or 2 over a file of `size` bytes:
// pass 1 counts 0 to 50, pass 2 50 to 100, rounded half away from zero.
std::int32_t ShredPercentage(int pass, std::int64_t written, std::int32_t size);

}  // namespace wtndr
