// The forward kernel: RGB pixels through a form into any of the YCbCr layouts.
#pragma once

#include "video/forward_forms.hpp"
#include "video/layouts.hpp"

namespace zmv::video {

// Turns RGB pixels into luma and chroma and stores them in the destination's layout. `encodePairs`
// trims the width, `encode` splits each row between two forms, and `encodeColumns` walks the rows,
// reading blocks and handing each to the `encodeBlock` overload that the destination type selects.
// Luma is computed for each pixel, while subsampled layouts pass the form sums of the pixels that
// share a chroma sample. An odd last column needs a separate call to `encodeOddPixel`, because the
// pair path leaves it out.
template <class Form, std::size_t Channels>
U8x64 lumaBytes(const std::array<U8x64, Channels>& rgb) {
    return packInTurn<u8>(Form::luma(pixelsOf<Even>(rgb)), Form::luma(pixelsOf<Odd>(rgb)));
}

// 4:4:4. A fourth channel passes through.
template <class Form, class Destination, std::size_t Channels>
void encodeBlock(const Destination& row, Block block, const std::array<U8x64, Channels>& rgb) {
    const Chroma even = Form::chroma(pixelsOf<Even>(rgb));
    const Chroma odd = Form::chroma(pixelsOf<Odd>(rgb));
    // For three channels the fourth entry merely repeats blue and is not written, since
    // `arrayOf<Channels>` stops before it.
    const Quad<U8x64> channels{lumaBytes<Form>(rgb), packInTurn<u8>(even.cb, odd.cb),
                               packInTurn<u8>(even.cr, odd.cr), rgb.back()};
    writePixels(row, block, arrayOf<Channels>([&](int i) { return channels[i]; }));
}

// Luma alone.
template <class Form>
void encodeBlock(const Plane<u8>& row, Block block, const Triple<U8x64>& rgb) {
    writePixels(row, block, lumaBytes<Form>(rgb));
}

template <class Form, PairOrder Order>
void encodeBlock(const Packed422<u8, Order>& row, Block block, const Triple<U8x64>& rgb) {
    // These are sums, not means: the form widens its shift to divide by the number of pixels. For
    // a pair, an addend of 0x808000 with shift 16 becomes 0x1010000 with shift 17.
    const auto [cb, cr] = Form::chroma(sumsOf(rgb));
    writePairs(row, block, Form::luma(pixelsOf<Even>(rgb)), Form::luma(pixelsOf<Odd>(rgb)), cb, cr);
}

inline void writeChroma(const Planes<u8, 3>& row, Block samples, const Chroma& chroma) {
    writePixels(Planes<u8, 2>{{row.plane[1], row.plane[2]}}, samples, std::array{chroma.cb, chroma.cr});
}

template <class Form>
void encodeBlock(const Planar422<u8>& row, Block block, const Triple<U8x64>& rgb) {
    encodeBlock<Form>(row.planes.plane[0], block, rgb);
    writeChroma(row.planes, chromaOf<2>(block), Form::chroma(sumsOf(rgb)));
}

template <class Form>
void encodeBlock(const Planar411<u8>& row, Block block, const Triple<U8x64>& rgb) {
    encodeBlock<Form>(row.planes.plane[0], block, rgb);
    // With the next pair standing in for a second row, each even lane sums four pixels.
    const auto nextPairs = arrayOf<3>([&](int i) { return as<U8x64>(as<U32x16>(rgb[i]) >> 16); });
    const auto [cb, cr] = Form::chroma(sumsOf(rgb, nextPairs));
    // Odd lanes hold only half a group, so they are dropped: pixels 4 to 7 are summed in lane 2,
    // which moves to lane 1.
    constexpr ByteMap evenLanes = laneMap<u16>([](int i) { return i < 16 ? 2 * i : anyLane; });
    writeChroma(row.planes, chromaOf<4>(block), {rearrange<evenLanes>(cb), rearrange<evenLanes>(cr)});
}

template <class Form>
void encodeBlock(const Planar420<u8>& rows, Block block, const Triple<U8x64>& top,
                 const Triple<U8x64>& bottom) {
    encodeBlock<Form>(rows.planes.plane[0], block, top);
    encodeBlock<Form>(rows.planes.plane[0].row(1), block, bottom);
    writeChroma(rows.planes, chromaOf<2>(block), Form::chroma(sumsOf(top, bottom)));
}

template <class Form>
void encodeBlock(const TwoPlanes420<u8>& rows, Block block, const Triple<U8x64>& top,
                 const Triple<U8x64>& bottom) {
    encodeBlock<Form>(rows.luma, block, top);
    encodeBlock<Form>(rows.luma.row(1), block, bottom);
    const auto [cb, cr] = Form::chroma(sumsOf(top, bottom));
    // Cb and Cr alternate, so the 32 pairs fill as many bytes as the 64 luma pixels and the block
    // needs no scaling.
    writePixels(rows.chroma, block, packInTurn<u8>(cb, cr));
}

// Converts some columns of every row by one form.
template <class Form, class Source, class Destination, class Columns>
ZMV_KERNEL void encodeColumns(Source source, Destination destination, Columns columns, i64 height) {
    constexpr int rows = rowsAtOnce<Destination>;
    // Either part of a split row can be empty: the body when the width is below its unit, the tail
    // when the body covers the whole width.
    if (columns.begin == columns.end) return;
    // With two rows at once an odd last row is not converted: a height of 5 stops after row 3.
    for (i64 y = 0; y + rows <= height; y += rows) {
        const Source from = source.row(y);
        const Destination to = destination.row(y);
        const auto read = [&](Block block) {
            const auto top = readPixels<U8x64>(from, block);
            if constexpr (rows == 1) {
                return top;
            } else {
                return std::array{top, readPixels<U8x64>(from.row(1), block)};
            }
        };
        forEachBlockAhead<blockWidth>(columns, read, [&](Block block, const auto& rgb) {
            if constexpr (rows == 1) encodeBlock<Form>(to, block, rgb);
            if constexpr (rows == 2) encodeBlock<Form>(to, block, rgb[0], rgb[1]);
        });
    }
}

// The first `body` pixels of each row take one form and the rest another.
template <class BodyForm, class TailForm, class Source, class Destination>
void encode(Source source, Destination destination, Size size, i64 body) {
    encodeColumns<BodyForm>(source, destination, Span{0, body}, size.height);
    encodeColumns<TailForm>(source, destination, Tail{{body, size.width}}, size.height);
}

// The same for whole pairs: an odd last column is left out.
template <class BodyForm, class TailForm, class Source, class Destination>
void encodePairs(Source source, Destination destination, Size size, i64 body) {
    // `body` must not exceed the rounded width. With width 7 and body 4, the tail is columns 4 and
    // 5.
    encode<BodyForm, TailForm>(source, destination, roundDown(size, {2, 1}), body);
}

// An odd last column of 4:2:2, with chroma of its own.
template <class Form, class Source, class Destination>
void encodeOddPixel(Source source, Destination destination, Size size) {
    // `FirstOfPair` takes chroma from the even pixel alone, as a pair sum would average in a
    // neighbour that does not exist. It accepts one-row pair sums only, hence not 4:2:0.
    encodeColumns<FirstOfPair<Form>>(source, destination, lastColumnIfOdd(size.width), size.height);
}

}  // namespace zmv::video
