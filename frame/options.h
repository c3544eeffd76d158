// The settings of the options menu: the confirmation switch, the mouse-button swap, the
// sort order of both panels and the colour of the panel text.
#pragma once

namespace wtndr {

struct ProgramState;

// 401: BESTBOX turns confirmCommands off (after a second question) or on again.
void ConfirmationsCommand(ProgramState& state);
// 402: MAUSTAUSCHBOX swaps the mouse buttons or swaps them back, for the whole session.
void MouseButtonsCommand(ProgramState& state);
// 403: SORTIERBOX sets sortByExtension and sortAscending; both panels are sorted anew
// and redrawn whatever the answer, their views kept.
void SortOrderCommand(ProgramState& state);
// 409: the colour chooser; a chosen colour becomes textColour, is stored at once and
// repaints the window.
void TextColourCommand(ProgramState& state);

}  // namespace wtndr
