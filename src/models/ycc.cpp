// RGB to YCC and back. The way back has constants of its own, and returns about 0.969 of what went in.
#include "frame/implementations.hpp"
#include "models/matrices.hpp"
#include "models/rows.hpp"

namespace zmv {
using namespace models;
namespace {

// C1 and C2 of gray are 156 and 137 of 255.
template <class T>
constexpr f32 neutral(f32 code) {
    // Brings an 8-bit code to the scale of T: 156 becomes 156 / 255, about 0.612, for f32, and 156
    // * 257 = 40092 for 16 bits, as 255 * 257 is 65535.
    return OneOf<T, f32> ? code / 255 : code * 257;
}

template <class T>
Pixels<T> q5_innerRGBToYCC(const Pixels<T>& rgb) {
    // The two values differ by about 0.0000016, at most a tenth of a 16-bit code, but that is
    // enough to tip a rounding.
    constexpr f32 redFactor = OneOf<T, f32> ? 0.531920016F : 0.531921625F;
    const auto floats = floatsOf(rgb);
    const F32x32 luma = weightedSum(lumaWeights, floats);
    return rounded<T>({luma * 0.71326679F, fma(floats[2] - luma, 0.436862707F, neutral<T>(156)),
                       fma(floats[0] - luma, redFactor, neutral<T>(137))});
}

// The luma is in 64ths and the results in quarters, with every product floored.
template <>
Pixels<u8> q5_innerRGBToYCC<u8>(const Pixels<u8>& rgb) {
    const auto [r, g, b] = rgb;
    // r << 8 times 4898 / 65536 is about r * 64 * 0.299. White sums to 16316, so luma and channel
    // << 6 both stay below 2^15 and their difference fits a signed word.
    const U16x32 luma = mulHigh(r << 8, 4898) + mulHigh(g << 8, 9617) + mulHigh(b << 8, 1867);
    const auto chroma = [&](U16x32 channel, i16 factor, i16 offset) {
        return as<U16x32>((mulHigh(as<I16x32>((channel << 6) - luma), factor) + offset) >> 2);
    };
    // The factors turn 64ths into quarters: 1789 / 65536 * 64 is about 4 * 0.4368. White gives
    // 16316 * 2921 >> 16 = 727, then 181, with C1 at 156 and C2 at 137. Nothing needs limiting, as
    // C1 stays within 57..254 and C2 within 41..232.
    return {mulHigh(luma, 2921) >> 2, chroma(b, 1789, 4 * 156), chroma(r, 2178, 4 * 137)};
}

template <class T>
Pixels<T> q5_innerYCCToRGB(const Pixels<T>& ycc) {
    constexpr f32 lumaFactor = 1.3584F;
    constexpr f32 blueShare = 0.194F;
    constexpr f32 redShare = 0.509F;
    const auto [y, c1, c2] = floatsOf(ycc);
    const F32x32 blue = (c1 - neutral<T>(156)) * 2.2179F;
    const F32x32 red = (c2 - neutral<T>(137)) * 1.8215F;
    const F32x32 r = fma(y, lumaFactor, red);
    const F32x32 b = fma(y, lumaFactor, blue);
    if constexpr (OneOf<T, i16>) {
        // Unlike 16u, 16s truncates, and sums green in another order.
        return truncated<u16>({r, fma(y, lumaFactor, -fma(blue, blueShare, red * redShare)), b});
    } else {
        // Both branches take 0.194 of blue and 0.509 of red from the scaled luma, but each fma
        // rounds at a different place, so merging them could change the last bits.
        const F32x32 g = fma(red, -redShare, fma(blue, -blueShare, y * lumaFactor));
        // Strong chroma can leave the unit range: y = 1 and c1 = 1 make b about 2.22.
        if constexpr (OneOf<T, f32>) return withinUnitRange({r, g, b});
        return rounded<T>({r, g, b});
    }
}

// In 16ths, and green in 8ths, with every product floored.
template <>
Pixels<u8> q5_innerYCCToRGB<u8>(const Pixels<u8>& ycc) {
    const auto luma = as<I16x32>(mulHigh(ycc[0] << 8, 5563));
    // The shift is 7 and not 8 because the difference reaches -156, and -156 * 256 would not fit a
    // signed word. 18168 / 512 is then about 16 * 2.218, which gives 16ths.
    const I16x32 blue = mulHigh(as<I16x32>((ycc[1] - 156) << 7), 18168);
    const I16x32 red = mulHigh(as<I16x32>((ycc[2] - 137) << 7), 14921);
    // The shares are halved along with the luma, -6357 / 65536 being about -0.194 / 2, and this is
    // what puts green in 8ths.
    const I16x32 green = (luma >> 1) + mulHigh(blue, -6357) + mulHigh(red, -16679);
    // White as (181, 156, 137) has a luma of 3933 and comes back as 245 in each channel. The sums
    // are not limited here: y = 0 and c2 = 0 make red -3993 >> 4 = -250.
    return {as<U16x32>((luma + red) >> 4), as<U16x32>(green >> 3), as<U16x32>((luma + blue) >> 4)};
}

}  // namespace

Status q5_zmviRGBToYCC_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToYCC<u8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToYCC_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToYCC<u8>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToYCC_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToYCC<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToYCC_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToYCC<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// In this direction 16s shares the u16 kernel, and so its rounding.
Status q5_zmviRGBToYCC_16s_C3R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToYCC<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToYCC_16s_AC4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToYCC<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToYCC_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToYCC<f32>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToYCC_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToYCC<f32>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYCCToRGB_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerYCCToRGB<u8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYCCToRGB_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerYCCToRGB<u8>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYCCToRGB_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerYCCToRGB<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYCCToRGB_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerYCCToRGB<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The kernel type is i16 here, not u16 as in q5_zmviRGBToYCC_16s_C3R, and it selects the branch
// that truncates. neutral still gives it the 16-bit scale, the same as for u16.
Status q5_zmviYCCToRGB_16s_C3R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerYCCToRGB<i16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYCCToRGB_16s_AC4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerYCCToRGB<i16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYCCToRGB_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerYCCToRGB<f32>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYCCToRGB_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerYCCToRGB<f32>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace zmv
