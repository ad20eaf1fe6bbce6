// The loops along a row and down an image.
#pragma once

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

// Reads a span of one row into lanes of V, and writes what `convert` makes of them. Works in place.
template <class V, class Source, class Destination, class Convert>
void convertSpan(Source source, Destination destination, Span span, const Convert& convert) {
    forEachBlock<laneCount<V>>(
        span, [&](Block block) { writePixels(destination, block, convert(readPixels<V>(source, block))); });
}

// The same for a whole region. `convert` should capture by value: whatever it reaches through a reference is
// loaded again after each store.
template <class V, class Source, class Destination, class Convert>
ZMV_KERNEL void convertPixels(Source source, Destination destination, Size size, Convert convert) {
    for (i64 y = 0; y < size.height; ++y) {
        convertSpan<V>(source.row(y), destination.row(y), {0, size.width}, convert);
    }
}

}  // namespace zmv
