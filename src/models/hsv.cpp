// RGB to HSV and back.
#include "frame/implementations.hpp"
#include "models/hue.hpp"

namespace zmv {
using namespace models;
namespace {

// 8 bits make do with estimated reciprocals; 16 bits divide, and sum in another order.
template <class T>
Pixels<T> q5_innerRGBToHSV(const Pixels<T>& codes) {
    const auto rgb = floatsOf(codes);
    const auto [most, least] = extremesOf(rgb);
    const F32x32 range = most - least;
    // A gray has a range of 0, and the maximum with 1 keeps its reciprocal finite.
    const F32x32 reciprocal = OneOf<T, u8> ? reciprocalEstimate(max(range, 1)) : 1 / max(range, 1);
    // Each channel becomes its distance below the most, as a share of the range: 0 for the largest
    // and 1 for the smallest.
    const auto [r, g, b] = arrayOf<3>([&, top = most](int i) { return (top - rgb[i]) * reciprocal; });

    // In sixths of a turn. In a tie, blue goes before green and green before red.
    const F32x32 nearGreen = OneOf<T, u8> ? r - b + 2 : 2 + r - b;
    const F32x32 nearBlue = OneOf<T, u8> ? g - r + 4 : 4 - r + g;
    // The gray test has to come first, because in a gray blue equals the most and would get the
    // hue 4. For 255, 0, 85 red leads, and b - g is about 0.667 - 1 = -0.333, which wraps to about
    // code 241 in 8 bits.
    const F32x32 hue =
        select(equal(range, 0), 0,
               select(equal(rgb[2], most), nearBlue, select(equal(rgb[1], most), nearGreen, b - g)));

    // Value is taken from the integer codes themselves, so it is exact.
    const U16x32 value = max(max(codes[0], codes[1]), codes[2]);
    if constexpr (OneOf<T, u8>) {
        // For black the divisor becomes 1 and the range is 0, so the saturation is 0.
        const F32x32 saturation = reciprocalEstimate(max(most, 1)) * range * 255;
        // 42.5 is 255 / 6, codes per sixth of a turn, so a negative hue is wrapped by adding 255.
        return {codesOf<T>(roundToInt(wrapNegative(hue * 42.5F, 255))), codesOf<T>(roundToInt(saturation)),
                value};
    } else {
        // Adding a half and truncating rounds to nearest. Below, the hue is wrapped while still in
        // sixths: pure green has hue 2, and 2 * 65535 / 6 gives 21845.
        const F32x32 saturation = fma(range / max(most, 1), 65535, 0.5F);
        return {codesOf<T>(truncateToInt(wrapNegative(hue, 6) * 65535 / 6 + 0.5F)),
                codesOf<T>(truncateToInt(saturation)), value};
    }
}

// Splits the hue into one of six sextants and a fraction, computes the four possible channel
// levels, and lets the sextant choose among them.
template <class T>
Pixels<T> q5_innerHSVToRGB(const Pixels<T>& hsv) {
    const U16x32 most = hsv[2];
    // The highest code means a full turn, the same hue as 0. Left alone it would give sextant 6,
    // which the choices below treat like sextant 5, and a saturated red would come out magenta.
    const Mask wholeTurn = equal(hsv[0], splat<U16x32>(static_cast<u16>(fullScale<T>)));
    const F32x32 h = floatsOf(select(wholeTurn, U16x32{}, hsv[0])) * sextantsPerDegree;
    // In 8 bits hue code 64 is 64 * 6 / 255 = 1.506, so the sextant is 1 and the fraction 0.506.
    const I32x32 sextant = truncateToInt(h * degreesPerCode<T>);
    const F32x32 fraction = fma(h, degreesPerCode<T>, -floatsOf(sextant));

    const F32x32 s = floatsOf(hsv[1]) * (1 / fullScale<T>);
    const F32x32 v = floatsOf(most);
    const F32x32 range = v * s;
    const F32x32 bottom = fma(-s, v, v);
    // These are v * (1 - s), v * (1 - s * f) and v * (1 - s * (1 - f)), with f the fraction. The
    // largest channel is the value code itself and needs no rounding.
    const auto [least, falling, rising] =
        rounded<T>({bottom, fma(-range, fraction, v), fma(range, fraction, bottom)});

    // Chooses `early` in lanes whose sextant is below `end`. Nested calls must list their limits
    // in ascending order.
    const auto before = [index = narrow<u16>(sextant)](u16 end, U16x32 early, U16x32 late) {
        return select(less(index, splat<U16x32>(end)), early, late);
    };
    // In sextant 1 red falls, green is at its most and blue at its least. Hue code 64 at full
    // saturation and value thus gives 126, 255, 0.
    return {before(1, most, before(2, falling, before(4, least, before(5, rising, most)))),
            before(1, rising, before(3, most, before(4, falling, least))),
            before(2, least, before(3, rising, before(5, most, falling)))};
}

}  // namespace

// The 8u forms take the branch with estimated reciprocals, and the 16u forms the one that divides.
Status q5_zmviRGBToHSV_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHSV<u8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToHSV_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHSV<u8>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToHSV_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHSV<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToHSV_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHSV<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The way back uses the same formulas for 8 and 16 bits, differing in scale alone.
Status q5_zmviHSVToRGB_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHSVToRGB<u8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHSVToRGB_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHSVToRGB<u8>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHSVToRGB_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHSVToRGB<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHSVToRGB_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHSVToRGB<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace zmv
