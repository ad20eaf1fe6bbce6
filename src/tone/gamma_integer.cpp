// Gamma for 8 and 16 bits: each sample is replaced by its entry in a table.
#include "frame/implementations.hpp"
#include "pixel/gamma_tables.hpp"
#include "tone/forms.hpp"

namespace zmv {
namespace {

using namespace tone;

// Both tables are constexpr, so the compiler fills them and no call has to wait for their set-up
// or guard it. The kernels only read them, so concurrent calls can share them.
constexpr GammaTable<u16> tableFwd16u = makeGammaTable<u16>(forwardGamma);
constexpr GammaTable<u16> tableInv16u = makeGammaTable<u16>(inverseGamma);

// The table comes by value, so that it stays in registers.
template <int Stride, int Count>
ZMV_KERNEL void lookUp(Interleaved<const u8, Stride, Count> source,
                       Interleaved<u8, Stride, Count> destination, Size size, const GammaTable<u8> table) {
    // Each row gets fresh views, so the padding between rows is never walked. A height of 0 does
    // nothing.
    for (i64 y = 0; y < size.height; ++y) {
        const FlatRow<const u8> from = flat(source.row(y));
        const FlatRow<u8> to = flat(destination.row(y));
        // The walk counts bytes, not pixels: 10 pixels of Stride 3 give the range 0 to 30. A block
        // may begin in the middle of a pixel, which does no harm because every channel uses the
        // same table.
        forEachBlock<vectorBytes>({0, size.width * Stride}, [&](Block block) {
            // The block is read in full before it is written, so source and destination may be the
            // same row.
            const auto [samples] = readSamples<vectorBytes>(from, block);
            writeSamples<vectorBytes>(to, block, {lookUpBytes(table, samples)});
        });
    }
}

// These tables outgrow the first-level cache, which sets the pace: gathers are a little slower than plain
// loads.
template <int Stride, int Count>
ZMV_KERNEL void lookUp(Interleaved<const u16, Stride, Count> source,
                       Interleaved<u16, Stride, Count> destination, Size size, const GammaTable<u16>& table) {
    // Plain pointers are enough here, since samples are loaded and stored one at a time.
    for (i64 y = 0; y < size.height; ++y) {
        const u16* from = source.row(y).origin;
        u16* to = destination.row(y).origin;
#pragma GCC unroll 4
        // x counts samples and moves on by a whole pixel: at width 2 and Stride 4 it takes the
        // values 0 and 4.
        for (i64 x = 0; x < size.width * Stride; x += Stride) {
            // With Count 3 those two pixels replace samples 0, 1, 2 and 4, 5, 6, while 3 and 7 are
            // neither read nor written. A u16 serves as the index as it stands, so nothing is
            // clamped.
            unrolled<Count>([&](int i) { store(to + x + i, table[load<u16>(from + x + i)]); });
        }
    }
}

// The common body of the exports below, which name the Form and let the rest be deduced. The
// sample types of images and table have to agree, or no lookUp overload matches.
template <class Form, class Source, class Destination, class Table>
Status applyTable(Source pSrc, int srcStep, Destination pDst, int dstStep, Size size, const Table& table) {
    // Any status but NoError ends the call here, before views are made from the pointers or a
    // sample is written.
    if (const Status status = check(pSrc, srcStep, pDst, dstStep, size); status != NoError) return status;
    // An in-place export passes a writable pointer as its source. readOnly makes it const, because
    // lookUp deduces its source from a view of const samples and would not match otherwise. The
    // views of each part then select the overload, Stride and Count.
    forEachPart(Form::view(readOnly(pSrc), srcStep), Form::view(pDst, dstStep), size,
                [&](auto source, auto destination, Size part) { lookUp(source, destination, part, table); });
    return NoError;
}

}  // namespace

Status q5_zmviGammaFwd_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return applyTable<C3>(pSrc, srcStep, pDst, dstStep, roiSize, tableFwd8u);
}

// One pointer and one step serve as source and destination, so each result lands on the sample it
// came from.
Status q5_zmviGammaFwd_8u_C3IR(u8* pSrcDst, int srcDstStep, RoiSize roiSize) {
    return applyTable<C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableFwd8u);
}

Status q5_zmviGammaFwd_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return applyTable<AC4>(pSrc, srcStep, pDst, dstStep, roiSize, tableFwd8u);
}

Status q5_zmviGammaFwd_8u_AC4IR(u8* pSrcDst, int srcDstStep, RoiSize roiSize) {
    return applyTable<AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableFwd8u);
}

// Each argument is an array of three plane pointers, and a single step holds for all planes of an
// image.
Status q5_zmviGammaFwd_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3], int dstStep,
                              RoiSize roiSize) {
    return applyTable<P3>(pSrc, srcStep, pDst, dstStep, roiSize, tableFwd8u);
}

Status q5_zmviGammaFwd_8u_IP3R(u8* const pSrcDst[3], int srcDstStep, RoiSize roiSize) {
    return applyTable<P3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableFwd8u);
}

// Only the table differs from the forward export of the same form.
Status q5_zmviGammaInv_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return applyTable<C3>(pSrc, srcStep, pDst, dstStep, roiSize, tableInv8u);
}

Status q5_zmviGammaInv_8u_C3IR(u8* pSrcDst, int srcDstStep, RoiSize roiSize) {
    return applyTable<C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableInv8u);
}

Status q5_zmviGammaInv_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return applyTable<AC4>(pSrc, srcStep, pDst, dstStep, roiSize, tableInv8u);
}

Status q5_zmviGammaInv_8u_AC4IR(u8* pSrcDst, int srcDstStep, RoiSize roiSize) {
    return applyTable<AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableInv8u);
}

Status q5_zmviGammaInv_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3], int dstStep,
                              RoiSize roiSize) {
    return applyTable<P3>(pSrc, srcStep, pDst, dstStep, roiSize, tableInv8u);
}

Status q5_zmviGammaInv_8u_IP3R(u8* const pSrcDst[3], int srcDstStep, RoiSize roiSize) {
    return applyTable<P3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableInv8u);
}

// The u16 pointers and table select the lookUp that goes sample by sample.
Status q5_zmviGammaFwd_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return applyTable<C3>(pSrc, srcStep, pDst, dstStep, roiSize, tableFwd16u);
}

Status q5_zmviGammaFwd_16u_C3IR(u16* pSrcDst, int srcDstStep, RoiSize roiSize) {
    return applyTable<C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableFwd16u);
}

Status q5_zmviGammaFwd_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return applyTable<AC4>(pSrc, srcStep, pDst, dstStep, roiSize, tableFwd16u);
}

Status q5_zmviGammaFwd_16u_AC4IR(u16* pSrcDst, int srcDstStep, RoiSize roiSize) {
    return applyTable<AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableFwd16u);
}

Status q5_zmviGammaFwd_16u_P3R(const u16* const pSrc[3], int srcStep, u16* const pDst[3], int dstStep,
                               RoiSize roiSize) {
    return applyTable<P3>(pSrc, srcStep, pDst, dstStep, roiSize, tableFwd16u);
}

Status q5_zmviGammaFwd_16u_IP3R(u16* const pSrcDst[3], int srcDstStep, RoiSize roiSize) {
    return applyTable<P3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableFwd16u);
}

Status q5_zmviGammaInv_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return applyTable<C3>(pSrc, srcStep, pDst, dstStep, roiSize, tableInv16u);
}

Status q5_zmviGammaInv_16u_C3IR(u16* pSrcDst, int srcDstStep, RoiSize roiSize) {
    return applyTable<C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableInv16u);
}

Status q5_zmviGammaInv_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return applyTable<AC4>(pSrc, srcStep, pDst, dstStep, roiSize, tableInv16u);
}

Status q5_zmviGammaInv_16u_AC4IR(u16* pSrcDst, int srcDstStep, RoiSize roiSize) {
    return applyTable<AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableInv16u);
}

Status q5_zmviGammaInv_16u_P3R(const u16* const pSrc[3], int srcStep, u16* const pDst[3], int dstStep,
                               RoiSize roiSize) {
    return applyTable<P3>(pSrc, srcStep, pDst, dstStep, roiSize, tableInv16u);
}

// The same plane pointers are passed twice. Each sample is loaded before its place is overwritten
// and is not needed again.
Status q5_zmviGammaInv_16u_IP3R(u16* const pSrcDst[3], int srcDstStep, RoiSize roiSize) {
    return applyTable<P3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, tableInv16u);
}

}  // namespace zmv
