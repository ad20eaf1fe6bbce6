/**
 * @file
 * RGB and BGR to the video colour spaces.
 */
#ifndef ZMVCC_VIDEO_FORWARD_H
#define ZMVCC_VIDEO_FORWARD_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup bt601Forward444 RGB to BT.601 YCbCr 4:4:4
 *
 * Full-range RGB becomes studio-range YCbCr, with Y in 16 to 235 and Cb and Cr in 16 to 240:
 *
 *     Y  =  0.257 R + 0.504 G + 0.098 B +  16
 *     Cb = -0.148 R - 0.291 G + 0.439 B + 128
 *     Cr =  0.439 R - 0.368 G - 0.071 B + 128
 *
 * The last `width % 16` pixels of a row are computed with more precision than the others, so one colour can
 * come out 1 apart in the two places. Planes share one step.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a width or height below 1.
 * @{
 */

/** R G B pixels to Y Cb Cr pixels. Works in place. */
ZmvStatus zmviRGBToYCbCr_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                RoiSize roiSize);

/** R G B A pixels to Y Cb Cr A pixels. The destination keeps its alpha. Works in place. */
ZmvStatus zmviRGBToYCbCr_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 RoiSize roiSize);

/** R G B pixels to the planes Y, Cb, Cr. */
ZmvStatus zmviRGBToYCbCr_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep,
                                  RoiSize roiSize);

/** R G B A pixels to the planes Y, Cb, Cr. */
ZmvStatus zmviRGBToYCbCr_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep,
                                   RoiSize roiSize);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
