// The program is built twice from one source: with the multimedia sound library
// (WTNDR31.EXE) and without it (WTNDR30.EXE). Each program defines this once.
#pragma once

namespace wtndr {

extern const bool multimediaBuild;

}  // namespace wtndr
