// Tone maps: a floating-point image scaled to 8 bits by one of its own statistics.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "frame/fill.hpp"
#include "frame/float_control.hpp"
#include "frame/implementations.hpp"
#include "frame/statistics.hpp"
#include "pixel/walk.hpp"

namespace zmv {
namespace {

// What each sample is multiplied by. Where the statistic is tiny, 255 over it can pass the largest float, so
// a lifted factor first multiplies the samples, as it did the statistic, by 2^64. Both steps are exact, and
// each product is the one that the factor itself would give if floats had a wider exponent. A sample that the
// lift takes past the largest float gives what its product would, as the lifted factor is still above 1.
template <bool Lifted>
struct Factor {
    static constexpr f32 lift = 0x1p64F;
    f32 value;

    friend F32x16 operator*(F32x16 samples, Factor factor) {
        if constexpr (Lifted) samples *= lift;
        return samples * factor.value;
    }
};

// A block of up to 64 pixels. NaN passes the minimum, and then turns negative like all that is too small.
void scaleBlock(const f32* from, u8* to, Block block, auto factor) {
    const auto run = readSamples<64>(flat(from), block);
    const auto whole = arrayOf<4>(
        [&](int i) { return truncateToInt(min(splat<F32x16>(255), as<F32x16>(run[i]) * factor)); });
    writeSamples<64>(flat(to), block, {rearrange<partsInOrder<u8, I32x16>>(packChannels<u8>(whole))});
}

// A row of an image that goes in blocks. Each block is read whole before any of its bytes is written, which
// decides what a row reads that overtakes its own samples. Rows of `aligning` pixels or more first reach a
// 64-byte boundary of the destination.
void scaleInBlocks(const f32* from, u8* to, i64 width, i64 aligning, auto factor) {
    const auto scale = [&](Block block) { scaleBlock(from, to, block, factor); };
    i64 x = 0;
    if (width >= 64) {
        if (width >= aligning) {
            x = std::min<i64>(width, -reinterpret_cast<std::uintptr_t>(to) % 64);
            forEachBlock<16>({0, x}, scale);
        }
        for (; x + 64 <= width; x += 64) scale({x, 64, false});
    }
    forEachBlock<16>({x, width}, scale);
}

// Whether the image may go in blocks: its destination rows overlap neither each other nor the first source
// row. Otherwise each pixel is read just before its byte is written.
bool mayGoInBlocks(const f32* pSrc, const u8* pDst, i64 dstStep, Size size) {
    if (dstStep < size.width) return false;
    const auto address = [](const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
    const std::uintptr_t last = address(pDst) + (size.height - 1) * dstStep + size.width - 1;
    return last < address(pSrc) || address(pDst) >= address(pSrc + size.width);
}

ZMV_KERNEL void scaleRows(Plane<const f32> source, Plane<u8> destination, Size size, i64 aligning,
                          auto factor) {
    const bool inBlocks = mayGoInBlocks(source.origin, destination.origin, destination.step, size);
    for (i64 y = 0; y < size.height; ++y) {
        const f32* from = source.row(y).origin;
        u8* to = destination.row(y).origin;
        const auto scale = [&](Block block) { scaleBlock(from, to, block, factor); };
        // Only bytes that begin inside their own source row can overtake its samples. Elsewhere any order of
        // blocks gives the same bytes.
        const auto lead = reinterpret_cast<std::uintptr_t>(to) - reinterpret_cast<std::uintptr_t>(from);
        if (lead == 0 || lead >= size.width * sizeof(f32)) {
            forEachBlock<64>({0, size.width}, scale);
        } else if (inBlocks) {
            scaleInBlocks(from, to, size.width, aligning, factor);
        } else {
            for (i64 x = 0; x < size.width; ++x) scale({x, 1});
        }
    }
}

// Takes `white` to 255. The factor is found in the precision of `white`. `aligning` is the width from which
// `scaleInBlocks` aligns its stores.
Status mapTones(const f32* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize size, i64 aligning,
                std::floating_point auto white) {
    if (white < 0) return NegativeStatisticWarning;
    if (!(white > std::numeric_limits<f32>::min())) return q5_zmviSet_8u_C1R(0, pDst, dstStep, size);
    const auto source = viewC1(pSrc, srcStep);
    const auto destination = viewC1(pDst, dstStep);
    // The factor passes the largest float only below about 2^-120. Lifting also some statistics above that
    // changes none of their products.
    if (white < 0x1p-100) {
        const auto factor = static_cast<f32>(255 / (white * Factor<true>::lift));
        scaleRows(source, destination, size, aligning, Factor<true>{factor});
    } else {
        scaleRows(source, destination, size, aligning, Factor<false>{static_cast<f32>(255 / white)});
    }
    return NoError;
}

// The mean from sums in single precision, and whether any of their additions overflowed. An overflowing lane
// can come back below the largest float when samples of the other sign follow, so only MXCSR's overflow flag
// tells, whichever lane it was and in every rounding mode. The caller's MXCSR comes back as it was.
[[gnu::noinline]] f64 meanInSingle(const f32* pSrc, int srcStep, RoiSize roiSize, bool& overflowed) {
    const u32 caller = ps_set_ssx(0, mxcsr::overflowFlag);
    f64 mean = 0;
    q5_zmviMean_32f_C1R(pSrc, srcStep, roiSize, &mean, sumInSingle);
    overflowed = (ps_get_ssx() & mxcsr::overflowFlag) != 0;
    zmv_set_cw_ssx(caller);
    return mean;
}

}  // namespace

Status q5_zmviToneMapLinear_32f8u_C1R(const f32* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    f32 maximum = 0;
    q5_zmviMax_32f_C1R(pSrc, srcStep, roiSize, &maximum);
    return mapTones(pSrc, srcStep, pDst, dstStep, roiSize, 1174, maximum);
}

Status q5_zmviToneMapMean_32f8u_C1R(const f32* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    bool overflowed = false;
    f64 mean = meanInSingle(pSrc, srcStep, roiSize, overflowed);
    // Large samples can take the sum past the largest float although their mean is a float. The sum in double
    // precision then holds them, unless a sample is infinite or NaN.
    if (overflowed || mayHaveOverflowed(mean, roiSize)) {
        f64 wider = 0;
        q5_zmviMean_32f_C1R(pSrc, srcStep, roiSize, &wider, sumInDouble);
        if (std::isfinite(wider)) mean = wider;
    }
    return mapTones(pSrc, srcStep, pDst, dstStep, roiSize, 1259, mean + mean);
}

}  // namespace zmv
