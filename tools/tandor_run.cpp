// ./tandor run: until the file manager exists, sets up the default machine and says so.
#include <iostream>

#include "platform/machine/machine.h"

int main() {
  auto folder = tandor::machine::ChosenFolder();
  auto created = tandor::machine::CreateDefaultIfMissing(folder);
  if (created.empty()) {
    std::cout << "The machine exists: " << folder.string() << "\n";
  } else {
    std::cout << "Created the machine " << folder.string() << ":\n" << created;
  }
  return 0;
}
