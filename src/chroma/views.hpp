// Planar YCbCr images as the kernels see them.
//
// Chroma always reaches a kernel as a row of Cb Cr pairs, whether it lies in one plane or in two, and blocks
// count the bytes of that row. So a 4:2:2 or 4:2:0 row is as wide as its luma, and a 4:1:1 row half as wide.
#pragma once

#include "pixel/packed422.hpp"
#include "pixel/walk.hpp"

namespace zmv::chroma {

// Two chroma planes that are read and written as if they were one of pairs.
template <class T>
struct SplitChroma {
    Plane<T> cb;
    Plane<T> cr;

    SplitChroma row(i64 y) const { return {cb.row(y), cr.row(y)}; }
};

template <class T, class Chroma>
struct Frame {
    Plane<T> luma;
    Chroma chroma;
};

// Whether rows of `width` bytes follow each other without a gap.
template <class View>
bool isContiguous(View rows, i64 width) {
    return rows.step == width;
}

template <class T>
bool isContiguous(SplitChroma<T> rows, i64 width) {
    return isContiguous(rows.cb, width / 2) && isContiguous(rows.cr, width / 2);
}

// Contiguous rows can be taken as one, which has one end instead of many.
constexpr Size joinedIf(bool contiguous, Size size) {
    return contiguous && size.height > 0 ? Size{size.width * size.height, 1} : size;
}

// The same pixels in a row that has half the bytes.
constexpr Block halved(Block block) {
    return {block.x >> 1, block.count >> 1, block.last};
}

// A block has at most `Most` bytes.
template <int Most = vectorBytes>
U8x64 readBytes(Plane<const u8> row, Block block) {
    return readSamples<Most>(flat(row), block)[0];
}

template <int Most = vectorBytes>
U8x64 readBytes(SplitChroma<const u8> row, Block block) {
    const U16x32 cb = widen<U16x32>(readBytes<Most / 2>(row.cb, halved(block)));
    const U16x32 cr = widen<U16x32>(readBytes<Most / 2>(row.cr, halved(block)));
    return as<U8x64>(cb | cr << 8);
}

template <int Most = vectorBytes>
void writeBytes(Plane<u8> row, Block block, U8x64 bytes) {
    writeSamples<Most>(flat(row), block, {bytes});
}

template <int Most = vectorBytes>
void writeBytes(SplitChroma<u8> row, Block block, U8x64 pairs) {
    constexpr ByteMap sort = laneMap<u8>([](int i) { return i / 16 * 16 + i % 8 * 2 + i % 16 / 8; });
    constexpr ByteMap cb = laneMap<u64>([](int i) { return i < 4 ? 2 * i : anyLane; });
    constexpr ByteMap cr = laneMap<u64>([](int i) { return i < 4 ? 2 * i + 1 : anyLane; });
    const U8x64 sorted = rearrange<sort>(pairs);
    writeBytes<Most / 2>(row.cb, halved(block), rearrange<cb>(sorted));
    writeBytes<Most / 2>(row.cr, halved(block), rearrange<cr>(sorted));
}

// Writes the first `width` bytes of a row, taking those of each block from `bytesFor(block)`.
template <class Row, class BytesFor>
void writeRow(Row row, i64 width, BytesFor bytesFor) {
    forEachBlock<vectorBytes>({0, width}, [&](Block block) { writeBytes(row, block, bytesFor(block)); });
}

// Writes a packed row from a row of luma and the pairs that `chromaFor(block)` gives.
template <PairOrder Order, class ChromaFor>
void packRow(Plane<const u8> luma, Packed422<u8, Order> row, i64 width, ChromaFor chromaFor) {
    forEachBlock<vectorBytes>({0, width}, [&](Block block) {
        writeLumaAndChroma(row, block, {readBytes(luma, block), chromaFor(block)});
    });
}

}  // namespace zmv::chroma
