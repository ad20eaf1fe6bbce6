// What HLS and HSV share.
#pragma once

#include "models/rows.hpp"

namespace zmv::models {

template <class T>
inline constexpr f32 degreesPerCode = 360 / fullScale<T>;

inline constexpr f32 sextantsPerDegree = 1.0F / 60;

// The largest and the smallest channel of each pixel.
struct Extremes {
    F32x32 most;
    F32x32 least;
};

inline Extremes extremesOf(const Triple<F32x32>& rgb) {
    const auto [r, g, b] = rgb;
    return {max(max(r, g), b), min(min(r, g), b)};
}

// Adds a whole `turn` to the negative angles.
inline F32x32 wrapNegative(F32x32 angle, f32 turn) {
    return select(less(angle, 0), angle + turn, angle);
}

}  // namespace zmv::models
