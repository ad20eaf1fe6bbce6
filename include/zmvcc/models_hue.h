/**
 * @file
 * RGB and BGR to and from HLS and HSV.
 */
#ifndef ZMVCC_MODELS_HUE_H
#define ZMVCC_MODELS_HUE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup hls RGB to and from HLS
 *
 * Hue, lightness and saturation each run from 0 to full scale, which is 255, 65535 or 1. For the hue that is
 * a whole turn from red, through green at one third. Gray has hue and saturation 0. A `16s` sample stands
 * for the `16u` code 32768 above it, on both sides.
 *
 * Integer results are rounded. An H or S that lies half-way between two codes goes to either, by the
 * processor's estimate of a reciprocal. `32f` samples and results are not limited, and a hue outside 0 to 1
 * does not wrap round for green.
 *
 * Steps are rounded down to whole samples. All work in place. Each returns #NullPointerError for a null
 * pointer, then #SizeError for a width or height below 1.
 * @{
 */

/** R G B pixels to H L S pixels. */
ZmvStatus zmviRGBToHLS_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to H L S A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B pixels to H L S pixels. */
ZmvStatus zmviRGBToHLS_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** R G B A pixels to H L S A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToHLS_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** R G B pixels to H L S pixels. */
ZmvStatus zmviRGBToHLS_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to H L S A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToHLS_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** R G B pixels to H L S pixels. */
ZmvStatus zmviRGBToHLS_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to H L S A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToHLS_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** H L S pixels to R G B pixels. */
ZmvStatus zmviHLSToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** H L S A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviHLSToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** H L S pixels to R G B pixels. */
ZmvStatus zmviHLSToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** H L S A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviHLSToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** H L S pixels to R G B pixels. */
ZmvStatus zmviHLSToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiSize roiSize);

/** H L S A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviHLSToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** H L S pixels to R G B pixels. */
ZmvStatus zmviHLSToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** H L S A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviHLSToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** @} */

/**
 * @defgroup hlsBgr BGR to and from HLS, in planes and with alpha
 *
 * The scales are those of @ref hls "8-bit HLS", but results are truncated, so they can lie 1 below the RGB
 * forms'. The planes of an image share one step, and steps must be positive.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #StepError for a step below 1, then
 * #SizeError for a width or height below 1. Only zmviBGRToHLS_8u_AC4R() checks the size before the steps,
 * and only it does not copy alpha.
 * @{
 */

/** B G R pixels to the planes H, L, S. */
ZmvStatus zmviBGRToHLS_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep,
                                RoiSize roiSize);

/** B G R A pixels to the planes H, L, S, A. Alpha is copied. */
ZmvStatus zmviBGRToHLS_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep,
                                 RoiSize roiSize);

/** The planes B, G, R to H L S pixels. */
ZmvStatus zmviBGRToHLS_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                RoiSize roiSize);

/** The planes B, G, R, A to H L S A pixels. Alpha is copied. */
ZmvStatus zmviBGRToHLS_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst, int dstStep,
                                 RoiSize roiSize);

/** The planes B, G, R to the planes H, L, S. Works in place. */
ZmvStatus zmviBGRToHLS_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep,
                              RoiSize roiSize);

/** The planes B, G, R, A to the planes H, L, S, A. Alpha is copied. Works in place. */
ZmvStatus zmviBGRToHLS_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4], int dstStep,
                               RoiSize roiSize);

/** B G R A pixels to H L S A pixels. The destination keeps its alpha. Works in place. */
ZmvStatus zmviBGRToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** H L S pixels to the planes B, G, R. */
ZmvStatus zmviHLSToBGR_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep,
                                RoiSize roiSize);

/** H L S A pixels to the planes B, G, R, A. Alpha is copied. */
ZmvStatus zmviHLSToBGR_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep,
                                 RoiSize roiSize);

/** The planes H, L, S to B G R pixels. */
ZmvStatus zmviHLSToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                RoiSize roiSize);

/** The planes H, L, S, A to B G R A pixels. Alpha is copied. */
ZmvStatus zmviHLSToBGR_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst, int dstStep,
                                 RoiSize roiSize);

/** The planes H, L, S to the planes B, G, R. Works in place. */
ZmvStatus zmviHLSToBGR_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep,
                              RoiSize roiSize);

/** The planes H, L, S, A to the planes B, G, R, A. Alpha is copied. Works in place. */
ZmvStatus zmviHLSToBGR_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4], int dstStep,
                               RoiSize roiSize);

/** @} */

/**
 * @defgroup hsv RGB to and from HSV
 *
 * Hue, saturation and value each run from 0 to 255 or 65535. For the hue that is a whole turn from red,
 * through green at one third. The value is the largest of R, G and B. Gray has hue and saturation 0.
 *
 * Results are rounded. An 8-bit H or S that lies about half-way between two codes goes to either, by the
 * processor's estimate of a reciprocal.
 *
 * Steps are rounded down to whole samples. All work in place. Each returns #NullPointerError for a null
 * pointer, then #SizeError for a width or height below 1.
 * @{
 */

/** R G B pixels to H S V pixels. */
ZmvStatus zmviRGBToHSV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to H S V A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToHSV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B pixels to H S V pixels. */
ZmvStatus zmviRGBToHSV_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** R G B A pixels to H S V A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToHSV_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** H S V pixels to R G B pixels. */
ZmvStatus zmviHSVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** H S V A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviHSVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** H S V pixels to R G B pixels. */
ZmvStatus zmviHSVToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** H S V A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviHSVToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
