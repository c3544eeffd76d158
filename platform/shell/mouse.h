// The mouse-button swap: one state for the whole session (run/swapmouse), valid until
// swapped back; the input layer reads it for every press.
#pragma once

namespace tandor::shell {

// Sets the state and answers the one before, as Windows does; records "swapmouse N".
bool SwapMouseButtons(bool swapped);
bool MouseButtonsSwapped();

}  // namespace tandor::shell
