// Marks on the entries of the active panel: one at a time (Space, Insert, the right mouse
// button) or by a pattern through the dialogs PLUSBOX and MINUSBOX. A mark is shown as
// "»" in front of the name. Texts are ANSI.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/panel_state.h"

namespace wtndr {

struct ProgramState;

// The mark a pattern gives an entry: never for "..", else the dialogs' kind flag.
bool KindSelected(std::string_view name, std::uint16_t attributes);

// How a pattern that matched sets an entry's mark.
enum class PatternAction { Mark, Unmark };

// Applies `pattern` to entries 1 .. count of `panel`: "*.*" sets every entry, "*" and a
// rest compares the rest with the extensions, a name part and ".*" with the name parts.
// Mark gives a matching entry KindSelected, Unmark clears it. False for a pattern these
// rules cannot take; no mark has changed then.
bool ApplyMarkPattern(PanelState& panel, std::string_view pattern, PatternAction action);

// Space and Insert: toggles the entry under the bar, then the bar moves down a line
// (".." is only passed over). The scroll bar is left as it is.
void ToggleMarkAndMoveDown(ProgramState& state);
// The right mouse button, after the press put the bar there: toggles it, the bar stays.
void ToggleMarkInPlace(ProgramState& state);

// The pattern dialogs; afterwards the active panel is repainted with its marks.
void MarkByPattern(ProgramState& state);
void UnmarkByPattern(ProgramState& state);

}  // namespace wtndr
