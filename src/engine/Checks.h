// The checking option of the sanitizer and fuzz builds (FIVEROW_CHECKS): the
// search board tests after every play and take-back that what it keeps up to
// date equals what it would rebuild from the cells. Other builds check nothing.
#pragma once

namespace fiverow {

#ifdef FIVEROW_CHECKS
inline constexpr bool Checks = true;
#else
inline constexpr bool Checks = false;
#endif

} // namespace fiverow
