/*
 * Picks the dialog resource that fits the dialog base units, opens it modally and fills its four
 * text fields once, on set-up, from the program state and from figures asked of the shell at that
 * moment.
 */
#include "frame/about_box.h"

#include <algorithm>
#include <cstdio>

#include "core/program_state.h"
#include "platform/framework/controls.h"
#include "platform/framework/dialog.h"
#include "platform/shell/queries.h"
#include "platform/text/text.h"
#include "platform/user/window.h"
#include "resources/wtndr/dialogs_about.h"

namespace wtndr {
namespace {

using namespace tandor::text::literals;
namespace framework = tandor::framework;
namespace shell = tandor::shell;

class AboutBox : public framework::Dialog {
 public:
  AboutBox(const char* resource, const ProgramState& state)
      : Dialog(framework::Window::FromHandle(state.mainWindow), resource),
        processor_(this, about_control::kProcessor),
        mode_(this, about_control::kMode),
        memory_(this, about_control::kMemory),
        resources_(this, about_control::kResources), state_(state) {}

 protected:
  void SetupWindow() override {
    processor_.SetText(ProcessorText(state_.cpuText));
    mode_.SetText(state_.modeText);
    memory_.SetText(FreeMemoryText(shell::FreeGlobalMemory()));
    resources_.SetText(
        SystemResourcesText(shell::FreeHeapPercent(shell::Heap::Gdi), shell::FreeHeapPercent(shell::Heap::User)));
  }

 private:
  framework::Static processor_, mode_, memory_, resources_;
  // Held by reference, which is enough because the box is modal and ends before ShowAboutBox
  // returns.
  const ProgramState& state_;
};

}  // namespace

const char* AboutBoxFor(tandor::gdi::Size units) {
  if (units == tandor::gdi::Size{8, 16}) return "ABOUT640BOX";
  if (units == tandor::gdi::Size{10, 20}) return "ABOUT800BOX";
  return nullptr;
}

// The space before the word has to come with cpu: "386 " gives "386 Prozessor".
std::string ProcessorText(const std::string& cpu) { return cpu + "Prozessor"; }

// Counted unsigned: more than 2 GB free must not turn negative.
std::string FreeMemoryText(std::uint32_t freeBytes) {
  // Whole kilobytes, the remainder dropped: 8388608 / 1024 gives 8192.
  return std::to_string(freeBytes / 1024) + std::string(" KB verfügbar"_ansi);
}

std::string SystemResourcesText(int gdiFreePercent, int userFreePercent) {
  char text[32];
  // The scarcer heap counts, and %2d pads a single digit: 37 and 5 give " 5 % ".
  std::snprintf(text, sizeof text, "%2d %% ", std::min(gdiFreePercent, userFreePercent));
  return std::string(text) + std::string("verfügbar"_ansi);
}

void ShowAboutBox(ProgramState& state) {
  const char* resource = AboutBoxFor(tandor::user::metrics::DialogBaseUnits());
  // Base units without a matching resource mean no box and no message.
  if (!resource) return;
  AboutBox(resource, state).Execute();
}

}  // namespace wtndr
