// Between linear RGB and CIE XYZ, and other weighted sums of three channels.
#pragma once

#include "pixel/channels.hpp"

namespace zmv::models {

template <class T>
using Matrix = Triple<Triple<T>>;

// The conversions of doubles use these same values, widened.
inline constexpr Matrix<f32> RgbToXyzMatrix{{{0.412453F, 0.357580F, 0.180423F},
                                             {0.212671F, 0.715160F, 0.072169F},
                                             {0.019334F, 0.119193F, 0.950227F}}};

inline constexpr Matrix<f32> XyzToRgbMatrix{{{3.240479F, -1.53715F, -0.498535F},
                                             {-0.969256F, 1.875991F, 0.041556F},
                                             {0.055648F, -0.204043F, 1.057311F}}};

inline constexpr Triple<f32> lumaWeights{0.299F, 0.587F, 0.114F};

// The order is part of the result: the middle product is rounded, then the first and last are fused in.
template <class Weight, class V>
V weightedSum(const Triple<Weight>& weights, const Triple<V>& channels) {
    return fma(channels[2], weights[2], fma(channels[0], weights[0], channels[1] * weights[1]));
}

template <class V>
Triple<V> product(const Matrix<f32>& matrix, const Triple<V>& channels) {
    return {weightedSum(matrix[0], channels), weightedSum(matrix[1], channels),
            weightedSum(matrix[2], channels)};
}

// Lanes of two words, for multiplyAddPairs.
inline I16x32 weightPair(i32 first, i32 second) {
    return as<I16x32>(splat<U32x16>((static_cast<u32>(first) & 0xFFFF) | static_cast<u32>(second) << 16));
}

}  // namespace zmv::models
