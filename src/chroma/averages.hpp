// Means and weighted sums of bytes.
#pragma once

#include "pixel/walk.hpp"

namespace zmv::chroma {

// (a + b + 1) >> 1.
struct RoundedMean {
    static constexpr bool truncates = false;
    U8x64 operator()(U8x64 a, U8x64 b) const { return average(a, b); }
};

// (a + b) >> 1.
struct TruncatedMean {
    static constexpr bool truncates = true;
    U8x64 operator()(U8x64 a, U8x64 b) const { return ~average(~a, ~b); }
};

// Calls `visit(block, mean)` along a row whose first `rounded` bytes round up and whose others truncate.
// Callers compare frames bit for bit, so where that border lies is part of each result.
template <class Visit>
void forEachBlockWithMean(i64 rounded, i64 width, Visit visit) {
    forEachBlock<vectorBytes>({0, rounded}, [&](Block block) { visit(block, RoundedMean{}); });
    forEachBlock<vectorBytes>({rounded, width}, [&](Block block) { visit(block, TruncatedMean{}); });
}

// 64 sums of 16 bits, in the order in which packSaturate takes them back to bytes.
struct Sums {
    I16x32 low;
    I16x32 high;

    Sums operator+(Sums other) const { return {low + other.low, high + other.high}; }

    // (sum + half) >> Bits, limited to 0..255.
    template <int Bits>
    U8x64 scaledDown() const {
        constexpr I16x32 factor = splat<I16x32>(1 << (15 - Bits));
        return packSaturate<U8x64>(mulHighRounded(low, factor), mulHighRounded(high, factor));
    }
};

inline I8x64 weightPair(int first, int second) {
    return as<I8x64>(splat<U16x32>(static_cast<u16>((first & 0xFF) | (second & 0xFF) << 8)));
}

inline Sums weightedSum(U8x64 first, U8x64 second, I8x64 weights) {
    return {multiplyAddPairs(interleaveLow(first, second), weights),
            multiplyAddPairs(interleaveHigh(first, second), weights)};
}

}  // namespace zmv::chroma
