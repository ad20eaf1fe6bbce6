/**
 * @file
 * The BT.709 transfer curve and its inverse.
 */
#ifndef ZMVCC_GAMMA_H
#define ZMVCC_GAMMA_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup gammaInteger Gamma for 8 and 16 bits
 *
 * `Fwd` encodes linear light and `Inv` decodes it, with the type's whole range standing for 0 to 1:
 *
 *     Fwd(x) = x < 0.018  ? 4.5 x   : 1.099 x^0.45 - 0.099
 *     Inv(y) = y < 0.0812 ? y / 4.5 : ((y + 0.099) / 1.099)^(1 / 0.45)
 *
 * Results are rounded to single precision and then to the nearest integer, ties to even. The inverse has its
 * knee at 0.0812, not 0.081, and the segments do not quite meet: at 16 bits it takes 5321 to 1182 but 5322 to
 * 1179.
 *
 * Alpha is left as it is, and the memory may end before the last pixel's. Planes share one step. The
 * destination may be the source, with the same step.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a width or height below 1,
 * then #StepError for a step below 1.
 * @{
 */

/** Encodes pixels of three 8-bit samples. */
ZmvStatus zmviGammaFwd_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** Encodes pixels of three 8-bit samples, in place. */
ZmvStatus zmviGammaFwd_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize);

/** Encodes pixels of three 8-bit samples and alpha. */
ZmvStatus zmviGammaFwd_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** Encodes pixels of three 8-bit samples and alpha, in place. */
ZmvStatus zmviGammaFwd_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize);

/** Encodes three planes of 8-bit samples. */
ZmvStatus zmviGammaFwd_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep,
                              RoiSize roiSize);

/** Encodes three planes of 8-bit samples, in place. */
ZmvStatus zmviGammaFwd_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, RoiSize roiSize);

/** Decodes pixels of three 8-bit samples. */
ZmvStatus zmviGammaInv_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** Decodes pixels of three 8-bit samples, in place. */
ZmvStatus zmviGammaInv_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize);

/** Decodes pixels of three 8-bit samples and alpha. */
ZmvStatus zmviGammaInv_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** Decodes pixels of three 8-bit samples and alpha, in place. */
ZmvStatus zmviGammaInv_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, RoiSize roiSize);

/** Decodes three planes of 8-bit samples. */
ZmvStatus zmviGammaInv_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep,
                              RoiSize roiSize);

/** Decodes three planes of 8-bit samples, in place. */
ZmvStatus zmviGammaInv_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, RoiSize roiSize);

/** Encodes pixels of three unsigned 16-bit samples. */
ZmvStatus zmviGammaFwd_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** Encodes pixels of three unsigned 16-bit samples, in place. */
ZmvStatus zmviGammaFwd_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, RoiSize roiSize);

/** Encodes pixels of three unsigned 16-bit samples and alpha. */
ZmvStatus zmviGammaFwd_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** Encodes pixels of three unsigned 16-bit samples and alpha, in place. */
ZmvStatus zmviGammaFwd_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, RoiSize roiSize);

/** Encodes three planes of unsigned 16-bit samples. */
ZmvStatus zmviGammaFwd_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3],
                               int dstStep, RoiSize roiSize);

/** Encodes three planes of unsigned 16-bit samples, in place. */
ZmvStatus zmviGammaFwd_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, RoiSize roiSize);

/** Decodes pixels of three unsigned 16-bit samples. */
ZmvStatus zmviGammaInv_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               RoiSize roiSize);

/** Decodes pixels of three unsigned 16-bit samples, in place. */
ZmvStatus zmviGammaInv_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, RoiSize roiSize);

/** Decodes pixels of three unsigned 16-bit samples and alpha. */
ZmvStatus zmviGammaInv_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** Decodes pixels of three unsigned 16-bit samples and alpha, in place. */
ZmvStatus zmviGammaInv_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, RoiSize roiSize);

/** Decodes three planes of unsigned 16-bit samples. */
ZmvStatus zmviGammaInv_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3],
                               int dstStep, RoiSize roiSize);

/** Decodes three planes of unsigned 16-bit samples, in place. */
ZmvStatus zmviGammaInv_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, RoiSize roiSize);

/** @} */

/**
 * @defgroup gammaFloat Gamma for floating-point samples
 *
 * The curves and layouts of @ref gammaInteger, with `vMin` to `vMax` standing for 0 to 1. Nothing is clamped:
 * the linear segment goes on below `vMin`, and the power segment above `vMax`. A NaN sample or bound gives
 * NaN.
 *
 * The power is accurate to a few units in the last place. Five forms bring their samples to the range 0 to 1
 * in double precision, so their last bits can differ from the others': #zmviGammaFwd_32f_AC4IR, and the
 * inverse forms with planes or alpha.
 *
 * Samples are computed rounding to nearest and with subnormals, whatever the caller has set, and never trap.
 * **A caller with the default floating-point settings loses its sticky exception flags**, all but inexact;
 * any other gets its MXCSR back as it was. The x87 flags are always cleared. Only the test of the range runs
 * under the caller's own settings, where `vMax - vMin` can raise a flag or trap.
 *
 * Each tests its range first, and returns #RangeError if `vMax - vMin` is 0 or below. Then it returns
 * #NullPointerError for a null pointer or plane, #SizeError for a width or height below 1, and #StepError for
 * a step below 1.
 * @{
 */

/** Encodes pixels of three floating-point samples. */
ZmvStatus zmviGammaFwd_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize,
                               float vMin, float vMax);

/** Encodes pixels of three floating-point samples, in place. */
ZmvStatus zmviGammaFwd_32f_C3IR(float* pSrcDst, int srcDstStep, RoiSize roiSize, float vMin, float vMax);

/** Encodes pixels of three floating-point samples and alpha. */
ZmvStatus zmviGammaFwd_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize,
                                float vMin, float vMax);

/** Encodes pixels of three floating-point samples and alpha, in place. */
ZmvStatus zmviGammaFwd_32f_AC4IR(float* pSrcDst, int srcDstStep, RoiSize roiSize, float vMin, float vMax);

/** Encodes three planes of floating-point samples. */
ZmvStatus zmviGammaFwd_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3], int dstStep,
                               RoiSize roiSize, float vMin, float vMax);

/** Encodes three planes of floating-point samples, in place. */
ZmvStatus zmviGammaFwd_32f_IP3R(float* const pSrcDst[3], int srcDstStep, RoiSize roiSize, float vMin,
                                float vMax);

/** Decodes pixels of three floating-point samples. */
ZmvStatus zmviGammaInv_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize,
                               float vMin, float vMax);

/** Decodes pixels of three floating-point samples, in place. */
ZmvStatus zmviGammaInv_32f_C3IR(float* pSrcDst, int srcDstStep, RoiSize roiSize, float vMin, float vMax);

/** Decodes pixels of three floating-point samples and alpha. */
ZmvStatus zmviGammaInv_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, RoiSize roiSize,
                                float vMin, float vMax);

/** Decodes pixels of three floating-point samples and alpha, in place. */
ZmvStatus zmviGammaInv_32f_AC4IR(float* pSrcDst, int srcDstStep, RoiSize roiSize, float vMin, float vMax);

/** Decodes three planes of floating-point samples. */
ZmvStatus zmviGammaInv_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3], int dstStep,
                               RoiSize roiSize, float vMin, float vMax);

/** Decodes three planes of floating-point samples, in place. */
ZmvStatus zmviGammaInv_32f_IP3R(float* const pSrcDst[3], int srcDstStep, RoiSize roiSize, float vMin,
                                float vMax);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
