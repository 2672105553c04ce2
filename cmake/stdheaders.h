// Read before every source file when building with GCC: the standard
// library's <string>, with -Wrestrict off for it alone. At -O3 GCC 12
// reports overlapping copies inside <bits/char_traits.h> for string
// operations whose lengths it cannot bound (GCC bug 105329), in code that
// copies nothing out of place; the warning stays on everywhere else.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <string>
#pragma GCC diagnostic pop
#endif
