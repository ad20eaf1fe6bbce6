// Preconditions that the library's own callers keep. It lies in the bottom layer so that the vector layer can
// state its own.
#pragma once

namespace zmv {

// Sanitized builds (ZMV_CHECKED) stop where `holds` is false; others take it on trust and test nothing.
constexpr void expect([[maybe_unused]] bool holds) {
#ifdef ZMV_CHECKED
    if (!holds) __builtin_trap();
#endif
}

// A test that the compiler cannot drop, such as a call, goes under `if constexpr (checked)`, and so does one
// that it drops only after the test has changed how it compiles the code around it. The AVX-512 library is
// then the same with its checks as without.
#ifdef ZMV_CHECKED
inline constexpr bool checked = true;
#else
inline constexpr bool checked = false;
#endif

}  // namespace zmv
