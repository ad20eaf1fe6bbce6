// Saturation to 8 bits by lookup, for a single sample. Vector code gets the same from packSaturate.
#pragma once

#include <algorithm>

#include "simd/vector.hpp"

namespace zmv {

// The entry that stands for the value 0.
inline constexpr int chopZero = 370;

inline constexpr std::array<u8, 1000> chop = [] {
    std::array<u8, 1000> table{};
    for (int i = 0; i < 1000; ++i) table[i] = static_cast<u8>(std::clamp(i - chopZero, 0, 255));
    return table;
}();

// CHOP_ARRAY[0][v] is v limited to 0..255, for v from -370 to 629.
inline constexpr std::array<const u8*, 3> CHOP_ARRAY = {&chop[chopZero], nullptr, nullptr};

}  // namespace zmv
