// The screen as a PNG file.
#pragma once

#include <filesystem>

#include "platform/display/display.h"

namespace tandor::automation {

bool WritePng(const std::filesystem::path& file, const display::Framebuffer& screen);

}  // namespace tandor::automation
