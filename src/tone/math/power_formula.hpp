// What the general formulas of the three power kernels share.
#pragma once

#include "tone/math/special_lanes.hpp"

namespace zmv {

// x^b for any x and b, computed in double precision. Zero to a negative power, and a negative base with a
// finite exponent that is no integer, give MathDomainCode.
Status vspowx_cout_rare(const f32* x, const f32* b, f32* result);

struct PowerFormula {
    f32 exponent;

    Status handle(const f32* x, f32* result) const { return vspowx_cout_rare(x, &exponent, result); }
};

// The bases that no formula covers: all but the positive normal numbers below the largest.
inline Mask specialBases(F32x16 x) {
    return bitsOutside(x, 0x00800000, 0x7F7FFFFE);
}

// The lanes that are NaN or larger in magnitude than `limit`.
inline Mask beyond(F32x16 value, f32 limit) {
    return bitsOutside(abs(value), 0, as<u32>(limit));
}

// The whole n for which 2^n is nearest to e^power.
inline F32x16 nearestDoublings(F32x16 power) {
    constexpr f32 shifter = 0x1.8p23F;
    return fma(power, 1.44269502F, shifter) - shifter;
}

}  // namespace zmv
