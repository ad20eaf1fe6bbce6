// Blends the two fields of a two-plane 4:2:0 frame, whole or slice by slice.
//
// The two operations filter alike, but differ in which columns of which rows round up.
#include "chroma/arguments.hpp"
#include "chroma/averages.hpp"
#include "frame/implementations.hpp"

namespace zmv {
namespace {

using namespace chroma;

using SourceFrame = Frame<const u8, Plane<const u8>>;

// How a luma row c is mixed with the rows u above and d below it.
enum class LumaForm {
    paired,   // mean(mean(c, u), mean(c, d))
    centred,  // mean(c, mean(u, d))
};

// [1 2 1] / 4 down the columns of luma.
struct DeinterlaceFilter {
    Plane<const u8> above;
    Plane<const u8> centre;
    Plane<const u8> below;

    // Truncating means always take the centred form, which is then exactly (u + 2 c + d) >> 2.
    template <LumaForm Form, class Mean>
    U8x64 apply(Block block, Mean mean) const {
        const U8x64 u = readBytes(above, block);
        const U8x64 c = inRegister(readBytes(centre, block));
        const U8x64 d = readBytes(below, block);
        if constexpr (Form == LumaForm::centred || Mean::truncates) return mean(c, mean(u, d));
        return mean(mean(c, u), mean(c, d));
    }
};

struct ChromaFilter {
    Plane<const u8> upper;
    Plane<const u8> lower;

    U8x64 apply(Block block, auto mean) const {
        return mean(readBytes(upper, block), readBytes(lower, block));
    }
};

// Rows count from the slice's own first. Its last two need the slice below, which therefore writes them.
struct Slice {
    bool startsFrame;
    bool endsFrame;
    i64 height;

    static bool isKnown(DeinterlaceSlice code) {
        return code == SliceFirst || code == SliceMiddle || code == SliceLast ||
               (code & SliceWhole) == SliceWhole;
    }

    Slice(DeinterlaceSlice code, i64 rows)
        : startsFrame((code & SliceFirst) != 0), endsFrame((code & SliceLast) != 0), height(rows) {}

    bool isWhole() const { return startsFrame && endsFrame; }
    i64 beginRow() const { return startsFrame ? 0 : -2; }
    i64 endRow() const { return endsFrame ? height : height - 2; }

    // Whether y is among the frame's first or last `rows` rows.
    bool nearEdge(i64 y, i64 rows) const {
        return (startsFrame && y < rows) || (endsFrame && y >= height - rows);
    }

    // A row at the edge of the frame stands in for its missing neighbour.
    DeinterlaceFilter lumaFilter(Plane<const u8> luma, i64 y) const {
        return {luma.row(startsFrame && y == 0 ? y : y - 1), luma.row(y),
                luma.row(endsFrame && y == height - 1 ? y : y + 1)};
    }

    bool isLastChromaRow(i64 k) const { return endsFrame && k == height / 2 - 1; }

    // Chroma row k mixes with the next. The frame's last mixes with the one before, if there is one.
    ChromaFilter chromaFilter(Plane<const u8> pairs, i64 k) const {
        if (!isLastChromaRow(k)) return {pairs.row(k), pairs.row(k + 1)};
        return {pairs.row(startsFrame && k == 0 ? k : k - 1), pairs.row(k)};
    }
};

// To packed Y Cb Y Cr.
struct q5_innerNV12ToYUY2Deinterlace {
    ZMV_KERNEL static void run(SourceFrame source, Packed422<u8, YCbYCr> destination, Size size,
                               DeinterlaceSlice code) {
        if (!Slice::isKnown(code)) return;
        const Slice slice(code, size.height);
        const i64 roundedAtEdge = slice.isWhole() ? 0 : roundDown(size.width, 8);
        // A first slice writes the frame's first two rows even if it has no others.
        const i64 end = std::max(slice.endRow(), slice.beginRow() + 2);
        for (i64 y = slice.beginRow(); y < end; ++y) {
            const DeinterlaceFilter luma = slice.lumaFilter(source.luma, y);
            const ChromaFilter pairs = slice.chromaFilter(source.chroma, y >> 1);
            const i64 rounded = slice.nearEdge(y, 2) ? roundedAtEdge : roundDown(size.width, 32);
            forEachBlockWithMean(rounded, size.width, [&](Block block, auto mean) {
                writeLumaAndChroma(destination.row(y), block,
                                   {luma.apply<LumaForm::paired>(block, mean), pairs.apply(block, mean)});
            });
        }
    }
};

// To three 4:2:0 planes.
struct q5_innerNV12ToYV12Deinterlace {
    using DestinationFrame = Frame<u8, SplitChroma<u8>>;

    // Nothing here needs alignment, but first and last slices round differently when they have it.
    static bool isAligned(SourceFrame source, DestinationFrame destination, Size size) {
        const auto fits = [](auto plane, int stepUnit) {
            return misalignment(plane.origin, 16) == 0 && plane.step % stepUnit == 0;
        };
        return isMultipleOf(size, {64, 16}) && fits(source.luma, 16) && fits(source.chroma, 32) &&
               fits(destination.luma, 32) && fits(destination.chroma.cb, 32) &&
               fits(destination.chroma.cr, 32);
    }

    template <LumaForm Form>
    ZMV_KERNEL static void filterLuma(Plane<const u8> source, Plane<u8> destination, Slice slice, i64 width,
                                      i64 rounded) {
        // A first slice writes the frame's first row even if it has only two.
        const i64 end = std::max(slice.endRow(), slice.beginRow() + 1);
        for (i64 y = slice.beginRow(); y < end; ++y) {
            const DeinterlaceFilter filter = slice.lumaFilter(source, y);
            const bool truncates = slice.isWhole() && slice.nearEdge(y, 1);
            forEachBlockWithMean(truncates ? 0 : rounded, width, [&](Block block, auto mean) {
                writeBytes(destination.row(y), block, filter.apply<Form>(block, mean));
            });
        }
    }

    ZMV_KERNEL static void filterChroma(Plane<const u8> source, SplitChroma<u8> destination, Slice slice,
                                        i64 width, i64 rounded) {
        for (i64 k = slice.beginRow() / 2; k < slice.endRow() / 2; ++k) {
            const ChromaFilter filter = slice.chromaFilter(source, k);
            const bool truncates = slice.isWhole() && slice.isLastChromaRow(k);
            forEachBlockWithMean(truncates ? 0 : rounded, width, [&](Block block, auto mean) {
                writeBytes(destination.row(k), block, filter.apply(block, mean));
            });
        }
    }

    static void run(SourceFrame source, DestinationFrame destination, Size size, DeinterlaceSlice code) {
        if (!Slice::isKnown(code)) return;
        const Slice slice(code, size.height);
        const bool aligned = isAligned(source, destination, size);
        const i64 rounded = code == SliceLast && !aligned ? 0 : size.width;
        const auto luma =
            code == SliceFirst && !aligned ? filterLuma<LumaForm::centred> : filterLuma<LumaForm::paired>;
        luma(source.luma, destination.luma, slice, size.width, roundDown(rounded, 16));
        filterChroma(source.chroma, destination.chroma, slice, size.width, roundDown(rounded, 32));
    }
};

}  // namespace

Status q5_zmviYCbCr420ToYCbCr422_Filter_8u_P2C2R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr,
                                                 int srcCbCrStep, u8* pDst, int dstStep, RoiSize roiSize,
                                                 DeinterlaceSlice slice) {
    return convert<q5_innerNV12ToYUY2Deinterlace>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                  packed<YCbYCr>(pDst, dstStep), roiSize, evenSize, slice);
}

// Plane 1 gets Cb despite the name: callers order their pointers to suit.
Status q5_zmviYCbCr420ToYCrCb420_Filter_8u_P2P3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr,
                                                 int srcCbCrStep, u8* const pDst[3], const int dstStep[3],
                                                 RoiSize roiSize, DeinterlaceSlice slice) {
    if (anyNull(pSrcY, pSrcCbCr, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    return convert<q5_innerNV12ToYV12Deinterlace>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                  threePlanes(pDst, dstStep), roiSize, evenSize, slice);
}

}  // namespace zmv
