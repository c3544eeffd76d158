// Counts itself as an instance of its program, prints the usage count, and stays until
// it is killed.
#include <unistd.h>

#include <cstdio>

#include "platform/shell/usage.h"

int main() {
  std::printf("%d\n", tandor::shell::ModuleUsage());
  std::fflush(stdout);
  for (;;) ::pause();
}
