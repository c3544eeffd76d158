// The about box: the program's title lines and picture, and the processor, the Windows
// mode, the free memory and the free system resources. Texts are ANSI.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/geometry.h"

namespace wtndr {

struct ProgramState;

// ABOUT640BOX for the base units 8 x 16, ABOUT800BOX for 10 x 20; nullptr for any other.
const char* AboutBoxFor(tandor::gdi::Size dialogBaseUnits);

std::string ProcessorText(const std::string& cpu);           // "386 Prozessor"
std::string FreeMemoryText(std::uint32_t freeBytes);         // "8192 KB verfügbar"
// The smaller of the two heaps' free shares: "37 % verfügbar", " 5 % verfügbar".
std::string SystemResourcesText(int gdiFreePercent, int userFreePercent);

// Commands 602 and button 910: the box, modal, owned by the main window.
void ShowAboutBox(ProgramState& state);

}  // namespace wtndr
