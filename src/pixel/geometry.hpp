// Sizes and positions. All are 64-bit, so that no offset wraps in a large image.
#pragma once

#include "simd/expect.hpp"
#include "simd/vector.hpp"
#include "zmvcc/types.h"

namespace zmv {

struct Size {
    i64 width;
    i64 height;

    constexpr Size(i64 columns, i64 rows) : width(columns), height(rows) {}
    constexpr Size(RoiSize size) : Size(size.width, size.height) {}
    constexpr Size(RoiSizeL size) : Size(size.width, size.height) {}
};

// The columns from `begin` up to, but not including, `end`.
struct Span {
    i64 begin;
    i64 end;
};

// The `count` pixels from column `x` on that one step of a kernel handles.
struct Block {
    i64 x;
    int count;
    // False promises that the row goes on after the block, so that a reader may take the unused bytes of its
    // pixels, which the row's last pixel may lack. forEachBlock and forEachBlockAhead give false only before
    // the end of their span. The two loops in tone/ that make whole blocks themselves may give it to a row's
    // last block too, but only where no pixel has unused bytes.
    bool last = true;
};

// Toward minus infinity, to a multiple of `unit`, which is a power of two.
constexpr i64 roundDown(i64 value, i64 unit) {
    expect(unit > 0 && (unit & (unit - 1)) == 0);
    return value & -unit;
}

constexpr i64 roundUp(i64 value, i64 unit) {
    return roundDown(value + unit - 1, unit);
}

constexpr Size roundDown(Size size, Size unit) {
    return {roundDown(size.width, unit.width), roundDown(size.height, unit.height)};
}

// A byte step floored to whole samples, for the operations that count their steps so.
template <class T>
constexpr i64 wholeSamples(i64 step) {
    return roundDown(step, bytesOf<T>);
}

}  // namespace zmv
