/*
 * Fixes the multimedia flag at compile time, depending on WTNDR_MULTIMEDIA.
 */
#include "core/build_variant.h"

namespace wtndr {

#ifdef WTNDR_MULTIMEDIA
extern const bool multimediaBuild = true;
#else
extern const bool multimediaBuild = false;
#endif

}  // namespace wtndr
