/**
 * @file
 * Colour twists: a matrix applied to every pixel.
 */
#ifndef ZMVCC_TWIST_H
#define ZMVCC_TWIST_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup twist3x4 Colour twists with a 3x4 matrix
 *
 * Row c of the matrix `t` makes channel c from the pixel's samples s0, s1 and s2, counted in memory or plane
 * order. Each product and sum is rounded to single precision, none is fused, and they are grouped so:
 *
 *     (t[c][3] + s0 t[c][0]) + (s2 t[c][2] + s1 t[c][1])
 *
 * The floating-point forms round as the caller has set. The integer forms always round to nearest, ties to
 * even, and saturate; **NaN becomes the type's maximum**. If they have to change the rounding mode, the
 * caller gets its whole MXCSR back, without the flags raised meanwhile. An infinite weight can raise the
 * invalid flag whatever the samples are.
 *
 * Alpha is left as it is, and the memory may end before the last pixel's. Planes share one step. The
 * destination may be the source, with the same step.
 *
 * Each returns #NullPointerError for a null pointer, plane or matrix, then #SizeError for a width or height
 * below 1, then #StepError for a step below 1.
 * @{
 */

/** Twists pixels of three floating-point samples. */
ZmvStatus zmviColorTwist_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize,
                                 const float twist[3][4]);

/** Twists pixels of three floating-point samples, in place. */
ZmvStatus zmviColorTwist_32f_C3IR(float* pSrcDst, int srcDstStep, RoiSize roiSize, const float twist[3][4]);

/** Twists pixels of three floating-point samples and alpha. */
ZmvStatus zmviColorTwist_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize,
                                  const float twist[3][4]);

/** Twists pixels of three floating-point samples and alpha, in place. */
ZmvStatus zmviColorTwist_32f_AC4IR(float* pSrcDst, int srcDstStep, RoiSize roiSize, const float twist[3][4]);

/** Twists three planes of floating-point samples. */
ZmvStatus zmviColorTwist_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3], int dstStep,
                                 RoiSize roiSize, const float twist[3][4]);

/** Twists three planes of floating-point samples, in place. */
ZmvStatus zmviColorTwist_32f_IP3R(float* const pSrcDst[3], int srcDstStep, RoiSize roiSize,
                                  const float twist[3][4]);

/** Twists pixels of three 8-bit samples. */
ZmvStatus zmviColorTwist32f_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, const float twist[3][4]);

/** Twists pixels of three 8-bit samples, in place. */
ZmvStatus zmviColorTwist32f_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize,
                                    const float twist[3][4]);

/** Twists pixels of three 8-bit samples and alpha. */
ZmvStatus zmviColorTwist32f_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    RoiSize roiSize, const float twist[3][4]);

/** Twists pixels of three 8-bit samples and alpha, in place. */
ZmvStatus zmviColorTwist32f_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize,
                                     const float twist[3][4]);

/** Twists three planes of 8-bit samples. */
ZmvStatus zmviColorTwist32f_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                   int dstStep, RoiSize roiSize, const float twist[3][4]);

/** Twists three planes of 8-bit samples, in place. */
ZmvStatus zmviColorTwist32f_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, RoiSize roiSize,
                                    const float twist[3][4]);

/** Twists pixels of three unsigned 16-bit samples. */
ZmvStatus zmviColorTwist32f_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    RoiSize roiSize, const float twist[3][4]);

/** Twists pixels of three unsigned 16-bit samples, in place. */
ZmvStatus zmviColorTwist32f_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, RoiSize roiSize,
                                     const float twist[3][4]);

/** Twists pixels of three unsigned 16-bit samples and alpha. */
ZmvStatus zmviColorTwist32f_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     RoiSize roiSize, const float twist[3][4]);

/** Twists pixels of three unsigned 16-bit samples and alpha, in place. */
ZmvStatus zmviColorTwist32f_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, RoiSize roiSize,
                                      const float twist[3][4]);

/** Twists three planes of unsigned 16-bit samples. */
ZmvStatus zmviColorTwist32f_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3],
                                    int dstStep, RoiSize roiSize, const float twist[3][4]);

/** Twists three planes of unsigned 16-bit samples, in place. */
ZmvStatus zmviColorTwist32f_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, RoiSize roiSize,
                                     const float twist[3][4]);

/** Twists pixels of three signed 16-bit samples. */
ZmvStatus zmviColorTwist32f_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    RoiSize roiSize, const float twist[3][4]);

/** Twists pixels of three signed 16-bit samples, in place. */
ZmvStatus zmviColorTwist32f_16s_C3IR(int16_t* pSrcDst, int srcDstStep, RoiSize roiSize,
                                     const float twist[3][4]);

/** Twists pixels of three signed 16-bit samples and alpha. */
ZmvStatus zmviColorTwist32f_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     RoiSize roiSize, const float twist[3][4]);

/** Twists pixels of three signed 16-bit samples and alpha, in place. */
ZmvStatus zmviColorTwist32f_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, RoiSize roiSize,
                                      const float twist[3][4]);

/** Twists three planes of signed 16-bit samples. */
ZmvStatus zmviColorTwist32f_16s_P3R(const int16_t* const pSrc[3], int srcStep, int16_t* const pDst[3],
                                    int dstStep, RoiSize roiSize, const float twist[3][4]);

/** Twists three planes of signed 16-bit samples, in place. */
ZmvStatus zmviColorTwist32f_16s_IP3R(int16_t* const pSrcDst[3], int srcDstStep, RoiSize roiSize,
                                     const float twist[3][4]);

/** @} */

/**
 * @defgroup twist4x4 The colour twist with a 4x4 matrix
 *
 * All four channels are read and written, and there is no constant term. The steps are fused, and round as
 * the caller has set:
 *
 *     fma(s3, t[c][3], fma(s2, t[c][2], fma(s0, t[c][0], s1 t[c][1])))
 *
 * The statuses are those of @ref twist3x4.
 * @{
 */

/** Twists pixels of four floating-point samples. Works in place. */
ZmvStatus zmviColorTwist_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize,
                                 const float twist[4][4]);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
