// Moving Cb Cr pairs along a row. A pair is one 16-bit lane.
#pragma once

#include "chroma/views.hpp"

namespace zmv::chroma {

// Pairs `First`, `First` + 2 and so on, in the lower half.
template <int First = 0>
U8x64 everySecondPair(U8x64 pairs) {
    constexpr ByteMap map = laneMap<u16>([](int i) { return i < 16 ? 2 * i + First : anyLane; });
    return rearrange<map>(pairs);
}

// The pairs of the two lower halves in turn.
inline U8x64 zipPairs(U8x64 even, U8x64 odd) {
    constexpr ByteMap map = laneMap<u16>([](int i) { return i % 2 * 32 + i / 2; });
    return rearrange<map>(even, odd);
}

// Each pair of the lower half twice.
inline U8x64 doublePairs(U8x64 pairs) {
    constexpr ByteMap map = laneMap<u16>([](int i) { return i / 2; });
    return rearrange<map>(pairs);
}

// Halves a row of `width` bytes.
template <class Source, class Destination>
void keepEvenSamples(Source from, Destination to, i64 width) {
    forEachBlock<vectorBytes>({0, width}, [&](Block block) {
        writeBytes<32>(to, halved(block), everySecondPair(readBytes(from, block)));
    });
}

}  // namespace zmv::chroma
