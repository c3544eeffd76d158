// What the host's display, sound and bus libraries allocate while SDL sets itself up stays
// with them for the life of the process, often in libraries they load and unload again, so
// leak checking cannot tell it from ours. It ignores these set-ups, and only them.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
namespace tandor::display {
using HostLibraryAllocations = __lsan::ScopedDisabler;
}
#else
namespace tandor::display {
struct HostLibraryAllocations {
  HostLibraryAllocations() {}  // user-provided, so that a guard alone is no unused variable
};
}
#endif
