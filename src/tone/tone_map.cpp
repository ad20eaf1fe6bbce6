// Tone maps: a floating-point image scaled to 8 bits by one of its own statistics.
#include <limits>

#include "frame/fill.hpp"
#include "frame/implementations.hpp"
#include "frame/statistics.hpp"
#include "pixel/walk.hpp"

namespace zmv {
namespace {

// A block of up to 64 pixels. NaN passes the minimum, and then turns negative like all that is too small.
void scaleBlock(const f32* from, u8* to, Block block, f32 factor) {
    const auto run = loadRun<64 * bytesOf<f32>>(from + block.x, block.count * bytesOf<f32>);
    const auto whole = arrayOf<4>(
        [&](int i) { return truncateToInt(min(splat<F32x16>(255), as<F32x16>(run[i]) * factor)); });
    storeFirst(to + block.x, rearrange<partsInOrder<u8, I32x16>>(packChannels<u8>(whole)), block.count);
}

ZMV_KERNEL void scaleRows(Plane<const f32> source, Plane<u8> destination, Size size, f32 factor) {
    for (i64 y = 0; y < size.height; ++y) {
        const f32* from = source.row(y).origin;
        u8* to = destination.row(y).origin;
        const auto scale = [&](Block block) { scaleBlock(from, to, block, factor); };
        // Only bytes that begin inside their own source row can overtake its samples, which the pixels after
        // them must then see.
        const auto lead = reinterpret_cast<std::uintptr_t>(to) - reinterpret_cast<std::uintptr_t>(from);
        if (lead > 0 && lead < size.width * sizeof(f32)) {
            for (i64 x = 0; x < size.width; ++x) scale({x, 1});
        } else {
            forEachBlock<64>({0, size.width}, scale);
        }
    }
}

// Takes `white` to 255. The factor is found in the precision of `white`.
Status mapTones(const f32* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize size,
                std::floating_point auto white) {
    if (white < 0) return NegativeStatisticWarning;
    if (!(white > std::numeric_limits<f32>::min())) return q5_zmviSet_8u_C1R(0, pDst, dstStep, size);
    scaleRows(viewC1(pSrc, srcStep), viewC1(pDst, dstStep), size, static_cast<f32>(255 / white));
    return NoError;
}

}  // namespace

Status q5_zmviToneMapLinear_32f8u_C1R(const f32* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    f32 maximum = 0;
    q5_zmviMax_32f_C1R(pSrc, srcStep, roiSize, &maximum);
    return mapTones(pSrc, srcStep, pDst, dstStep, roiSize, maximum);
}

Status q5_zmviToneMapMean_32f8u_C1R(const f32* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    f64 mean = 0;
    q5_zmviMean_32f_C1R(pSrc, srcStep, roiSize, &mean, sumInSingle);
    return mapTones(pSrc, srcStep, pDst, dstStep, roiSize, mean + mean);
}

}  // namespace zmv
