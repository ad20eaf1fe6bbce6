// Packed 4:2:2: each pair of pixels is four bytes, two of luma and one each of Cb and Cr.
#pragma once

#include "pixel/channels.hpp"
#include "pixel/geometry.hpp"

namespace zmv {

// Where in its four bytes a pair keeps each component. The second luma lies two bytes after the first.
struct PairOrder {
    int y;
    int cb;
    int cr;

    // The byte of a row that gives a pixel its Y (0), Cb (1) or Cr (2).
    constexpr int byteOf(int component, int pixel) const {
        return component == 0 ? 2 * pixel + y : pixel / 2 * 4 + (component == 1 ? cb : cr);
    }
};

inline constexpr PairOrder YCbYCr{.y = 0, .cb = 1, .cr = 3};
inline constexpr PairOrder YCrYCb{.y = 0, .cb = 3, .cr = 1};
inline constexpr PairOrder CbYCrY{.y = 1, .cb = 0, .cr = 2};

template <class T, PairOrder Order>
struct Packed422 {
    T* origin;
    i64 step;

    Packed422 row(i64 y) const { return {origin + y * step, step}; }
};

template <PairOrder Order, class T>
Packed422<T, Order> viewPacked422(T* origin, i64 step) {
    return {origin, step};
}

// Writes from lanes that each stand for a pair. An odd count of pixels ends in the first two bytes of a pair.
template <PairOrder Order, class V>
void writePairs(Packed422<u8, Order> row, Block block, V firstY, V secondY, V cb, V cr) {
    const auto bytes = arrayOf<4>([&](int i) {
        if (i == Order.cb) return cb;
        if (i == Order.cr) return cr;
        return i == Order.y ? firstY : secondY;
    });
    storeRun<4 * laneCount<V>>(row.origin + 2 * block.x, mergeChannels<u8, 4>(bytes), 2 * block.count);
}

// Up to 64 pixels as the bytes of two planes: luma, and pairs of Cb and Cr.
struct LumaAndChroma {
    U8x64 luma;
    U8x64 chroma;
};

// Takes apart a run of pairs. Each quarter first sorts its own into eight bytes of luma and eight of chroma.
template <PairOrder Order>
LumaAndChroma splitPairs(const std::array<U8x64, 2>& run) {
    constexpr ByteMap sort = laneMap<u8>([](int i) {
        const int pixel = i / 16 * 8 + i % 8;
        return Order.byteOf(i % 16 < 8 ? 0 : 1 + i % 2, pixel);
    });
    constexpr ByteMap luma = laneMap<u64>([](int i) { return 2 * i; });
    constexpr ByteMap chroma = laneMap<u64>([](int i) { return 2 * i + 1; });
    const std::array sorted{rearrange<sort>(run[0]), rearrange<sort>(run[1])};
    return {rearrange<luma>(sorted), rearrange<chroma>(sorted)};
}

// An odd count of pixels ends in half a pair, whose missing samples read as zero.
template <class T, PairOrder Order>
LumaAndChroma readLumaAndChroma(Packed422<T, Order> row, Block block) {
    return splitPairs<Order>(loadRun<2 * vectorBytes>(row.origin + 2 * block.x, 2 * block.count));
}

// Reads nothing past the last luma byte of the row, so the width may be odd.
template <class T, PairOrder Order>
U8x64 readLuma(Packed422<T, Order> row, Block block) {
    const int bytes = 2 * block.count - (block.last ? 1 - Order.y : 0);
    return splitPairs<Order>(loadRun<2 * vectorBytes>(row.origin + 2 * block.x, bytes)).luma;
}

// The block holds whole pairs.
template <PairOrder Order>
void writeLumaAndChroma(Packed422<u8, Order> row, Block block, LumaAndChroma samples) {
    expect(block.x % 2 == 0 && block.count % 2 == 0);
    const auto run = arrayOf<2>([&](auto half) {
        constexpr int firstPixel = 32 * half;
        constexpr ByteMap map = laneMap<u8>([](int i) {
            if (i % 2 == Order.y) return firstPixel + i / 2;
            return vectorBytes + firstPixel + i / 4 * 2 + (i % 4 == Order.cb ? 0 : 1);
        });
        return rearrange<map>(samples.luma, samples.chroma);
    });
    storeRun<2 * vectorBytes>(row.origin + 2 * block.x, run, 2 * block.count);
}

}  // namespace zmv
