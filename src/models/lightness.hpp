// The white point and the lightness that Lab and LUV share.
#pragma once

#include "models/float_pair.hpp"

namespace zmv::models {

// Y is 1. The conversions of doubles use these same values, widened, except where lab.cpp says.
namespace d65 {
inline constexpr f32 x = 0.950456F;
inline constexpr f32 z = 1.0887539F;
inline constexpr f32 u = 0.197839F;
inline constexpr f32 v = 0.468342F;
}  // namespace d65

// Up to this luminance, a straight line takes the place of the cube root. The two do not quite meet.
inline constexpr f32 LabLinearThreshold = 0.008856F;
inline constexpr f32 darkLightnessSlope = 903.3F;

inline MaskPair takesRoot(F32x32 t) {
    return less(LabLinearThreshold, t);
}

inline Mask takesRoot(F64x8 t) {
    return less(splat<F64x8>(LabLinearThreshold), t);
}

// L* of the luminance y: from its cube root in the `bright` lanes, and on the straight line in the others.
template <class V, class Lanes>
V lightness(Lanes bright, V y, V root) {
    return select(bright, fma(root, 116, -16), y * darkLightnessSlope);
}

template <class V>
V cube(V value) {
    return value * value * value;
}

}  // namespace zmv::models
