// The lanes that a vector formula does not cover, and the scalar handlers that compute them one by one.
#pragma once

#include <bit>
#include <limits>

#include "pixel/checks.hpp"
#include "simd/simd.hpp"

namespace zmv {

// What a handler says of an element, beside NoError. No export passes these on.
inline constexpr auto MathSingularityCode = static_cast<Status>(18);
inline constexpr auto MathDomainCode = static_cast<Status>(19);

// What the processor makes of an invalid operation.
inline constexpr f32 defaultNan = std::bit_cast<f32>(0xFFC00000);

// What a vector formula yields. The `special` lanes of `value` mean nothing.
struct MathLanes {
    F32x16 value;
    Mask special;
};

// The lanes whose bit pattern lies outside `lowest` .. `highest`.
inline Mask bitsOutside(F32x16 x, u32 lowest, u32 highest) {
    return less(splat<U32x16>(highest - lowest), as<U32x16>(x) - lowest);
}

// The bases that no power kernel covers: all but the positive normal numbers below the largest.
inline Mask specialBases(F32x16 x) {
    return bitsOutside(x, 0x00800000, 0x7F7FFFFE);
}

// x^b for any x and b, computed in double precision. Zero to a negative power, and a negative base with a
// finite exponent that is no integer, give MathDomainCode.
Status vspowx_cout_rare(const f32* x, const f32* b, f32* result);

}  // namespace zmv
