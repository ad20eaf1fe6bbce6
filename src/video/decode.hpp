// The inverse kernel: any of the YCbCr layouts through a form into RGB pixels.
#pragma once

#include "video/inverse_forms.hpp"
#include "video/layouts.hpp"

namespace zmv::video {

// Which byte of a pair of chroma bytes a pixel takes: the even one, the odd one, or that of its own parity.
enum class ChromaAt { even, odd, own };

template <int Rows, ChromaAt CbAt, ChromaAt CrAt = CbAt>
struct CodedBlock {
    std::array<U8x64, Rows> luma;
    U8x64 cb;
    U8x64 cr;

    template <const InverseForm& Form, Parity Pixel>
    Triple<I16x32> rgb(int row) const {
        constexpr auto parity = [](ChromaAt at) {
            return at == ChromaAt::own ? Pixel : (at == ChromaAt::even ? Even : Odd);
        };
        return toRgb<Form>(Samples<Pixel, Form.lumaOffset>{luma[row]},
                           Samples<parity(CbAt), Form.chromaOffset>{cb},
                           Samples<parity(CrAt), Form.chromaOffset>{cr});
    }
};

template <int Rows>
std::array<U8x64, Rows> readRows(Plane<const u8> plane, Block block) {
    return arrayOf<Rows>([&](int row) { return readPixels<U8x64>(plane.row(row), block); });
}

// 4:4:4.
template <class Source>
CodedBlock<1, ChromaAt::own> readCoded(const Source& row, Block block) {
    const auto [y, cb, cr] = readPixels<U8x64>(row, block);
    return {{y}, cb, cr};
}

template <int Rows>
CodedBlock<Rows, ChromaAt::even> readCoded(const Subsampled<const u8, 2, Rows>& rows, Block block) {
    const auto chroma = [&](int i) {
        return as<U8x64>(readPixels<U16x32>(rows.planes.plane[i], chromaOf<2>(block)));
    };
    return {readRows<Rows>(rows.planes.plane[0], block), chroma(1), chroma(2)};
}

// The up to three pixels after the last whole four come as a block of their own, and borrow that four's
// chroma.
inline CodedBlock<1, ChromaAt::even> readCoded(const Planar411<const u8>& row, Block block) {
    Block samples = chromaOf<4>(block);
    if (block.count < 4) --samples.x;
    const auto chroma = [&](int i) {
        const U32x16 lanes = readPixels<U32x16>(row.planes.plane[i], samples);
        return as<U8x64>(lanes | lanes << 16);
    };
    return {readRows<1>(row.planes.plane[0], block), chroma(1), chroma(2)};
}

template <Parity CbAt>
auto readCoded(const TwoPlanes420<const u8, CbAt>& rows, Block block) {
    constexpr ChromaAt cb = CbAt == Even ? ChromaAt::even : ChromaAt::odd;
    constexpr ChromaAt cr = CbAt == Even ? ChromaAt::odd : ChromaAt::even;
    const U8x64 pairs = readPixels<U8x64>(rows.chroma, block);
    return CodedBlock<2, cb, cr>{readRows<2>(rows.luma, block), pairs, pairs};
}

// A half pair lacks its second chroma byte. It takes that of the pair before, or failing that repeats its
// first.
template <PairOrder Order>
CodedBlock<1, ChromaAt::even, ChromaAt::odd> readCoded(const Packed422<const u8, Order>& row, Block block) {
    auto [luma, pairs] = readLumaAndChroma(row, block);
    if (block.count % 2 == 1) {
        const int missing = block.count - (Order.cb < Order.cr ? 0 : 1);
        const i64 lender = std::max<i64>(block.x + block.count - 2, 0);
        pairs = select(Mask{1} << missing, splat<U8x64>(row.origin[2 * lender + 1 - Order.y]), pairs);
    }
    return {{luma}, pairs, pairs};
}

// Planar 4:2:0 whose odd pixels take the mean of the chroma on either side. The last has only one side.
struct Interpolated420 {
    Planar420<const u8> image;
    i64 width;

    Interpolated420 row(i64 y) const { return {image.row(y), width}; }
};

template <>
inline constexpr int rowsAtOnce<Interpolated420> = 2;

inline CodedBlock<2, ChromaAt::own> readCoded(const Interpolated420& rows, Block block) {
    const Block samples = chromaOf<2>(block);
    const bool endsRow = block.last && block.x + block.count == rows.width;
    const Block following{samples.x + 1, samples.count - (endsRow ? 1 : 0)};
    const auto chroma = [&](int i) {
        const U16x32 own = readPixels<U16x32>(rows.image.planes.plane[i], samples);
        U16x32 next = readPixels<U16x32>(rows.image.planes.plane[i], following);
        if (endsRow) next = select(firstLanes(following.count), next, own);
        return as<U8x64>(own | average(own, next) << 8);
    };
    return {readRows<2>(rows.image.planes.plane[0], block), chroma(1), chroma(2)};
}

// Converts some columns of every row by one form.
template <const InverseForm& Form, class Source, class Destination, class Columns>
ZMV_KERNEL void decodeColumns(Source source, Destination destination, Columns columns, i64 height) {
    constexpr int rows = rowsAtOnce<Source>;
    if (columns.begin == columns.end) return;
    for (i64 y = 0; y + rows <= height; y += rows) {
        const Source from = source.row(y);
        const Destination to = destination.row(y);
        const auto read = [&](Block block) { return readCoded(from, block); };
        forEachBlockAhead<blockWidth>(columns, read, [&](Block block, const auto& coded) {
            unrolled<rows>([&](int row) {
                const auto even = coded.template rgb<Form, Even>(row);
                const auto odd = coded.template rgb<Form, Odd>(row);
                writePixels(to.row(row), block,
                            arrayOf<3>([&](int i) { return packInTurn<u8>(even[i], odd[i]); }));
            });
        });
    }
}

// The first `body` pixels of each row take one form and the rest another.
template <const InverseForm& BodyForm, const InverseForm& TailForm, class Source, class Destination>
void decode(Source source, Destination destination, Size size, i64 body) {
    decodeColumns<BodyForm>(source, destination, Span{0, body}, size.height);
    decodeColumns<TailForm>(source, destination, Tail{{body, size.width}}, size.height);
}

// The same for whole pairs: an odd last column is left out.
template <const InverseForm& BodyForm, const InverseForm& TailForm, class Source, class Destination>
void decodePairs(Source source, Destination destination, Size size, i64 body) {
    decode<BodyForm, TailForm>(source, destination, roundDown(size, {2, 1}), body);
}

}  // namespace zmv::video
