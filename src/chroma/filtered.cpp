// 4:2:0 to 4:2:2 with the missing chroma rows interpolated.
#include "chroma/arguments.hpp"
#include "chroma/averages.hpp"
#include "frame/implementations.hpp"

namespace zmv {
namespace {

using namespace chroma;

// Halfway between b and c: (-a + 9 b + 9 c - d + 8) >> 4, limited to 0..255.
U8x64 HalfSampleFilter(U8x64 a, U8x64 b, U8x64 c, U8x64 d) {
    // The outer row comes first in both pairs, so a and d take -1 while b and c take 9. The sum
    // stays within -510 to 4590, which 16 bits hold. The limit to a byte matters: rows of 0, 255,
    // 255, 0 give 4598 >> 4 = 287, which is written as 255.
    const I8x64 weights = weightPair(-1, 9);
    return (weightedSum(a, b, weights) + weightedSum(d, c, weights)).scaledDown<4>();
}

// Each row, then the row halfway to the next. The first and the last repeat past the edges.
struct q5_ownYCbCr420ToYCbCr422Filter {
    ZMV_KERNEL static void run(auto source, auto destination, Size size) {
        const i64 last = size.height / 2 - 1;
        for (i64 y = 0; y <= last; ++y) {
            // Clamping keeps the taps inside the plane: with four chroma rows, y = 0 reads rows 0,
            // 0, 1, 2 and y = 3 reads rows 2, 3, 3, 3.
            const auto taps =
                arrayOf<4>([&](int i) { return source.row(std::clamp<i64>(y - 1 + i, 0, last)); });
            forEachBlock<vectorBytes>({0, size.width}, [&](Block block) {
                const auto [a, b, c, d] =
                    arrayOf<4>([&](int i) { return inRegister(readBytes(taps[i], block)); });
                writeBytes(destination.row(2 * y), block, b);
                writeBytes(destination.row(2 * y + 1), block, HalfSampleFilter(a, b, c, d));
            });
        }
    }
};

// A luma height of 8 gives four chroma rows, as many as the filter has taps. A height of 13 is
// silently cut to 8, and one of 7 is a SizeError.
constexpr SizeRule twoByEight{{2, 8}};

}  // namespace

Status q5_zmviYCbCr420ToYCbCr422_Filter_8u_P3R(const u8* const pSrc[3], const int srcStep[3],
                                               u8* const pDst[3], const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<Unpaired<q5_ownYCbCr420ToYCbCr422Filter>>>(
        threePlanes(pSrc, srcStep), threePlanes(pDst, dstStep), roiSize, twoByEight);
}

Status q5_zmviYCrCb420ToYCbCr422_Filter_8u_P3R(const u8* const pSrc[3], const int srcStep[3],
                                               u8* const pDst[3], const int dstStep[3], RoiSize roiSize) {
    return convert<Planar<Unpaired<q5_ownYCbCr420ToYCbCr422Filter>>>(
        threePlanes(pSrc, srcStep, crFirst), threePlanes(pDst, dstStep), roiSize, twoByEight);
}

// The chroma pairs are filtered as plain bytes over the full luma width, Cb with Cb and Cr with
// Cr, and are parted only when written, so this needs no Unpaired.
Status q5_zmviYCbCr420ToYCbCr422_Filter_8u_P2P3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr,
                                                 int srcCbCrStep, u8* const pDst[3], const int dstStep[3],
                                                 RoiSize roiSize) {
    return convert<Planar<q5_ownYCbCr420ToYCbCr422Filter>>(twoPlanes(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                                                           threePlanes(pDst, dstStep), roiSize, twoByEight);
}

}  // namespace zmv
