// Views of YCbCr images whose chroma is subsampled, and the columns that each form of a conversion takes.
#pragma once

#include "pixel/packed422.hpp"
#include "pixel/walk.hpp"
#include "video/samples.hpp"

namespace zmv::video {

// The rows that share their chroma are converted together.
template <class View>
inline constexpr int rowsAtOnce = 1;

// The planes Y, Cb and Cr, with a chroma sample for each `Across` x `Down` pixels.
template <class T, int Across, int Down>
struct Subsampled {
    Planes<T, 3> planes;

    Subsampled row(i64 y) const {
        return {{{planes.plane[0].row(y), planes.plane[1].row(y / Down), planes.plane[2].row(y / Down)}}};
    }
};

template <class T, int Across, int Down>
inline constexpr int rowsAtOnce<Subsampled<T, Across, Down>> = Down;

template <class T>
using Planar422 = Subsampled<T, 2, 1>;

template <class T>
using Planar420 = Subsampled<T, 2, 2>;

template <class T>
using Planar411 = Subsampled<T, 4, 1>;

// Planes without padding, as the whole-image forms take them.
template <class T>
Planes<T, 3> viewContiguous(T* const* origins, i64 width, i64 chromaWidth) {
    return viewPlanes(origins, std::array{width, chromaWidth, chromaWidth}.data());
}

// The whole-image 4:2:2 forms take all but small images of even width as a single row. That moves the tail.
constexpr bool mergesRows(Size size) {
    return size.width % 2 == 0 && size.width * size.height >= 256;
}

constexpr Size asConverted(Size size) {
    return mergesRows(size) ? Size{size.width * size.height, 1} : size;
}

// 4:2:0 as a plane of luma and a plane of chroma pairs, whose even or odd bytes are Cb.
template <class T, Parity CbAt = Even>
struct TwoPlanes420 {
    Plane<T> luma;
    Plane<T> chroma;

    TwoPlanes420 row(i64 y) const { return {luma.row(y), chroma.row(y / 2)}; }
};

template <class T, Parity CbAt>
inline constexpr int rowsAtOnce<TwoPlanes420<T, CbAt>> = 2;

// Each form of an operation gets a pass of its own down the image, over the columns that take it. Those are a
// Span, or a Tail of fewer than 32, whose kernel needs no loop along the row.
struct Tail : Span {};

using zmv::forEachBlockAhead;

// A tail is a single block, and nothing can be started ahead of it. The mask tells the compiler that it is
// shorter than 32.
template <int Width, class Start, class Finish>
void forEachBlockAhead(Tail columns, Start&& start, Finish&& finish) {
    expect(columns.begin < columns.end && columns.end - columns.begin < 32);
    const Block block{columns.begin, static_cast<int>((columns.end - columns.begin) & 31)};
    finish(block, start(block));
}

constexpr Tail lastColumnIfOdd(i64 width) {
    return {{roundDown(width, 2), width}};
}

}  // namespace zmv::video
