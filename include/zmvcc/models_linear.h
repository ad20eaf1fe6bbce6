/**
 * @file
 * RGB to and from XYZ and YCC.
 */
#ifndef ZMVCC_MODELS_LINEAR_H
#define ZMVCC_MODELS_LINEAR_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup xyz RGB to and from CIE XYZ
 *
 * The matrix product alone, for the primaries of sRGB and D65. No transfer curve is applied or undone.
 *
 *     X = 0.412453 R + 0.357580 G + 0.180423 B      R =  3.240479 X - 1.537150 Y - 0.498535 Z
 *     Y = 0.212671 R + 0.715160 G + 0.072169 B      G = -0.969256 X + 1.875991 Y + 0.041556 Z
 *     Z = 0.019334 R + 0.119193 G + 0.950227 B      B =  0.055648 X - 0.204043 Y + 1.057311 Z
 *
 * Full scale is 255, 65535 or 1. A `16s` sample stands for the `16u` code 32768 above it, on both sides.
 * Integer results are truncated, not rounded, and saturate. Z is limited to full scale although white has
 * 1.089 times that, so the brightest colours do not survive a round trip. In `32f`, X and Y are not limited
 * and a negative or NaN Z gives 0; R, G and B are limited to 0 to 1, but NaN passes.
 *
 * Steps are rounded down to whole samples. All work in place. Each returns #NullPointerError for a null
 * pointer, then #SizeError for a width or height below 1.
 * @{
 */

/** R G B pixels to X Y Z pixels. */
ZmvStatus zmviRGBToXYZ_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to X Y Z A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToXYZ_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B pixels to X Y Z pixels. */
ZmvStatus zmviRGBToXYZ_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** R G B A pixels to X Y Z A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToXYZ_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** R G B pixels to X Y Z pixels. */
ZmvStatus zmviRGBToXYZ_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to X Y Z A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToXYZ_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** R G B pixels to X Y Z pixels. */
ZmvStatus zmviRGBToXYZ_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to X Y Z A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToXYZ_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** X Y Z pixels to R G B pixels. */
ZmvStatus zmviXYZToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** X Y Z A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviXYZToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** X Y Z pixels to R G B pixels. */
ZmvStatus zmviXYZToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** X Y Z A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviXYZToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** X Y Z pixels to R G B pixels. */
ZmvStatus zmviXYZToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiSize roiSize);

/** X Y Z A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviXYZToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** X Y Z pixels to R G B pixels. */
ZmvStatus zmviXYZToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** X Y Z A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviXYZToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** @} */

/**
 * @defgroup ycc RGB to and from YCC
 *
 * A luma and two colour differences. With full scale as 1, and Y' = 0.299 R + 0.587 G + 0.114 B:
 *
 *     Y  = 0.713267 Y'                      R = 1.3584 Y + c2
 *     C1 = 0.436863 (B - Y') + 156/255      G = 1.3584 Y - 0.194 c1 - 0.509 c2
 *     C2 = 0.531920 (R - Y') + 137/255      B = 1.3584 Y + c1
 *
 * where c1 = 2.2179 (C1 - 156/255) and c2 = 1.8215 (C2 - 137/255). The two directions are not inverses: a
 * round trip scales a colour by 0.969, and 8-bit white comes back as 245.
 *
 * A `16s` sample stands for the `16u` code 32768 above it, on both sides. `8u` results are truncated, as are
 * those of `16s` YCC to RGB; the other 16-bit results are rounded. Integers saturate. In `32f`, YCC is not
 * limited; R, G and B are limited to 0 to 1, but NaN passes.
 *
 * Steps are rounded down to whole samples. All work in place. Each returns #NullPointerError for a null
 * pointer, then #SizeError for a width or height below 1.
 * @{
 */

/** R G B pixels to Y C1 C2 pixels. */
ZmvStatus zmviRGBToYCC_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to Y C1 C2 A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToYCC_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B pixels to Y C1 C2 pixels. */
ZmvStatus zmviRGBToYCC_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** R G B A pixels to Y C1 C2 A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToYCC_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** R G B pixels to Y C1 C2 pixels. */
ZmvStatus zmviRGBToYCC_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to Y C1 C2 A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToYCC_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** R G B pixels to Y C1 C2 pixels. */
ZmvStatus zmviRGBToYCC_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to Y C1 C2 A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToYCC_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** Y C1 C2 pixels to R G B pixels. */
ZmvStatus zmviYCCToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** Y C1 C2 A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviYCCToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** Y C1 C2 pixels to R G B pixels. */
ZmvStatus zmviYCCToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** Y C1 C2 A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviYCCToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** Y C1 C2 pixels to R G B pixels. */
ZmvStatus zmviYCCToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiSize roiSize);

/** Y C1 C2 A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviYCCToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** Y C1 C2 pixels to R G B pixels. */
ZmvStatus zmviYCCToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** Y C1 C2 A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviYCCToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
