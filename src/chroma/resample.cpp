// Between 4:2:0 and chroma of a quarter of the width, with means for the samples that are missing.
#include "chroma/arguments.hpp"
#include "chroma/averages.hpp"
#include "chroma/pairs.hpp"
#include "frame/implementations.hpp"

namespace zmv {
namespace {

using namespace chroma;

// The even samples of each row, then their means with those of the next row.
struct q5_yuv420toyuv411 {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        const i64 last = size.height / 2 - 1;
        for (i64 y = 0; y <= last; ++y) {
            const auto next = source.row(std::min(y + 1, last));
            forEachBlockWithMean(roundDown(size.width, 128), size.width, [&](Block block, auto mean) {
                const U8x64 pairs = readBytes(source.row(y), block);
                const U8x64 between = mean(pairs, readBytes(next, block));
                writeBytes<32>(destination.row(2 * y), halved(block), everySecondPair(pairs));
                writeBytes<32>(destination.row(2 * y + 1), halved(block), everySecondPair(between));
            });
        }
    }
};

// A row that is being widened truncates in its last block, whole or not, and rounds up in the others.
template <class Visit>
void forEachWidenedBlock(i64 width, Visit visit) {
    forEachBlockWithMean(roundDown(width - 1, vectorBytes), width, visit);
}

// Each sample, then its mean with the next. The last of the row comes twice.
template <class Mean>
U8x64 widened(SplitChroma<const u8> row, Block block, Mean mean) {
    const Block from = halved(block);
    const int followed = from.count - (Mean::truncates ? 2 : 0);
    const U8x64 pairs = readBytes<32>(row, from);
    U8x64 next = readBytes<32>(row, {from.x + 2, followed});
    if constexpr (Mean::truncates) next = select(firstLanes(followed), next, pairs);
    return zipPairs(pairs, mean(pairs, next));
}

// The even rows, widened.
struct q5_yvu411toyuv420 {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height / 2; ++y) {
            forEachWidenedBlock(size.width, [&](Block block, auto mean) {
                writeBytes(destination.row(y), block, widened(source.row(2 * y), block, mean));
            });
        }
    }
};

// Each row widened, then its mean with the next. The very last row only repeats samples.
struct q5_yvu1620toyuv420 {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        const i64 last = size.height / 4 - 1;
        for (i64 y = 0; y <= last; ++y) {
            forEachWidenedBlock(size.width, [&](Block block, auto mean) {
                const U8x64 upper = widened(source.row(y), block, mean);
                const U8x64 lower = y < last ? mean(upper, widened(source.row(y + 1), block, mean))
                                             : doublePairs(everySecondPair(upper));
                writeBytes(destination.row(2 * y), block, upper);
                writeBytes(destination.row(2 * y + 1), block, lower);
            });
        }
    }
};

// The even samples of the even rows.
struct q5_yuv420toyuv1620 {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        for (i64 y = 0; y < size.height / 4; ++y) {
            keepEvenSamples(source.row(2 * y), destination.row(y), size.width);
        }
    }
};

constexpr SizeRule exactlyFourByTwo{{4, 2}, SizeError};
constexpr SizeRule exactlyFourByFour{{4, 4}, SizeError};

}  // namespace

Status q5_zmviYCbCr420To411_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                   const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<q5_yuv420toyuv411>>(threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep), roiSize,
                                              exactlyFourByTwo);
}

Status q5_zmviYCbCr411To420_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                   const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<q5_yvu411toyuv420>>(threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep), roiSize,
                                              exactlyFourByFour);
}

Status q5_zmviYCbCr1620To420_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                    const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<q5_yvu1620toyuv420>>(threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep),
                                               roiSize, exactlyFourByFour);
}

Status q5_zmviYCbCr420To1620_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                    const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<q5_yuv420toyuv1620>>(threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep),
                                               roiSize, exactlyFourByFour);
}

}  // namespace zmv
