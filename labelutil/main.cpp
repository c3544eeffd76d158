// The label utility's program: no window, only the start and end lines of a scripted run.
#include "labelutil/label_writer.h"
#include "platform/automation/records.h"
#include "platform/automation/run.h"
#include "platform/text/text.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments;
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    arguments.push_back(tandor::text::Utf8ToAnsi(argv[i]));
    tail += (i > 1 ? " " : "") + arguments.back();
  }
  tandor::automation::BeginRun("WTNDRMO1", tail);
  const int code = wtndrmo1::RunLabelUtility(arguments);
  tandor::automation::RecordExit(code);
  return code;
}
