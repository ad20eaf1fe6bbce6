// The lanes that a vector formula does not cover, and what the scalar handlers say of them.
#pragma once

#include <bit>

#include "pixel/checks.hpp"
#include "simd/simd.hpp"

namespace zmv {

// What a handler says of an element, beside NoError. No export passes these on.
inline constexpr auto MathSingularityCode = static_cast<Status>(18);
inline constexpr auto MathDomainCode = static_cast<Status>(19);

// What the processor makes of an invalid operation.
inline constexpr f32 defaultNan = std::bit_cast<f32>(0xFFC00000);

// The handlers' tables cut the mantissas, 1 to 2, into 32 intervals. This is the one of a normal number.
constexpr u32 mantissaInterval(f32 x) {
    return std::bit_cast<u32>(x) >> 18 & 31;
}

constexpr f32 mantissaCentre(u32 interval) {
    return 1 + static_cast<f32>(2 * interval + 1) / 64;
}

// What a vector formula yields. The `special` lanes of `value` mean nothing.
struct MathLanes {
    F32x16 value;
    Mask special;
};

// The lanes whose bit pattern lies outside `lowest` .. `highest`.
inline Mask bitsOutside(F32x16 x, u32 lowest, u32 highest) {
    return less(splat<U32x16>(highest - lowest), as<U32x16>(x) - lowest);
}

}  // namespace zmv
