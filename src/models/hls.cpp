// RGB to HLS and back, in interleaved images. Integer results are rounded.
#include "models/hls.hpp"

#include "frame/implementations.hpp"

namespace zmv {
using namespace models;
namespace {

// The conversion for integer codes. It avoids division by using refined reciprocals, which
// suffices because the results are rounded to codes at the end. For red, green and blue of 255, 0
// and 85 the hue is 60 * -85 / 255 = -20, wrapped to 340 degrees and stored as code 241.
template <class T>
Pixels<T> q5_innerRGBToHLS(const Pixels<T>& rgb) {
    const auto floats = floatsOf(rgb);
    const auto [most, least] = extremesOf(floats);
    const F32x32 range = most - least;
    const F32x32 sum = most + least;
    // Gray leans nowhere from red, so any divisor gives it the hue 0.
    const HueParts parts = huePartsOf(floats, most);
    // Two different integer codes differ by at least 1, so the maximum changes the divisor for
    // grays alone, where it prevents a division by zero. The fused step adds the offset of the
    // dominant channel, and wrapping lifts the negative angles of reds that lean to blue.
    const F32x32 hue =
        wrapNegative(fma(refinedReciprocal(max(range, 1)) * 60, parts.lean, parts.primary), 360);
    // Saturation is the range as a share of the widest range possible at this lightness. For black
    // and white that width would be 0, and widestRange raises it to 1.
    const F32x32 saturation = range * refinedReciprocal(widestRange<T>(sum));
    return rounded<T>({hue * (fullScale<T> / 360), sum * 0.5F, saturation * fullScale<T>});
}

// Floats have no codes to round to, so this form divides and returns hue as a fraction of a turn.
// As an explicit specialization it has to be declared before anything instantiates the template
// for f32.
template <>
Pixels<f32> q5_innerRGBToHLS<f32>(const Pixels<f32>& rgb) {
    const auto [most, least] = extremesOf(rgb);
    const F32x32 range = most - least;
    const F32x32 sum = most + least;
    const F32x32 l = sum * 0.5F;
    // A range of at most 2^-23 counts as gray. Such pixels get a divisor of 1 in both quotients,
    // since black and white would otherwise divide by 0, and their hue and saturation are replaced
    // by 0 at the end.
    const MaskPair gray = lessOrEqual(range, 0x1p-23F);
    const F32x32 hue = hueByDivision(huePartsOf(rgb, most), select(gray, 1, range));
    // The divisor is the sum up to a lightness of 0.5 and 2 minus the sum above it. The colour 1,
    // 0.5, 0.5 has the sum 1.5 and the range 0.5, so its saturation is 0.5 / 0.5 = 1.
    const F32x32 saturation = range / select(gray, 1, select(lessOrEqual(l, 0.5F), sum, 2 - sum));
    return {select(gray, 0, hue / 360), l, select(gray, 0, saturation)};
}

// Rebuilds the largest and smallest channel from lightness and saturation, then places each
// channel between them by its angle from the hue.
template <class T>
Pixels<T> q5_innerHLSToRGB(const Pixels<T>& hls) {
    constexpr f32 perCode = 1 / fullScale<T>;
    constexpr f32 degrees = degreesPerCode<T>;
    const auto [hCode, lCode, sCode] = floatsOf(hls);
    const F32x32 l = lCode * perCode;
    const F32x32 ls = l * (sCode * perCode);
    // This is l + l * s for dark colours and l + s - l * s for light ones. The fused forms start
    // again from the codes, so that the products are not rounded before they are added.
    const F32x32 most = fma(lCode, perCode, select(lessOrEqual(l, 0.5F), ls, fma(sCode, perCode, -ls)));
    // Lightness is the mean of the two extremes, so the least follows from the most.
    const F32x32 least = fma(l, 2, -most);
    // A climb under 60 interpolates between least and most, so 30 lands halfway. From 60 on the
    // channel sits at its most.
    const auto channel = [&](F32x32 climb) {
        return select(less(climb, 60), fma(climb * (most - least), sextantsPerDegree, least), most) *
               fullScale<T>;
    };
    // Green's falling slope is measured from the hue before it is rounded.
    const F32x32 hue = hCode * degrees;
    // The channels share one curve, shifted by a third of a turn each. At hue 0 red's angle is
    // 120, on the plateau, while green's climb is 0 and blue's negative angle is raised to a climb
    // of 0.
    return rounded<T>({channel(redClimbAt(fma(hCode, degrees, 120))),
                       channel(min(hue, select(less(hue, 240), fma(hCode, -degrees, 240), 0))),
                       channel(climbAt(fma(hCode, degrees, -120)))});
}

// Unlike the integer form, this one tests the angle at each boundary, because a float hue can land
// exactly on 60 or 180.
template <>
Pixels<f32> q5_innerHLSToRGB<f32>(const Pixels<f32>& hls) {
    const F32x32 hue = hls[0] * 360;
    const F32x32 l = hls[1];
    const F32x32 s = hls[2];
    // The second form multiplies out to l + s - l * s, the same curve as for integer codes.
    const F32x32 most = select(lessOrEqual(l, 0.5F), fma(s, l, l), fma(-s, l - 1, l));
    const F32x32 least = fma(l, 2, -most);
    // Expects an angle already brought into one turn. Below 60 the channel rises, up to 180 it is
    // at its most, up to 240 it falls, and beyond that it is at its least.
    const auto channel = [&](F32x32 angle) {
        const MaskPair rising = less(angle, 60);
        // One expression covers both slopes: the distance climbed is the angle itself while rising
        // and 240 minus the angle while falling.
        const F32x32 slope = fma(most - least, select(rising, angle, 240 - angle) * sextantsPerDegree, least);
        const F32x32 value =
            select(rising, slope, select(less(angle, 180), most, select(less(angle, 240), slope, least)));
        // The formulas would turn a gray of infinite hue or lightness into NaN.
        return select(equal(s, 0), l, value);
    };
    // Adding 120 can pass the end of the turn and subtracting 120 can pass its start, so red and
    // blue are each wrapped once. An angle of exactly 360 may stay, since it yields the least just
    // as 240 does.
    const F32x32 red = hue + 120;
    return {channel(select(less(360, red), red - 360, red)), channel(hue),
            channel(wrapNegative(hue - 120, 360))};
}

}  // namespace

// The second template argument is the number of samples per pixel in memory; the conversion itself
// handles three channels in either case.
Status q5_zmviRGBToHLS_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHLS<u8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToHLS_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHLS<u8>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToHLS_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHLS<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToHLS_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHLS<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The 16s forms use the u16 conversion, so their codes are scaled by the full range of u16.
Status q5_zmviRGBToHLS_16s_C3R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHLS<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToHLS_16s_AC4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHLS<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToHLS_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHLS<f32>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToHLS_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToHLS<f32>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// Integer forms of the way back, rounded like the forward direction.
Status q5_zmviHLSToRGB_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHLSToRGB<u8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHLSToRGB_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHLSToRGB<u8>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHLSToRGB_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHLSToRGB<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHLSToRGB_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHLSToRGB<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHLSToRGB_16s_C3R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHLSToRGB<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHLSToRGB_16s_AC4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHLSToRGB<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// This picks the f32 specialization, whose hue, lightness and saturation are fractions and not
// codes.
Status q5_zmviHLSToRGB_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHLSToRGB<f32>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHLSToRGB_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerHLSToRGB<f32>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace zmv
