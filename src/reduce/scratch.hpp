// The caller's scratch buffer: from its first multiple of 64, the noise tables if any, then the error rows.
#pragma once

#include "frame/random.hpp"
#include "reduce/samples.hpp"
#include "zmvcc/reduce.h"

namespace zmv::reduce {

constexpr bool isNoiseLevel(int noise) {
    return noise >= 0 && noise <= 100;
}

constexpr bool isDitherType(int ditherType) {
    return ditherType >= DitherNone && ditherType <= DitherBayer;
}

constexpr bool needsScratch(int ditherType, int noise) {
    return ditherType == DitherBayer ? noise != 0 : ditherType != DitherNone;
}

struct [[gnu::may_alias]] NoiseTables {
    static constexpr int length = 1024;

    f32 noiseThresholds[length];
    i16 noiseIndices[length];  // from 0 to 1024, both included
    UniformRandomState indexState;
    UniformRandomState thresholdState;

    // The entries of noiseThresholds for the 16 pixels from column x on, which may be negative.
    F32x16 at(i64 x, i64 y) const {
        const auto indicesFrom = [&](int i) {
            return widen<I32x16>(loadFirst<U16x32, 16>(noiseIndices + i, 16));
        };
        const auto column = static_cast<int>(x & (length - 1));
        const int block = column & -16;
        const I32x16 indices = permute(indicesFrom(block), indicesFrom((block + 16) % length),
                                       as<U32x16>(laneNumbers + column % 16));
        const int shift = column + static_cast<int>(2 * y % length);
        return gather<F32x16>(noiseThresholds, (indices + laneNumbers + shift) & (length - 1));
    }
};

// Draws the tables, with thresholds from `low` to `high`. The seed is fixed: every call sees the same noise.
const NoiseTables* drawNoise(u8* pBuffer, f32 low, f32 high);

// Where the error rows begin. They have yet to be cleared.
u8* errorRowsIn(u8* pBuffer, bool withNoise);

}  // namespace zmv::reduce
