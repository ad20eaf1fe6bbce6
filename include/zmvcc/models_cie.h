/**
 * @file
 * RGB and BGR to and from CIE Lab and LUV.
 */
#ifndef ZMVCC_MODELS_CIE_H
#define ZMVCC_MODELS_CIE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup lab RGB and BGR to and from CIE Lab
 *
 * RGB is taken as linear, with full scale 255 or 1, and goes through @ref xyz "XYZ". White is D65.
 *
 * | Type | L | a | b |
 * |---|---|---|---|
 * | `8u` | 2.55 L | a + 128 | b + 128 |
 * | `16u` | 655.35 L | 255 (a + 128) | 255 (b + 128) |
 * | `32f`, `64f` | 0 to 100 | a | b |
 *
 * Integer results are rounded and saturate. On the way to Lab, `32f` limits X, Y and Z to those of white,
 * and `64f` does not. At a luminance of 0.008856 the straight segment gives way to the cube root, and L
 * jumps a little: by 0.02 in `8u`, whose root has only four terms of its series.
 *
 * The way back has no straight segment, so black returns as 0.0026, or as 1 in `8u`. It does not limit
 * floating-point results.
 *
 * Steps count bytes, and each plane has its own. Operations with one sample type work in place. Each returns
 * #NullPointerError for a null pointer, plane or array, then #SizeError for a width or height below 1.
 * @{
 */

/** R G B pixels to L a b pixels. */
ZmvStatus zmviRGBToLab_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** B G R pixels to L a b pixels. */
ZmvStatus zmviBGRToLab_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** B G R pixels to L a b pixels. Does not work in place. */
ZmvStatus zmviBGRToLab_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                 RoiSize roiSize);

/** R G B pixels to L a b pixels. */
ZmvStatus zmviRGBToLab_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** B G R pixels to L a b pixels. */
ZmvStatus zmviBGRToLab_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** L a b pixels to R G B pixels. */
ZmvStatus zmviLabToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** L a b pixels to B G R pixels. */
ZmvStatus zmviLabToBGR_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** L a b pixels to B G R pixels. Does not work in place. */
ZmvStatus zmviLabToBGR_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 RoiSize roiSize);

/** L a b pixels to R G B pixels. */
ZmvStatus zmviLabToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** L a b pixels to B G R pixels. */
ZmvStatus zmviLabToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** The planes R, G, B to the planes L, a, b. */
ZmvStatus zmviRGBToLab_32f_P3R(const float* const pSrc[3], const int srcStep[3], float* const pDst[3],
                               const int dstStep[3], RoiSize roiSize);

/** The planes R, G, B to the planes L, a, b, with 64-bit steps and size. */
ZmvStatus zmviRGBToLab_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3],
                                 const int64_t dstStep[3], RoiSizeL roiSize);

/** The planes R, G, B to the planes L, a, b. */
ZmvStatus zmviRGBToLab_64f_P3R(const double* const pSrc[3], const int srcStep[3], double* const pDst[3],
                               const int dstStep[3], RoiSize roiSize);

/** The planes R, G, B to the planes L, a, b, with 64-bit steps and size. */
ZmvStatus zmviRGBToLab_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3],
                                 const int64_t dstStep[3], RoiSizeL roiSize);

/** The planes L, a, b to the planes R, G, B. */
ZmvStatus zmviLabToRGB_32f_P3R(const float* const pSrc[3], const int srcStep[3], float* const pDst[3],
                               const int dstStep[3], RoiSize roiSize);

/** The planes L, a, b to the planes R, G, B, with 64-bit steps and size. */
ZmvStatus zmviLabToRGB_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3],
                                 const int64_t dstStep[3], RoiSizeL roiSize);

/** The planes L, a, b to the planes R, G, B. */
ZmvStatus zmviLabToRGB_64f_P3R(const double* const pSrc[3], const int srcStep[3], double* const pDst[3],
                               const int dstStep[3], RoiSize roiSize);

/** The planes L, a, b to the planes R, G, B, with 64-bit steps and size. */
ZmvStatus zmviLabToRGB_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3],
                                 const int64_t dstStep[3], RoiSizeL roiSize);

/** @} */

/**
 * @defgroup luv RGB and BGR to and from CIE LUV
 *
 * RGB is taken as linear, with full scale 255, 65535 or 1, and goes through @ref xyz "XYZ". White is D65.
 * `32f` holds L, u and v as they are. Integer codes span L from 0 to 100, u from -134 to 220 and v from -140
 * to 122; they are rounded and saturate, and a 16-bit v is raised by half a code first. A `16s` sample
 * stands for the `16u` code 32768 above it, on both sides.
 *
 * L jumps a little at a luminance of 0.008856, as it does in @ref lab "Lab", and passes 100 for a luminance
 * above 1. u and v depend on the processor's estimate of a reciprocal. They are differences, so near gray
 * that shows in more than their last bit. On the way back, an L below 0.00009 or NaN gives black, and results
 * are limited to the range of RGB, with 0 for NaN.
 *
 * The steps of the 16-bit operations and of zmviLUVToRGB_32f_AC4R() are rounded down to whole samples; the
 * others count bytes. All work in place. Each returns #NullPointerError for a null pointer, then #SizeError
 * for a width or height below 1.
 * @{
 */

/** R G B pixels to L u v pixels. */
ZmvStatus zmviRGBToLUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to L u v A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToLUV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** B G R pixels to L u v pixels. */
ZmvStatus zmviBGRToLUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B pixels to L u v pixels. */
ZmvStatus zmviRGBToLUV_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** R G B A pixels to L u v A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToLUV_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** R G B pixels to L u v pixels. */
ZmvStatus zmviRGBToLUV_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to L u v A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToLUV_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** R G B pixels to L u v pixels. */
ZmvStatus zmviRGBToLUV_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to L u v A pixels. The destination keeps its alpha. */
ZmvStatus zmviRGBToLUV_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** B G R pixels to L u v pixels. */
ZmvStatus zmviBGRToLUV_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** L u v pixels to R G B pixels. */
ZmvStatus zmviLUVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** L u v A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviLUVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** L u v pixels to B G R pixels. */
ZmvStatus zmviLUVToBGR_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** L u v pixels to R G B pixels. */
ZmvStatus zmviLUVToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** L u v A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviLUVToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** L u v pixels to R G B pixels. */
ZmvStatus zmviLUVToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, RoiSize roiSize);

/** L u v A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviLUVToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** L u v pixels to R G B pixels. */
ZmvStatus zmviLUVToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** L u v A pixels to R G B A pixels. The destination keeps its alpha. */
ZmvStatus zmviLUVToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** L u v pixels to B G R pixels. */
ZmvStatus zmviLUVToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
