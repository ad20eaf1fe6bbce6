/**
 * @file
 * Colour to gray, and gray to colour.
 */
#ifndef ZMVCC_MODELS_GRAY_H
#define ZMVCC_MODELS_GRAY_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup toGray Colour to gray
 *
 * A weighted sum of R, G and B. The default weights are 0.299, 0.587 and 0.114, in single precision even for
 * `64f`. `grayWeights` holds your own, in that order, or is null for the defaults; they need not sum to 1.
 *
 * Integer results are rounded and saturate; floating-point ones are not limited. `8u` limits each weight to
 * -64 to 64, takes NaN as 0, and works in units of 1/32768, in which the defaults sum to 32769. A 16-bit sum
 * that is NaN gives black. A `16s` sample stands for the `16u` code 32768 above it, on both sides.
 *
 * `16s` steps are rounded down to whole samples; the others count bytes. Each returns #NullPointerError for
 * a null image, then #SizeError for a width or height below 1.
 * @{
 */

/** R G B pixels to gray, with the default weights. */
ZmvStatus zmviRGBToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 RoiSize roiSize);

/** R G B A pixels to gray, with the default weights. */
ZmvStatus zmviRGBToGray_8u_AC4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  RoiSize roiSize);

/** R G B pixels to gray, with the default weights. */
ZmvStatus zmviRGBToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  RoiSize roiSize);

/** R G B A pixels to gray, with the default weights. */
ZmvStatus zmviRGBToGray_16u_AC4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   RoiSize roiSize);

/** R G B pixels to gray, with the default weights. */
ZmvStatus zmviRGBToGray_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  RoiSize roiSize);

/** R G B A pixels to gray, with the default weights. */
ZmvStatus zmviRGBToGray_16s_AC4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   RoiSize roiSize);

/** R G B pixels to gray, with the default weights. */
ZmvStatus zmviRGBToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to gray, with the default weights. */
ZmvStatus zmviRGBToGray_32f_AC4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** R G B pixels to gray, with your weights. */
ZmvStatus zmviColorToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, const float grayWeights[3]);

/** R G B A pixels to gray, with your weights. */
ZmvStatus zmviColorToGray_8u_AC4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    RoiSize roiSize, const float grayWeights[3]);

/** R G B pixels to gray, with your weights. */
ZmvStatus zmviColorToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    RoiSize roiSize, const float grayWeights[3]);

/** R G B A pixels to gray, with your weights. */
ZmvStatus zmviColorToGray_16u_AC4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     RoiSize roiSize, const float grayWeights[3]);

/** R G B pixels to gray, with your weights. */
ZmvStatus zmviColorToGray_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    RoiSize roiSize, const float grayWeights[3]);

/** R G B A pixels to gray, with your weights. */
ZmvStatus zmviColorToGray_16s_AC4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     RoiSize roiSize, const float grayWeights[3]);

/** R G B pixels to gray, with your weights. */
ZmvStatus zmviColorToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize,
                                    const float grayWeights[3]);

/** R G B A pixels to gray, with your weights. */
ZmvStatus zmviColorToGray_32f_AC4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     RoiSize roiSize, const float grayWeights[3]);

/** R G B pixels to gray, with your weights. */
ZmvStatus zmviColorToGray_64f_C3C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                    RoiSize roiSize, const double grayWeights[3]);

/** R G B A pixels to gray, with your weights. */
ZmvStatus zmviColorToGray_64f_AC4C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                     RoiSize roiSize, const double grayWeights[3]);

/** @} */

/**
 * @defgroup fromGray Gray to colour
 *
 * Each sample is copied, bit for bit, into R, G and B. Steps count bytes.
 *
 * Each returns #NullPointerError for a null pointer, then #SizeError for a width or height below 1.
 * @{
 */

/** Gray to R G B pixels. */
ZmvStatus zmviGrayToRGB_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 RoiSize roiSize);

/** Gray to R G B A pixels, with `alphaValue` in each alpha. */
ZmvStatus zmviGrayToRGB_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 RoiSize roiSize, uint8_t alphaValue);

/** Gray to R G B pixels. */
ZmvStatus zmviGrayToRGB_16u_C1C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  RoiSize roiSize);

/** Gray to R G B A pixels, with `alphaValue` in each alpha. */
ZmvStatus zmviGrayToRGB_16u_C1C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  RoiSize roiSize, uint16_t alphaValue);

/** Gray to R G B pixels. */
ZmvStatus zmviGrayToRGB_32f_C1C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** Gray to R G B A pixels, with `alphaValue` in each alpha. */
ZmvStatus zmviGrayToRGB_32f_C1C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize,
                                  float alphaValue);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
