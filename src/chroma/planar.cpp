// From planes to planes without arithmetic: every chroma sample written is a copy of one that was read.
#include "chroma/arguments.hpp"
#include "chroma/pairs.hpp"
#include "frame/implementations.hpp"

namespace zmv {
namespace {

using namespace chroma;

// Takes every `SourceRowStride`th row, for a destination with one chroma sample to `Across` x `Down` pixels.
template <int Across, int Down, int SourceRowStride = 1>
struct CopyChroma {
    // One kernel serves plain copies and dropped rows. It never looks inside a pair, so only the
    // size of the chroma rectangle and the choice of source rows depend on the template values.
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        // Counts bytes, two for each Cb Cr pair. An image 1920 pixels wide gives 1920 bytes with
        // `Across` 2 and 960 with `Across` 4.
        const i64 width = 2 * size.width / Across;
        // A stride above 1 rules joining out, because a joined source would bring in the very rows
        // that are to be skipped. Both sides must be free of gaps, since one block position is
        // used for reading and writing.
        const bool contiguous =
            SourceRowStride == 1 && isContiguous(source, width) && isContiguous(destination, width);
        // A 64 x 48 image in 4:2:0 has 24 chroma rows of 64 bytes. Joined, they become one row of
        // 1536 bytes, and the loop below runs once. With no chroma rows the size stays as it is
        // and the loop does not run.
        const Size bytes = joinedIf(contiguous, {width, size.height / Down});
        for (i64 y = 0; y < bytes.height; ++y) {
            // With a stride of 2, destination rows 0, 1, 2 come from source rows 0, 2, 4. The last
            // one read is 2 * (height / 2 - 1), which is still inside a source of `height` rows.
            const auto from = source.row(SourceRowStride * y);
            // The types of the two views pick the overloads of `readBytes` and `writeBytes`. That
            // is how the same loop interleaves two planes, separates pairs or just copies.
            writeRow(destination.row(y), bytes.width, [&](Block block) { return readBytes(from, block); });
        }
    }
};

using q5_ownYCbCr420ToYCbCr420 = CopyChroma<2, 2>;
using q5_ownYCbCr411ToYCbCr411 = CopyChroma<4, 1>;
using q5_ownYCbCr422ToYCbCr420 = CopyChroma<2, 2, 2>;

// Each row twice.
struct q5_ownYCbCr420ToYCbCr422 {
    // Chroma of 4:2:0 and 4:2:2 is equally wide, so only the number of rows changes. At height
    // 480, source row 239 fills destination rows 478 and 479, the last two.
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height / 2; ++y) {
            forEachBlock<vectorBytes>({0, size.width}, [&](Block block) {
                // Read once and stored twice: for split planes the read includes interleaving Cb
                // with Cr, which need not be repeated for the second row.
                const U8x64 bytes = readBytes(source.row(y), block);
                writeBytes(destination.row(2 * y), block, bytes);
                writeBytes(destination.row(2 * y + 1), block, bytes);
            });
        }
    }
};

// The even samples of each row.
struct q5_ownYCbCr422ToYCbCr411 {
    // The width handed on is that of the source row in bytes, and `keepEvenSamples` writes half as
    // many. For 8 pixels, pairs 0 to 3 are read and pairs 0 and 2 fill 4 bytes.
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height; ++y) keepEvenSamples(source.row(y), destination.row(y), size.width);
    }
};

// Each sample twice.
struct q5_ownYCbCr411ToYCbCr422 {
    // Blocks count destination bytes, and the 4:1:1 source row has only half of them, so reading
    // needs the halved block.
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height; ++y) {
            // The destination block at byte 64 takes source bytes 32 to 63. These 16 pairs, each
            // doubled, fill the 64 bytes.
            writeRow(destination.row(y), size.width,
                     [&](Block block) { return doublePairs(readBytes<32>(source.row(y), halved(block))); });
        }
    }
};

// Two 4:1:1 rows give the even and the odd samples of one 4:2:0 row.
struct q5_ownYCbCr411ToYCbCr420 {
    // No sample is lost: two rows of half the width hold as many pairs as one full row. Neighbours
    // in the result come from different source rows, though.
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height / 2; ++y) {
            writeRow(destination.row(y), size.width, [&](Block block) {
                // Argument order matters: the upper row goes to the even places. Cb rows 10 30 and
                // 12 32 become 10 12 30 32.
                return zipPairs(readBytes<32>(source.row(2 * y), halved(block)),
                                readBytes<32>(source.row(2 * y + 1), halved(block)));
            });
        }
    }
};

// The reverse.
struct q5_ownYCbCr420ToYCbCr411 {
    // Undoes `q5_ownYCbCr411ToYCbCr420` exactly: 10 12 30 32 gives back the rows 10 30 and 12 32.
    // Going there and back therefore keeps the chroma.
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height / 2; ++y) {
            forEachBlock<vectorBytes>({0, size.width}, [&](Block block) {
                const U8x64 pairs = readBytes(source.row(y), block);
                // Even pairs must go to the upper row and odd ones to the lower, to match the
                // order in which `zipPairs` joined them. A block of 64 bytes gives 32 to each row.
                writeBytes<32>(destination.row(2 * y), halved(block), everySecondPair<0>(pairs));
                writeBytes<32>(destination.row(2 * y + 1), halved(block), everySecondPair<1>(pairs));
            });
        }
    }
};

// A 4:1:1 sample covers four pixels across, and the kernels between 4:1:1 and 4:2:0 handle two
// 4:1:1 rows at a time. That makes the 4 and the 2.
constexpr SizeRule fourByTwo{{4, 2}};

}  // namespace

// The source view yields pairs as they lie, and the destination view sorts them into two planes as
// they are written.
Status q5_zmviYCbCr420_8u_P2P3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                u8* const pDst[3], const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<q5_ownYCbCr420ToYCbCr420>>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                     threePlanes(pDst, dstStep), roiSize, evenSize);
}

// The same kernel as for the other direction. Only the views change places, so here the
// interleaving happens while reading.
Status q5_zmviYCbCr420_8u_P3P2R(const u8* const pSrc[3], const int srcStep[3], u8* pDstY, int dstYStep,
                                u8* pDstCbCr, int dstCbCrStep, RoiSize roiSize) {
    return convert<Planar<q5_ownYCbCr420ToYCbCr420>>(
        threePlanes(pSrc, srcStep), twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, evenSize);
}

// Plane 1 gets Cb despite the name: callers order their pointers to suit.
Status q5_zmviYCbCr420ToYCrCb420_8u_P2P3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                          u8* const pDst[3], const int dstStep[3], RoiSize roiSize) {
    // Checked ahead of the size, so a null pointer together with an empty size gives
    // `NullPointerError`.
    if (anyNull(pSrcY, pSrcCbCr, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    return convert<Planar<q5_ownYCbCr420ToYCbCr420>>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                     threePlanes(pDst, dstStep), roiSize, evenSize);
}

Status q5_zmviYCrCb420ToYCbCr420_8u_P3P2R(const u8* const pSrc[3], const int srcStep[3], u8* pDstY,
                                          int dstYStep, u8* pDstCbCr, int dstCbCrStep, RoiSize roiSize) {
    // `crFirst` belongs to the source, whose plane 1 holds Cr. The kernel still sees Cb Cr pairs,
    // and Cb comes first in the result.
    return convert<Planar<q5_ownYCbCr420ToYCbCr420>>(threePlanes(pSrc, srcStep, crFirst),
                                                     twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep),
                                                     roiSize, evenSize);
}

Status q5_zmviYCbCr411_8u_P2P3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                u8* const pDst[3], const int dstStep[3], RoiSize roiSize) {
    // Only the width is tied to 4 here, as 4:1:1 has a chroma row for each row of pixels.
    return convert<Planar<q5_ownYCbCr411ToYCbCr411>>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                     threePlanes(pDst, dstStep), roiSize, anyHeight(4));
}

Status q5_zmviYCbCr411_8u_P3P2R(const u8* const pSrc[3], const int srcStep[3], u8* pDstY, int dstYStep,
                                u8* pDstCbCr, int dstCbCrStep, RoiSize roiSize) {
    return convert<Planar<q5_ownYCbCr411ToYCbCr411>>(
        threePlanes(pSrc, srcStep), twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, anyHeight(4));
}

Status q5_zmviYCbCr422ToYCbCr420_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                        const int dstStep[3], RoiSize roiSize) {
    // Both sides keep Cb and Cr apart and the kernel moves whole rows, so nothing depends on
    // pairs. Kernels that rearrange pairs along a row are not wrapped in `Unpaired`.
    return convert<Planar<Unpaired<q5_ownYCbCr422ToYCbCr420>>>(threePlanes(pSrc, srcStep),
                                                               threePlanes(pDst, dstStep), roiSize, evenSize);
}

Status q5_zmviYCbCr422ToYCbCr420_8u_P3P2R(const u8* const pSrc[3], const int srcStep[3], u8* pDstY,
                                          int dstYStep, u8* pDstCbCr, int dstCbCrStep, RoiSize roiSize) {
    // Needs pairs, unlike the version with three planes on both sides, because the destination
    // interleaves them. Odd chroma rows are dropped, not averaged.
    return convert<Planar<q5_ownYCbCr422ToYCbCr420>>(
        threePlanes(pSrc, srcStep), twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, evenSize);
}

Status q5_zmviYCbCr420ToYCbCr422_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                        const int dstStep[3], RoiSize roiSize) {
    // Rows are repeated without blending: chroma rows A B become A A B B.
    return convert<Planar<Unpaired<q5_ownYCbCr420ToYCbCr422>>>(threePlanes(pSrc, srcStep),
                                                               threePlanes(pDst, dstStep), roiSize, evenSize);
}

Status q5_zmviYCrCb420ToYCbCr422_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                        const int dstStep[3], RoiSize roiSize) {
    // The source has Cr in plane 1 and the destination has Cb there, so the two chroma planes
    // change places on the way.
    return convert<Planar<Unpaired<q5_ownYCbCr420ToYCbCr422>>>(threePlanes(pSrc, srcStep, crFirst),
                                                               threePlanes(pDst, dstStep), roiSize, evenSize);
}

Status q5_zmviYCbCr420ToYCbCr422_8u_P2P3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                          u8* const pDst[3], const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<q5_ownYCbCr420ToYCbCr422>>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                     threePlanes(pDst, dstStep), roiSize, evenSize);
}

Status q5_zmviYCbCr422ToYCbCr411_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                        const int dstStep[3], RoiSize roiSize) {
    // Keeps samples 10 and 30 of 10 20 30 40. Rows are handled one by one, so any height will do.
    return convert<Planar<q5_ownYCbCr422ToYCbCr411>>(threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep),
                                                     roiSize, anyHeight(4));
}

Status q5_zmviYCbCr422ToYCbCr411_8u_P3P2R(const u8* const pSrc[3], const int srcStep[3], u8* pDstY,
                                          int dstYStep, u8* pDstCbCr, int dstCbCrStep, RoiSize roiSize) {
    return convert<Planar<q5_ownYCbCr422ToYCbCr411>>(
        threePlanes(pSrc, srcStep), twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, anyHeight(4));
}

Status q5_zmviYCbCr411ToYCbCr422_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                        const int dstStep[3], RoiSize roiSize) {
    // Samples 10 30 become 10 10 30 30, so samples dropped by the reverse conversion do not come
    // back.
    return convert<Planar<q5_ownYCbCr411ToYCbCr422>>(threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep),
                                                     roiSize, anyHeight(4));
}

Status q5_zmviYCbCr411ToYCrCb422_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                        const int dstStep[3], RoiSize roiSize) {
    // Here `crFirst` belongs to the destination: plane 1 receives Cr and plane 2 Cb.
    return convert<Planar<q5_ownYCbCr411ToYCbCr422>>(
        threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep, crFirst), roiSize, anyHeight(4));
}

Status q5_zmviYCbCr411ToYCbCr422_8u_P2P3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                          u8* const pDst[3], const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<q5_ownYCbCr411ToYCbCr422>>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                     threePlanes(pDst, dstStep), roiSize, anyHeight(4));
}

Status q5_zmviYCbCr411ToYCbCr420_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                        const int dstStep[3], RoiSize roiSize) {
    // Uses up two source rows for each destination row, hence the even height besides the width of
    // 4.
    return convert<Planar<q5_ownYCbCr411ToYCbCr420>>(threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep),
                                                     roiSize, fourByTwo);
}

Status q5_zmviYCbCr411ToYCbCr420_8u_P3P2R(const u8* const pSrc[3], const int srcStep[3], u8* pDstY,
                                          int dstYStep, u8* pDstCbCr, int dstCbCrStep, RoiSize roiSize) {
    return convert<Planar<q5_ownYCbCr411ToYCbCr420>>(
        threePlanes(pSrc, srcStep), twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, fourByTwo);
}

Status q5_zmviYCbCr411ToYCbCr420_8u_P2P3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                          u8* const pDst[3], const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<q5_ownYCbCr411ToYCbCr420>>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                     threePlanes(pDst, dstStep), roiSize, fourByTwo);
}

Status q5_zmviYCbCr411ToYCrCb420_8u_P2P3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                          u8* const pDst[3], const int dstStep[3], RoiSize roiSize) {
    // The pairs arrive in Cb Cr order and only the destination is swapped, so the kernel is the
    // one used for the ordinary plane order.
    return convert<Planar<q5_ownYCbCr411ToYCbCr420>>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                     threePlanes(pDst, dstStep, crFirst), roiSize, fourByTwo);
}

Status q5_zmviYCbCr420ToYCbCr411_8u_P2P3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                          u8* const pDst[3], const int dstStep[3], RoiSize roiSize) {
    // Spreads each chroma row over two, so the 4:1:1 destination needs a chroma row for each row
    // of pixels.
    return convert<Planar<q5_ownYCbCr420ToYCbCr411>>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                     threePlanes(pDst, dstStep), roiSize, fourByTwo);
}

Status q5_zmviYCbCr420ToYCbCr411_8u_P3P2R(const u8* const pSrc[3], const int srcStep[3], u8* pDstY,
                                          int dstYStep, u8* pDstCbCr, int dstCbCrStep, RoiSize roiSize) {
    return convert<Planar<q5_ownYCbCr420ToYCbCr411>>(
        threePlanes(pSrc, srcStep), twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, fourByTwo);
}

Status q5_zmviYCrCb420ToYCbCr411_8u_P3P2R(const u8* const pSrc[3], const int srcStep[3], u8* pDstY,
                                          int dstYStep, u8* pDstCbCr, int dstCbCrStep, RoiSize roiSize) {
    // The swap happens as the source planes are read. Even and odd pairs are then split between
    // two rows as usual.
    return convert<Planar<q5_ownYCbCr420ToYCbCr411>>(threePlanes(pSrc, srcStep, crFirst),
                                                     twoPlanes(pDstY, dstYStep, pDstCbCr, dstCbCrStep),
                                                     roiSize, fourByTwo);
}

}  // namespace zmv
