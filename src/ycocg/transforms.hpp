// The two YCoCg transforms. They work in unsigned lanes, whose sums wrap, and shift them as signed.
#pragma once

#include "pixel/channels.hpp"

namespace zmv::ycocg {

template <int Bits, class V>
V shiftSigned(V lanes) {
    return as<V>(as<Vector<std::make_signed_t<Lane<V>>>>(lanes) >> Bits);
}

// Each quotient is rounded half up. The forward sums need two bits more than the samples.
struct Lossy {
    static constexpr bool needsHeadroom = true;

    template <class V>
    static Triple<V> forward(V r, V g, V b) {
        const V sides = r + b;
        const V middle = g + g + 2;
        return {shiftSigned<2>(middle + sides), shiftSigned<1>(r - b + 1), shiftSigned<2>(middle - sides)};
    }

    template <class V>
    static Triple<V> inverse(V y, V co, V cg) {
        const V sides = y - cg;
        return {sides + co, y + cg, sides - co};
    }
};

// Every step can be undone whatever it wraps to, so the pair is lossless even in lanes no wider than the
// samples.
struct Lifting {
    static constexpr bool needsHeadroom = false;

    template <class V>
    static Triple<V> forward(V r, V g, V b) {
        const V co = r - b;
        const V sides = b + shiftSigned<1>(co);
        const V cg = g - sides;
        return {sides + shiftSigned<1>(cg), co, cg};
    }

    template <class V>
    static Triple<V> inverse(V y, V co, V cg) {
        const V sides = y - shiftSigned<1>(cg);
        const V b = sides - shiftSigned<1>(co);
        return {b + co, cg + sides, b};
    }
};

// Unsigned planes hold Co and Cg around this value.
template <class PlaneSample>
inline constexpr int chromaZero = std::is_unsigned_v<PlaneSample> ? 128 : 0;

}  // namespace zmv::ycocg
