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

}  // namespace zmv
