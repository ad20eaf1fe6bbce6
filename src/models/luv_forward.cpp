// RGB to CIE LUV.
#include <limits>

#include "frame/implementations.hpp"
#include "models/cube_root.hpp"
#include "models/lightness.hpp"
#include "models/matrices.hpp"
#include "models/rows.hpp"

namespace zmv {
using namespace models;
namespace {

// Only the ratios of X, Y and Z count, so they may have any scale.
Triple<F32x32> luvOf(const Triple<F32x32>& xyz, F32x32 l) {
    const auto [x, y, z] = xyz;
    // This is X + 15Y + 3Z, the common divisor of u' = 4X / sum and v' = 9Y / sum.
    const F32x32 sum = fma(y, 15, fma(z, 3, x));
    // Black has no chromaticity, and the reciprocal of a subnormal would overflow.
    const F32x32 reciprocal =
        refinedReciprocal(select(less(abs(sum), std::numeric_limits<f32>::min()), 3, sum));
    const F32x32 scale = l * 13;
    // White has u' = 3.801824 / 19.216718, or about 0.19784, which cancels d65::u, so grays get u
    // and v near 0. For black l is 0, and the finite reciprocal makes both products 0.
    return {l, scale * fma(x * 4, reciprocal, -d65::u), scale * fma(y * 9, reciprocal, -d65::v)};
}

// The seeds end at 1. Few images go beyond it, so this stays out of the loop.
[[gnu::noinline]] F32x16 withRootsAboveOne(F32x16 roots, F32x16 y) {
    const F32x16 one = splat<F32x16>(1);
    // Lanes up to 1 keep their roots; max only gives them a valid argument whose result is
    // dropped.
    return select(less(one, y), inDoubles<F32x16>(q5_my512_cbrt53_pd, max(y, one)), roots);
}

// Three- and four-channel images pick their seeds differently at the ends of the intervals.
template <int Channels>
Pixels<f32> q5_innerRGBToLUV_32f(const Pixels<f32>& rgb) {
    const auto xyz = product(RgbToXyzMatrix, rgb);
    const F32x32 y = xyz[1];
    // For y = 0.5 the products are 64 with four channels and 63.999 with three, so the two may
    // start from different seeds.
    F32x32 root =
        rootOfEightTerms(startRoot(y, finePowLuv, y * (Channels == 4 ? seedCount : seedIndexScale)));
    // Floats are not limited to white as they are for Lab: a y of 8 has the root 2 and an L of
    // 216. One lane above 1 sends both halves through the slow path.
    if (const MaskPair above = less(1, y); (above.low | above.high) != 0) [[unlikely]] {
        root = {withRootsAboveOne(root.low, y.low), withRootsAboveOne(root.high, y.high)};
    }
    return luvOf(xyz, lightness(takesRoot(y), y, root));
}

// Codes span L from 0 to 100, u from -134 to 220 and v from -140 to 122.
template <class T>
Triple<F32x32> scaledToCodes(const Triple<F32x32>& luv) {
    constexpr f32 full = fullScale<T>;
    // A gray, with u and v at 0, gets the 8-bit codes 134 * 255 / 354 = 96.5 and 140 * 255 / 262 =
    // 136.3 before rounding.
    return {luv[0] * (full / 100), (luv[1] + 134) * (full / 354), (luv[2] + 140) * (full / 262)};
}

template <class T>
Pixels<T> q5_innerRGBToLUV(const Pixels<T>& codes) {
    constexpr f32 perCode = 1 / fullScale<T>;
    const auto rgb = floatsOf(codes);
    if constexpr (OneOf<T, u8>) {
        const auto xyz = product(RgbToXyzMatrix, arrayOf<3>([&](int i) { return rgb[i] * perCode; }));
        const F32x32 y = xyz[1];
        return rounded<T>(
            scaledToCodes<T>(luvOf(xyz, lightness(takesRoot(y), y, rootOfFourTerms(startRoot(y))))));
    } else {
        // This is 0.008856 * 65535. Comparing in codes spares the test the rounding of the product
        // with perCode.
        constexpr f32 thresholdInCodes = 580.378F;
        // XYZ stays in units of codes, which luvOf allows; only the Y for the lightness is scaled
        // to 1.
        const auto xyz = product(RgbToXyzMatrix, rgb);
        const F32x32 y = xyz[1] * perCode;
        // A Y of 65535 gives 127.998, which still belongs to the last of the 128 seeds.
        const F32x32 root = rootOfSixTerms(startRoot(y, finePowLuv, xyz[1] * (1.0F / 512)));
        const auto [l, u, v] =
            scaledToCodes<T>(luvOf(xyz, lightness(less(thresholdInCodes, xyz[1]), y, root)));
        // Stored images have this extra half in v.
        return rounded<T>({l, u, v + 0.5F});
    }
}

}  // namespace

Status q5_zmviRGBToLUV_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToLUV<u8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// Pixels are four samples apart, but only the first three are converted.
Status q5_zmviRGBToLUV_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToLUV<u8>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// Unlike convertClassic, this path takes the steps as they are, without flooring them to whole
// samples.
Status q5_zmviBGRToLUV_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerRGBToLUV<u8>>(viewC3<Bgr>(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviRGBToLUV_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToLUV<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToLUV_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToLUV<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The model for u16 serves here, because the row loop maps -32768 .. 32767 to 0 .. 65535 and back.
Status q5_zmviRGBToLUV_16s_C3R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToLUV<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToLUV_16s_AC4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToLUV<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToLUV_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerRGBToLUV_32f<3>>(viewC3(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

// The 4 also selects the seed scale, so the same colour can differ in its last bits from the
// three-channel result.
Status q5_zmviRGBToLUV_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerRGBToLUV_32f<4>>(viewAC4(pSrc, srcStep), viewAC4(pDst, dstStep), roiSize);
}

Status q5_zmviBGRToLUV_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerRGBToLUV_32f<3>>(viewC3<Bgr>(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

}  // namespace zmv
