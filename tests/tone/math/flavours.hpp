// The kernels under test, arguments for them, and a way to call them.
#pragma once

#include <cfloat>
#include <cmath>
#include <vector>

#include "support/guarded_plane.hpp"
#include "tone/math/kernels.hpp"
#include "tone/math/special_lanes.hpp"

namespace zmv::test {

// Every other kernel is reached through a power kernel, by its exponent.
enum Flavour { la, ha, ep };

inline constexpr std::array flavours{la, ha, ep};

inline constexpr f32 oneThird = 1.0F / 3;
inline constexpr f32 twoThirds = 2.0F / 3;

// One for each path of each flavour.
inline constexpr std::array<f32, 15> exponentsOfEveryPath{
    0, 1, 2, 9, -1, -3, 0.5F, -0.5F, 1.5F, oneThird, -oneThird, twoThirds, 0.45F, -2.5F, 400};

// Positive and finite, and evenly spread over the bit patterns whose powers are in or near the range of
// a float.
inline std::vector<f32> basesFor(f64 exponent) {
    const f64 octaves = 160 / std::abs(exponent);
    const auto lowest = as<u32>(static_cast<f32>(std::max<f64>(std::exp2(-octaves), FLT_TRUE_MIN)));
    const auto highest = as<u32>(static_cast<f32>(std::min<f64>(std::exp2(octaves), FLT_MAX)));
    Random random(1);
    std::vector<f32> bases{as<f32>(lowest), as<f32>(highest)};
    while (bases.size() < 20000) {
        bases.push_back(as<f32>(static_cast<u32>(lowest + random() % (highest - lowest))));
    }
    return bases;
}

struct Powers {
    std::vector<f32> values;
    Status status;

    std::vector<u32> bits() const {
        std::vector<u32> patterns;
        for (const f32 value : values) patterns.push_back(as<u32>(value));
        return patterns;
    }
};

inline Powers powers(Flavour flavour, const std::vector<f32>& bases, f32 b) {
    std::vector<f32> values(bases.size());
    const Status status =
        own_zmvs_sPowx_X8_ttab[flavour](bases.data(), values.data(), static_cast<int>(bases.size()), b);
    return {values, status};
}

}  // namespace zmv::test
