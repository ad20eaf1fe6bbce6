// To and from packed 4:2:2 without arithmetic: every byte written is a copy of one that was read.
#include "chroma/arguments.hpp"
#include "chroma/pairs.hpp"
#include "frame/implementations.hpp"
#include "frame/row_stores.hpp"

namespace zmv {
namespace {

using namespace chroma;

// Serves the rows whose chroma is not wanted: the second of each two rows in Unpack<2>, and the
// rows of a gray image.
template <PairOrder Order>
void unpackLuma(Packed422<const u8, Order> row, Plane<u8> luma, i64 width) {
    writeRow(luma, width, [&](Block block) { return readLuma(row, block); });
}

// Writes a packed row's luma, and hands its chroma to `takeChroma(block, pairs)`.
template <PairOrder Order, class TakeChroma>
void unpackRow(Packed422<const u8, Order> row, Plane<u8> luma, i64 width, TakeChroma takeChroma) {
    forEachBlock<vectorBytes>({0, width}, [&](Block block) {
        // A row of `width` pixels holds `width` bytes of luma and `width` bytes of chroma pairs,
        // because two pixels share one Cb and one Cr. One block can therefore place both.
        const LumaAndChroma samples = readLumaAndChroma(row, block);
        writeBytes(luma, block, samples.luma);
        takeChroma(block, samples.chroma);
    });
}

// Keeps the chroma of every `Down`th row.
template <int Down>
struct Unpack {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height; y += Down) {
            // With Down = 2, source row 6 fills chroma row 3.
            const auto to = destination.chroma.row(y / Down);
            unpackRow(source.row(y), destination.luma.row(y), size.width,
                      [&](Block block, U8x64 pairs) { writeBytes(to, block, pairs); });
            // The second row's chroma is dropped, not averaged with the first's. Reading row y + 1
            // relies on an even height, which the callers of Unpack<2> get from evenSize.
            if constexpr (Down == 2) unpackLuma(source.row(y + 1), destination.luma.row(y + 1), size.width);
        }
    }
};

using q5_ownYCbCr422 = Unpack<1>;
using q5_ownYCbCr422ToYCbCr420 = Unpack<2>;

// Keeps the even chroma samples of each row.
struct q5_ownYCbCr422ToYCbCr411 {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height; ++y) {
            unpackRow(source.row(y), destination.luma.row(y), size.width, [&](Block block, U8x64 pairs) {
                // 64 pixels come with 32 chroma pairs, of which 16 are kept, so both the bytes and
                // their position in the chroma row are halved. The width must be a multiple of 4,
                // or half of it would end in the middle of a pair.
                writeBytes<32>(destination.chroma.row(y), halved(block), everySecondPair(pairs));
            });
        }
    }
};

// Gives each chroma row to `Down` rows.
template <int Down>
struct Pack {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        // A packed row takes two bytes per pixel, hence the doubled width for the destination.
        const bool contiguous = isContiguous(source.luma, size.width) &&
                                isContiguous(source.chroma, size.width) &&
                                isContiguous(destination, 2 * size.width);
        // Rows that follow one another without gaps can be handled as one long row. This holds
        // only for Down = 1: with Down = 2 each chroma row has to be read twice, which a single
        // pass along joined rows would not do.
        size = joinedIf(Down == 1 && contiguous, size);
        for (i64 y = 0; y < size.height; ++y) {
            // With Down = 2, rows 6 and 7 both read chroma row 3, so chroma is repeated and not
            // interpolated.
            const auto from = source.chroma.row(y / Down);
            packRow(source.luma.row(y), destination.row(y), size.width,
                    [&](Block block) { return readBytes(from, block); });
        }
    }
};

using Pack422 = Pack<1>;
using Pack420 = Pack<2>;

// Uses each chroma sample twice.
struct q5_ownYCbCr411ToYCbCr422 {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height; ++y) {
            // A block of 64 pixels needs 32 pairs but finds only 16 in the source, so 32 bytes are
            // read from half the position and each pair is doubled. Pixels 0 to 3 thus all share
            // the first pair.
            packRow(source.luma.row(y), destination.row(y), size.width, [&](Block block) {
                return doublePairs(readBytes<32>(source.chroma.row(y), halved(block)));
            });
        }
    }
};

// From one packed order to another. Works in place.
struct Reorder {
    template <PairOrder From, PairOrder To>
    static void run(Packed422<const u8, From> source, Packed422<u8, To> destination, Size size) {
        // For each output byte i, the map finds which component belongs there and which source
        // byte holds it for pixel i / 2. From Y Cb Y Cr to Cb Y Cr Y, outputs 0 to 3 take source
        // bytes 1, 0, 3, 2. To Y Cr Y Cb they take 0, 3, 2, 1.
        static constexpr ByteMap map = laneMap<u8>([](int i) {
            const int component = i % 2 == To.y ? 0 : (i % 4 == To.cb ? 1 : 2);
            return From.byteOf(component, i / 2);
        });
        // Both images are treated as one channel of bytes, two to a pixel. Each output byte comes
        // from its own group of four, so no block needs bytes that an earlier block has
        // overwritten.
        convertPixels<U8x64>(viewC1(source.origin, source.step), viewC1(destination.origin, destination.step),
                             {2 * size.width, size.height},
                             [](U8x64 bytes) { return rearrange<map>(bytes); });
    }
};

ZMV_KERNEL void q5_innerYCbCr422ToGray(Packed422<const u8, YCbYCr> source, Plane<u8> destination, Size size) {
    // Streaming pays only for a large image whose rows are whole cache lines.
    constexpr i64 StreamingStoreThreshold = 1 << 20;
    // An aligned origin and step make every row start aligned, and the width test leaves no
    // partial block at the end of a row. A 1920 x 1080 image qualifies if its destination is
    // aligned, since 1920 is 30 blocks of 64 and the area is above 1 << 20. The source's alignment
    // plays no part.
    const bool streams = size.width * size.height >= StreamingStoreThreshold &&
                         misalignment(destination.origin) == 0 && destination.step % vectorBytes == 0 &&
                         size.width % vectorBytes == 0;
    for (i64 y = 0; y < size.height; ++y) {
        if (streams) {
            storeAligned<Stores::streaming>(destination.row(y).origin, size.width,
                                            [&](Block block) { return readLuma(source.row(y), block); });
        } else {
            unpackLuma(source.row(y), destination.row(y), size.width);
        }
    }
    // Streaming stores are weakly ordered, so without the fence another thread could be told that
    // the image is finished before it can see all the pixels. Ordinary stores do not need it.
    if (streams) streamingFence();
}

}  // namespace

// Y Cr Y Cb with three planes is Y Cb Y Cr with the chroma planes exchanged, and shares its kernels.

Status q5_zmviYCbCr422_8u_P3C2R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                RoiSize roiSize) {
    // evenWidth makes a height of 0 a SizeError, while the next function, with the same kernel,
    // reports success for it. Such differences between the entry points are visible to callers and
    // belong to the rule passed to convert.
    return convert<Pack422>(threePlanes(pSrc, srcStep), packed<YCbYCr>(pDst, dstStep), roiSize, evenWidth);
}

Status q5_zmviYCbCr422ToYCrCb422_8u_P3C2R(const u8* const pSrc[3], const int srcStep[3], u8* pDst,
                                          int dstStep, RoiSize roiSize) {
    // crFirst on the source sends its second plane to the Cr positions of Y Cb Y Cr. Planes given
    // as Y, Cb, Cr therefore come out as Y Cr Y Cb.
    return convert<Pack422>(threePlanes(pSrc, srcStep, crFirst), packed<YCbYCr>(pDst, dstStep), roiSize,
                            anyHeight(2));
}

Status q5_zmviYCbCr422ToCbYCr422_8u_P3C2R(const u8* const pSrc[3], const int srcStep[3], u8* pDst,
                                          int dstStep, RoiSize roiSize) {
    // An odd width is still rounded down, but here the caller is told: 7 columns convert as 6 and
    // return the warning. The height unit is 1, so height never causes it.
    return convert<Pack422>(threePlanes(pSrc, srcStep), packed<CbYCrY>(pDst, dstStep), roiSize,
                            {{2, 1}, SizeNotMultipleWarning});
}

Status q5_zmviYCbCr422_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                RoiSize roiSize) {
    // convert looks at the steps only after the size. Testing them here first means that a null
    // dstStep together with a bad size gives NullPointerError and not SizeError.
    if (anyNull(dstStep)) return NullPointerError;
    return convert<q5_ownYCbCr422>(packed<YCbYCr>(pSrc, srcStep), threePlanes(pDst, dstStep), roiSize,
                                   evenWidth);
}

Status q5_zmviYCrCb422ToYCbCr422_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize) {
    // The source is read as if Cb came first, so its Cr bytes are taken for Cb. crFirst on the
    // destination undoes this by sending them to the third plane. A null dstStep with a width
    // below 2 gives SizeError here.
    return convert<q5_ownYCbCr422>(packed<YCbYCr>(pSrc, srcStep), threePlanes(pDst, dstStep, crFirst),
                                   roiSize, evenWidth);
}

Status q5_zmviCbYCr422ToYCbCr422_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize) {
    return convert<q5_ownYCbCr422>(packed<CbYCrY>(pSrc, srcStep), threePlanes(pDst, dstStep), roiSize,
                                   evenWidth);
}

Status q5_zmviYCbCr422ToCbYCr422_8u_C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convert<Reorder>(packed<YCbYCr>(pSrc, srcStep), packed<CbYCrY>(pDst, dstStep), roiSize, evenWidth);
}

Status q5_zmviCbYCr422ToYCbCr422_8u_C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convert<Reorder>(packed<CbYCrY>(pSrc, srcStep), packed<YCbYCr>(pDst, dstStep), roiSize, evenWidth);
}

Status q5_zmviYCbCr422ToYCrCb422_8u_C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    // Exchanges bytes 1 and 3 of every four and leaves luma in place. Unlike the two reorderings
    // above, it accepts a height of 0 as a success.
    return convert<Reorder>(packed<YCbYCr>(pSrc, srcStep), packed<YCrYCb>(pDst, dstStep), roiSize,
                            anyHeight(2));
}

Status q5_zmviYCbCr422ToYCbCr420_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize) {
    return convert<q5_ownYCbCr422ToYCbCr420>(packed<YCbYCr>(pSrc, srcStep), threePlanes(pDst, dstStep),
                                             roiSize, evenSize);
}

Status q5_zmviYCbCr422ToYCrCb420_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize) {
    // Cb and Cr are read from their true places, so crFirst makes the second destination plane
    // receive Cr.
    return convert<q5_ownYCbCr422ToYCbCr420>(packed<YCbYCr>(pSrc, srcStep),
                                             threePlanes(pDst, dstStep, crFirst), roiSize, evenSize);
}

Status q5_zmviYCrCb422ToYCbCr420_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize) {
    // The call is the same as in the function above, but the source has Cr where the view expects
    // Cb. The two exchanges cancel, and the second destination plane receives Cb.
    return convert<q5_ownYCbCr422ToYCbCr420>(packed<YCbYCr>(pSrc, srcStep),
                                             threePlanes(pDst, dstStep, crFirst), roiSize, evenSize);
}

Status q5_zmviCbYCr422ToYCbCr420_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize) {
    return convert<q5_ownYCbCr422ToYCbCr420>(packed<CbYCrY>(pSrc, srcStep), threePlanes(pDst, dstStep),
                                             roiSize, evenSize);
}

Status q5_zmviCbYCr422ToYCrCb420_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize) {
    return convert<q5_ownYCbCr422ToYCbCr420>(packed<CbYCrY>(pSrc, srcStep),
                                             threePlanes(pDst, dstStep, crFirst), roiSize, evenSize);
}

Status q5_zmviYCbCr422ToYCbCr420_8u_C2P2R(const u8* pSrc, int srcStep, u8* pDstY, int dstYStep, u8* pDstCbCr,
                                          int dstCbCrStep, RoiSize roiSize) {
    // With a two-plane destination the pairs are stored as they were read, Cb first, where three
    // planes would have them parted.
    return convert<q5_ownYCbCr422ToYCbCr420>(
        packed<YCbYCr>(pSrc, srcStep), twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, evenSize);
}

// A two-plane image has no plane order to choose, so the exchange has to be made in the view of
// the source.
Status q5_zmviYCbCr422ToYCrCb420_8u_C2P2R(const u8* pSrc, int srcStep, u8* pDstY, int dstYStep, u8* pDstCbCr,
                                          int dstCbCrStep, RoiSize roiSize) {
    // Taking Cb for Cr exchanges them in the destination.
    return convert<q5_ownYCbCr422ToYCbCr420>(
        packed<YCrYCb>(pSrc, srcStep), twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, evenSize);
}

Status q5_zmviCbYCr422ToYCbCr420_8u_C2P2R(const u8* pSrc, int srcStep, u8* pDstY, int dstYStep, u8* pDstCbCr,
                                          int dstCbCrStep, RoiSize roiSize) {
    return convert<q5_ownYCbCr422ToYCbCr420>(
        packed<CbYCrY>(pSrc, srcStep), twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, evenSize);
}

Status q5_zmviYCrCb420ToYCbCr422_8u_P3C2R(const u8* const pSrc[3], const int srcStep[3], u8* pDst,
                                          int dstStep, RoiSize roiSize) {
    // crFirst tells the view that the second plane holds Cr, so the packed output still has Cb
    // before Cr. An odd height loses its last row, because evenSize rounds both dimensions down.
    return convert<Pack420>(threePlanes(pSrc, srcStep, crFirst), packed<YCbYCr>(pDst, dstStep), roiSize,
                            evenSize);
}

Status q5_zmviYCrCb420ToCbYCr422_8u_P3C2R(const u8* const pSrc[3], const int srcStep[3], u8* pDst,
                                          int dstStep, RoiSize roiSize) {
    return convert<Pack420>(threePlanes(pSrc, srcStep, crFirst), packed<CbYCrY>(pDst, dstStep), roiSize,
                            evenSize);
}

Status q5_zmviYCbCr420ToYCbCr422_8u_P2C2R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                          u8* pDst, int dstStep, RoiSize roiSize) {
    // The source already holds chroma in pairs, which go into the packed row without being
    // regrouped. The same kernel serves three planes, where reading a block first has to pair the
    // samples.
    return convert<Pack420>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep), packed<YCbYCr>(pDst, dstStep),
                            roiSize, evenSize);
}

Status q5_zmviYCbCr420ToCbYCr422_8u_P2C2R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                          u8* pDst, int dstStep, RoiSize roiSize) {
    return convert<Pack420>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep), packed<CbYCrY>(pDst, dstStep),
                            roiSize, evenSize);
}

Status q5_zmviYCbCr422ToYCbCr411_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize) {
    // A width of 10 is silently cut to 8. A height of 0 is a SizeError here, while the other 4:1:1
    // conversions, which use anyHeight(4), return success for it.
    return convert<q5_ownYCbCr422ToYCbCr411>(packed<YCbYCr>(pSrc, srcStep), threePlanes(pDst, dstStep),
                                             roiSize, {{4, 1}});
}

Status q5_zmviYCrCb422ToYCbCr411_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize) {
    // As with the other Y Cr Y Cb sources, the wrong reading of the packed bytes and crFirst
    // cancel, so the second plane receives Cb.
    return convert<q5_ownYCbCr422ToYCbCr411>(packed<YCbYCr>(pSrc, srcStep),
                                             threePlanes(pDst, dstStep, crFirst), roiSize, anyHeight(4));
}

Status q5_zmviCbYCr422ToYCbCr411_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize) {
    return convert<q5_ownYCbCr422ToYCbCr411>(packed<CbYCrY>(pSrc, srcStep), threePlanes(pDst, dstStep),
                                             roiSize, anyHeight(4));
}

Status q5_zmviYCbCr422ToYCbCr411_8u_C2P2R(const u8* pSrc, int srcStep, u8* pDstY, int dstYStep, u8* pDstCbCr,
                                          int dstCbCrStep, RoiSize roiSize) {
    // Each chroma row receives width / 2 bytes: 8 pixels leave two Cb Cr pairs, 4 bytes in all.
    return convert<q5_ownYCbCr422ToYCbCr411>(packed<YCbYCr>(pSrc, srcStep),
                                             twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize,
                                             anyHeight(4));
}

Status q5_zmviYCbCr411ToYCbCr422_8u_P3C2R(const u8* const pSrc[3], const int srcStep[3], u8* pDst,
                                          int dstStep, RoiSize roiSize) {
    return convert<q5_ownYCbCr411ToYCbCr422>(threePlanes(pSrc, srcStep), packed<YCbYCr>(pDst, dstStep),
                                             roiSize, anyHeight(4));
}

Status q5_zmviYCbCr411ToYCrCb422_8u_P3C2R(const u8* const pSrc[3], const int srcStep[3], u8* pDst,
                                          int dstStep, RoiSize roiSize) {
    // The second plane, taken for Cr, lands in the last byte of every four, so planes given as Y,
    // Cb, Cr become Y Cr Y Cb.
    return convert<q5_ownYCbCr411ToYCbCr422>(threePlanes(pSrc, srcStep, crFirst),
                                             packed<YCbYCr>(pDst, dstStep), roiSize, anyHeight(4));
}

Status q5_zmviYCbCr411ToYCbCr422_8u_P2C2R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                          u8* pDst, int dstStep, RoiSize roiSize) {
    return convert<q5_ownYCbCr411ToYCbCr422>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                             packed<YCbYCr>(pDst, dstStep), roiSize, anyHeight(4));
}

Status q5_zmviYCbCr422ToGray_8u_C2C1R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    // This conversion does not go through convert, so it makes its own checks, pointers before
    // size. The size is passed on without rounding: an odd width stays odd, since no chroma pair
    // has to be completed.
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    q5_innerYCbCr422ToGray(viewPacked422<YCbYCr>(pSrc, srcStep), viewC1(pDst, dstStep), roiSize);
    return NoError;
}

}  // namespace zmv
