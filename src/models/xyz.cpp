// RGB to CIE XYZ and back: the matrix product alone. Integer results are truncated.
#include "frame/implementations.hpp"
#include "models/matrices.hpp"
#include "models/rows.hpp"

namespace zmv {
using namespace models;
namespace {

// Each weight is a coefficient times 2^15, so 6969 stands for about 0.213. The middle row adds up
// to exactly 32768, so a gray keeps its value as Y. The last row adds up to 35677, about 1.089, so
// white's 255 gives 277 in Z before codesOf.
constexpr Matrix<i32> rgbToXyzQ15{{{13515, 11717, 5912}, {6969, 23434, 2365}, {634, 3906, 31137}}};

// Four of these are not the nearest to their coefficients, and stay so.
constexpr Matrix<i32> xyzToRgbQ13{{{26546, -12591, -4083}, {-7939, 15368, 340}, {456, -1671, 8661}}};

// Takes the channels two at a time, because a multiply-add on pairs of 16-bit words gives one
// 32-bit sum for each pair. The weights therefore have to fit in i16, and `fractionBits` has to
// match the scale of the matrix.
Pixels<u8> fixedPointProduct(const Matrix<i32>& matrix, int fractionBits, const Pixels<u8>& pixels) {
    const auto weigh = [](I32x32 pairs, I16x32 weights) -> I32x32 {
        return {multiplyAddPairs(as<I16x32>(pairs.low), weights),
                multiplyAddPairs(as<I16x32>(pairs.high), weights)};
    };
    const I32x32 firstTwo = joinWords(pixels[0], pixels[1]);
    const I32x32 third = joinWords(pixels[2]);
    return arrayOf<3>([&](int i) {
        const auto [a, b, c] = matrix[i];
        // The weight 0 drops whatever shares a pair with the third channel. The shift comes after
        // the full sum, so each result is cut only once: pure red 255 gives Y = 6969 * 255 >> 15 =
        // 54, from 54.23.
        return codesOf<u8>((weigh(firstTwo, weightPair(a, b)) + weigh(third, weightPair(c, 0))) >>
                           fractionBits);
    });
}

template <class T>
Pixels<T> q5_innerRGBToXYZ(const Pixels<T>& rgb) {
    if constexpr (OneOf<T, u8>) {
        return fixedPointProduct(rgbToXyzQ15, 15, rgb);
    } else if constexpr (OneOf<T, u16>) {
        return truncated<T>(product(RgbToXyzMatrix, floatsOf(rgb)));
    } else {
        const auto [x, y, z] = product(RgbToXyzMatrix, rgb);
        // Going by the rows of rgbToXyzQ15, only z can pass 1 while the input is within 0..1. x
        // and y are not limited, so input outside that range shows in them.
        return {x, y, clamp(z, 0, 1)};
    }
}

template <class T>
Pixels<T> q5_innerXYZToRGB(const Pixels<T>& xyz) {
    if constexpr (OneOf<T, u8>) {
        // Thirteen fraction bits are the most these weights allow: 26546 is about 3.24 * 2^13, and
        // at 2^14 it would no longer fit a signed 16-bit word.
        return fixedPointProduct(xyzToRgbQ13, 13, xyz);
    } else if constexpr (OneOf<T, u16>) {
        return truncated<T>(product(XyzToRgbMatrix, floatsOf(xyz)));
    } else {
        // All three channels are limited, since the negative weights can push a result below 0 and
        // the large ones above 1.
        return withinUnitRange(product(XyzToRgbMatrix, xyz));
    }
}

}  // namespace

Status q5_zmviRGBToXYZ_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToXYZ<u8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The 4 is the number of samples a pixel takes up. The kernel still gets and returns three
// channels, so the fourth plays no part in the product.
Status q5_zmviRGBToXYZ_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToXYZ<u8>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToXYZ_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToXYZ<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToXYZ_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToXYZ<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The rows are i16 but the kernel is the u16 one. An i16 kernel would fall through to the float
// branch, which takes every type but u8 and u16.
Status q5_zmviRGBToXYZ_16s_C3R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToXYZ<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToXYZ_16s_AC4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToXYZ<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToXYZ_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToXYZ<f32>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToXYZ_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerRGBToXYZ<f32>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviXYZToRGB_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerXYZToRGB<u8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviXYZToRGB_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerXYZToRGB<u8>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviXYZToRGB_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerXYZToRGB<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviXYZToRGB_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerXYZToRGB<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviXYZToRGB_16s_C3R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerXYZToRGB<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviXYZToRGB_16s_AC4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerXYZToRGB<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviXYZToRGB_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerXYZToRGB<f32>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviXYZToRGB_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerXYZToRGB<f32>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace zmv
