/**
 * @file
 * YCoCg, and its reversible form.
 */
#ifndef ZMVCC_YCOCG_H
#define ZMVCC_YCOCG_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup ycocg YCoCg
 *
 * Between interleaved pixels and the three planes Y, Co, Cg, which share one step. `SBGR` is BGR with signed
 * 16-bit samples. A source's alpha is ignored.
 *
 * On the way back from 16- and 32-bit planes, each result wraps to a signed 16-bit value. An 8-bit
 * destination gets that value clamped, so a true result of 32768 is stored as 0. Planes made by the matching
 * forward operation from 8-bit pixels never wrap.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a width or height below 1.
 * Those marked "any size" return #NoError for such a size instead, and write nothing.
 */

/**
 * @defgroup ycocgLossy The lossy transform
 * @ingroup ycocg
 *
 *     Y  = (R + 2G + B + 2) >> 2      R = Y + Co - Cg
 *     Co = (R - B + 1) >> 1           G = Y + Cg
 *     Cg = (2G - R - B + 2) >> 2      B = Y - Co - Cg
 *
 * A round trip can change a sample by 1. At either end of the 16-bit range that change wraps: a sample of
 * 32767 can come back as -32768.
 * @{
 */

/** B G R pixels to planes. */
ZmvStatus zmviBGRToYCoCg_8u16s_C3P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep,
                                     RoiSize roiSize);

/** B G R A pixels to planes. */
ZmvStatus zmviBGRToYCoCg_8u16s_C4P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep,
                                     RoiSize roiSize);

/** B G R pixels to planes. A Co or Cg of 32768 is stored as 32767. */
ZmvStatus zmviSBGRToYCoCg_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep,
                                    RoiSize roiSize);

/** B G R A pixels to planes. A Co or Cg of 32768 is stored as 32767. */
ZmvStatus zmviSBGRToYCoCg_16s_C4P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep,
                                    RoiSize roiSize);

/** B G R pixels to planes. */
ZmvStatus zmviSBGRToYCoCg_16s32s_C3P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep,
                                       RoiSize roiSize);

/** B G R A pixels to planes. Any size. */
ZmvStatus zmviSBGRToYCoCg_16s32s_C4P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep,
                                       RoiSize roiSize);

/** R G B pixels to planes. Co and Cg are stored plus 128, and limited to 255. */
ZmvStatus zmviRGBToYCoCg_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep,
                                  RoiSize roiSize);

/** Planes to B G R pixels. Any size. */
ZmvStatus zmviYCoCgToBGR_16s8u_P3C3R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** Planes to B G R A pixels. A is the low byte of `alphaValue`. Any size. */
ZmvStatus zmviYCoCgToBGR_16s8u_P3C4R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize, int16_t alphaValue);

/** Planes to B G R pixels. Any size. */
ZmvStatus zmviYCoCgToSBGR_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep,
                                    RoiSize roiSize);

/** Planes to B G R A pixels. A is `alphaValue`. */
ZmvStatus zmviYCoCgToSBGR_16s_P3C4R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep,
                                    RoiSize roiSize, int16_t alphaValue);

/** Planes to B G R pixels. */
ZmvStatus zmviYCoCgToSBGR_32s16s_P3C3R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep,
                                       RoiSize roiSize);

/** Planes to B G R A pixels. A is `alphaValue`. */
ZmvStatus zmviYCoCgToSBGR_32s16s_P3C4R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep,
                                       RoiSize roiSize, int16_t alphaValue);

/** Planes to R G B pixels. Co and Cg are read less 128. Any size. */
ZmvStatus zmviYCoCgToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                  RoiSize roiSize);

/** @} */

/**
 * @defgroup ycocgReversible The reversible transform
 * @ingroup ycocg
 *
 *     Co = R - B                      t = Y - (Cg >> 1)
 *     t  = B + (Co >> 1)              G = Cg + t
 *     Cg = G - t                      B = t - (Co >> 1)
 *     Y  = t + (Cg >> 1)              R = B + Co
 *
 * A round trip gives back every pixel. Co and Cg have twice the range of the samples.
 * @{
 */

/** B G R pixels to planes. */
ZmvStatus zmviBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3],
                                         int dstStep, RoiSize roiSize);

/** B G R A pixels to planes. */
ZmvStatus zmviBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3],
                                         int dstStep, RoiSize roiSize);

/** B G R pixels to planes. Every step wraps to 16 bits, and the inverse undoes that. Any size. */
ZmvStatus zmviSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep,
                                        RoiSize roiSize);

/** B G R A pixels to planes. Every step wraps to 16 bits, and the inverse undoes that. Any size. */
ZmvStatus zmviSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep,
                                        RoiSize roiSize);

/** B G R pixels to planes. */
ZmvStatus zmviSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3],
                                           int dstStep, RoiSize roiSize);

/** B G R A pixels to planes. Any size. */
ZmvStatus zmviSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3],
                                           int dstStep, RoiSize roiSize);

/** Planes to B G R pixels. Any size. */
ZmvStatus zmviYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                         int dstStep, RoiSize roiSize);

/** Planes to B G R A pixels. A is the low byte of `alphaValue`. Any size. */
ZmvStatus zmviYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                         int dstStep, RoiSize roiSize, int16_t alphaValue);

/** Planes to B G R pixels. Any size. */
ZmvStatus zmviYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep,
                                        RoiSize roiSize);

/** Planes to B G R A pixels. A is `alphaValue`. Any size. */
ZmvStatus zmviYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep,
                                        RoiSize roiSize, int16_t alphaValue);

/** Planes to B G R pixels. Any size. */
ZmvStatus zmviYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst,
                                           int dstStep, RoiSize roiSize);

/** Planes to B G R A pixels. A is `alphaValue`. Any size. */
ZmvStatus zmviYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst,
                                           int dstStep, RoiSize roiSize, int16_t alphaValue);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
