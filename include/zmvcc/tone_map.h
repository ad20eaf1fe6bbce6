/**
 * @file
 * Floating-point images scaled to 8 bits.
 */
#ifndef ZMVCC_TONE_MAP_H
#define ZMVCC_TONE_MAP_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup toneMap Tone maps
 *
 * Each sample is multiplied by 255 over a statistic of the region, truncated, and clamped to 0 to 255. NaN
 * gives 0. If the statistic is NaN or lies from 0 to 2^-126, the destination is filled with 0. Below about
 * 7.5e-37, 255 over the statistic is larger than any float: there the statistic and the samples are first
 * multiplied by the same power of two, which is exact, so each product is the one that a float with a wider
 * exponent would give.
 *
 * Steps are not checked: they may be negative, and `srcStep` need not be a multiple of 4. The destination may
 * overlap the source. If its rows overlap each other or the first source row, pixels are converted in order,
 * each read just before its byte is written, so `pDst` may be `pSrc` as long as its rows advance no faster.
 * Otherwise rows go in blocks of up to 64 pixels, each read whole before any of its bytes is written.
 *
 * Each returns #NullPointerError for a null pointer, then #SizeError for a width or height below 1, then
 * #NegativeStatisticWarning, with nothing written, for a statistic below 0.
 * @{
 */

/**
 * Scales by the maximum. The factor is rounded, so the maximum itself can give 254, as 7 does. Whether a NaN
 * sample makes the maximum NaN, or hides the samples before it, depends on where it lies.
 */
ZmvStatus zmviToneMapLinear_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      RoiSize roiSize);

/**
 * Scales by twice the mean. Rows of more than 16 pixels are summed in single precision, in an order that
 * depends on their addresses, so a copy of the image elsewhere can give other results: 1 apart, or more if
 * large samples of both signs cancel. Where that sum overflows, or reaches the largest float, while every
 * sample is finite, the mean comes from a sum in double precision instead.
 */
ZmvStatus zmviToneMapMean_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    RoiSize roiSize);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
