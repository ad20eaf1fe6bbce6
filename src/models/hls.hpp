// The steps that the RGB and the BGR forms of HLS share. Each form has its own rounding.
#pragma once

#include "models/hue.hpp"

namespace zmv::models {

// The hue in degrees is `primary + 60 * lean / (most - least)`, where red adds nothing.
struct HueParts {
    MaskPair red;
    F32x32 primary;  // -0 for red, which changes no sum when rounding to nearest
    F32x32 lean;
};

// In a tie, red goes before green and green before blue.
inline HueParts huePartsOf(const Triple<F32x32>& rgb, F32x32 most) {
    const auto [r, g, b] = rgb;
    const MaskPair red = equal(r, most);
    const MaskPair green = equal(g, most);
    return {red, select(red, -0.0F, select(green, F32x32{120}, 240)),
            select(red, g - b, select(green, b - r, r - g))};
}

// Rounding downward, +0 + -0 is -0, so red's quotient is not added to.
inline F32x32 hueByDivision(HueParts hue, F32x32 range) {
    const F32x32 quotient = hue.lean * 60 / range;
    return wrapNegative(select(hue.red, quotient, quotient + hue.primary), 360);
}

// The range of a fully saturated colour whose extremes have this sum, but never 0.
template <class T>
F32x32 widestRange(F32x32 sum) {
    return max(min(sum, 2 * fullScale<T> - sum), 1);
}

// A channel rises from its least to its most over the first 60 degrees, and falls back from 180 to 240.
// This is how far up either slope an angle lies: 60 or more between them, and 0 beyond them. It serves the
// angles of integer codes, which never meet 60 or 180.
inline F32x32 climbAt(F32x32 angle) {
    return max(min(angle, 240 - angle), 0);
}

// The same for red, whose angle runs from 120 into a second turn.
inline F32x32 redClimbAt(F32x32 angle) {
    return max(max(240 - angle, angle - 360), 0);
}

}  // namespace zmv::models
