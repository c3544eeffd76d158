// Whether two DOS paths lead to one host file, through links or other names.
#include <sys/stat.h>

#include "platform/dos/internal.h"

namespace tandor::dos {
using namespace detail;

bool SameHostFile(std::string_view a, std::string_view b) {
  Location first, second;
  if (Locate(a, Last::MustBeName, first) || Locate(b, Last::MustBeName, second)) return false;
  if (!first.exists || !second.exists) return false;
  struct stat x {}, y {};
  if (::stat(first.host.c_str(), &x) != 0 || ::stat(second.host.c_str(), &y) != 0) return false;
  return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

}  // namespace tandor::dos
