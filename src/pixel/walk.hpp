// The loops along a row and down an image.
#pragma once

#include <bit>

#include "pixel/flat.hpp"
#include "pixel/geometry.hpp"
#include "pixel/interleaved.hpp"
#include "pixel/planar.hpp"

namespace zmv {

// Visits whole blocks of `Width` columns, then a last block of 1 to `Width`. Blocks never overlap.
template <int Width, class Visit>
void forEachBlock(Span span, Visit&& visit) {
    i64 x = span.begin;
    for (; x + Width < span.end; x += Width) visit(Block{x, Width, false});
    if (x < span.end) visit(Block{x, static_cast<int>(static_cast<u64>(span.end - x - 1) % Width) + 1});
}

// Calls `finish(block, start(block))` for the blocks that forEachBlock would visit in a span that is not
// empty, but starts each block before it finishes the one before. Where a block's arithmetic is one long
// chain of dependent instructions, the loads and shuffles of the next then keep the processor's pipes full.
template <int Width, class Start, class Finish>
void forEachBlockAhead(Span span, Start&& start, Finish&& finish) {
    static_assert(std::has_single_bit(unsigned{Width}), "the last block is cut with a mask");
    expect(span.begin < span.end);
    const i64 before = span.end - span.begin - 1;
    const Block last{span.begin + roundDown(before, Width), static_cast<int>(before & (Width - 1)) + 1};
    const auto startAt = [&](i64 x) { return x < last.x ? start(Block{x, Width, false}) : start(last); };
    auto current = startAt(span.begin);
    for (i64 x = span.begin; x < last.x; x += Width) {
        const auto next = startAt(x + Width);
        finish(Block{x, Width, false}, current);
        current = next;
    }
    finish(last, current);
}

// Asks the caches for a later block of `Width` pixels than the one at column x. Processors are slow to look
// ahead of accesses that straddle cache lines, as all do in a misaligned row.
template <int Width, class T>
[[gnu::always_inline]] inline void prefetchPixels(Plane<T> row, i64 x) {
    constexpr int distance = 32 * vectorBytes;
    prefetch<Width * bytesOf<T>>(row.origin + x, distance);
}

template <int Width, class T, int Count>
[[gnu::always_inline]] inline void prefetchPixels(const Planes<T, Count>& row, i64 x) {
#pragma GCC unroll 4
    for (const Plane<T>& plane : row.plane) prefetchPixels<Width>(plane, x);
}

template <int Width, class T, int Stride, int Count, ChannelOrder Order>
[[gnu::always_inline]] inline void prefetchPixels(Interleaved<T, Stride, Count, Order> row, i64 x) {
    prefetchPixels<Width * Stride>(viewC1(row.origin, row.step), x * Stride);
}

template <int Width, class T, ChannelOrder Order>
[[gnu::always_inline]] inline void prefetchPixels(ConstantAlpha<T, Order> row, i64 x) {
    prefetchPixels<Width>(row.pixels, x);
}

// Reads a span of one row into lanes of V, and writes what `convert` makes of them. Works in place.
template <class V, class Source, class Destination, class Convert>
void convertSpan(Source source, Destination destination, Span span, const Convert& convert) {
    forEachBlock<laneCount<V>>(
        span, [&](Block block) { writePixels(destination, block, convert(readPixels<V>(source, block))); });
}

// The same for a whole region, fetching ahead. `convert` should capture by value: whatever it reaches through
// a reference is loaded again after each store.
template <class V, class Source, class Destination, class Convert>
ZMV_KERNEL void convertPixels(Source source, Destination destination, Size size, Convert convert) {
    for (i64 y = 0; y < size.height; ++y) {
        const Source from = source.row(y);
        const Destination to = destination.row(y);
        forEachBlock<laneCount<V>>({0, size.width}, [&](Block block) {
            prefetchPixels<laneCount<V>>(from, block.x);
            prefetchPixels<laneCount<V>>(to, block.x);
            writePixels(to, block, convert(readPixels<V>(from, block)));
        });
    }
}

}  // namespace zmv
