/**
 * @file
 * YCbCr after BT.601 and BT.709 to RGB and BGR.
 */
#ifndef ZMVCC_VIDEO_INVERSE_H
#define ZMVCC_VIDEO_INVERSE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup bt601Inverse444 BT.601 YCbCr 4:4:4 to RGB
 *
 * Studio-range YCbCr becomes full-range RGB, saturated to 0 to 255:
 *
 *     R = 1.164 (Y - 16)                    + 1.596 (Cr - 128)
 *     G = 1.164 (Y - 16) - 0.392 (Cb - 128) - 0.813 (Cr - 128)
 *     B = 1.164 (Y - 16) + 2.017 (Cb - 128)
 *
 * The last few pixels of a row are computed with more precision than the others, so one colour can come out
 * 1 apart in the two places. Some operations round down, and say that white (235, 128, 128) gives 254.
 * Planes share one step. Where an operation takes `alphaValue`, that becomes every pixel's alpha.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum.
 * @{
 */

/** Y Cb Cr pixels to R G B pixels. Works in place. */
ZmvStatus zmviYCbCrToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                RoiSize roiSize);

/** Y Cb Cr A pixels to R G B A pixels. White gives 254. The destination keeps its alpha. Works in place. */
ZmvStatus zmviYCbCrToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 RoiSize roiSize);

/**
 * The planes Y, Cb, Cr to the planes R, G, B. White gives 254, except in the last `width % 4` pixels. Checks
 * the size before the planes.
 */
ZmvStatus zmviYCbCrToRGB_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                int dstStep, RoiSize roiSize);

/** The planes Y, Cb, Cr to R G B pixels. */
ZmvStatus zmviYCbCrToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                  RoiSize roiSize);

/** The planes Y, Cb, Cr to B G R pixels. */
ZmvStatus zmviYCbCrToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                  RoiSize roiSize);

/** The planes Y, Cb, Cr to R G B A pixels. Checks the size before the planes. */
ZmvStatus zmviYCbCrToRGB_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                  RoiSize roiSize, uint8_t alphaValue);

/** The planes Y, Cb, Cr to B G R A pixels. */
ZmvStatus zmviYCbCrToBGR_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                  RoiSize roiSize, uint8_t alphaValue);

/** @} */

/**
 * @defgroup bt601Inverse422 BT.601 YCbCr 4:2:2 and 4:1:1 to RGB
 *
 * The arithmetic of @ref bt601Inverse444, with each chroma sample repeated for the two or four pixels that
 * share it. Where an operation takes `alphaValue`, that becomes every pixel's alpha.
 *
 * No width draws a warning. A packed row takes `2 * width` bytes: an odd last pixel has only the first two
 * bytes of a pair. It takes its other chroma byte from the pair before it; in a row of one pixel, the one
 * byte is both. Chroma planes have a sample for each whole group only; in 4:1:1 the pixels after the last
 * four share its chroma.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum, then #NullPointerError for a null array of steps.
 * @{
 */

/** Packed Y0 Cb Y1 Cr to R G B pixels. */
ZmvStatus zmviYCbCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** Packed Y0 Cb Y1 Cr to B G R pixels. The smallest region is 2 x 1. */
ZmvStatus zmviYCbCr422ToBGR_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** Packed Y0 Cr Y1 Cb to R G B pixels. */
ZmvStatus zmviYCrCb422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** Packed Y0 Cr Y1 Cb to B G R pixels. */
ZmvStatus zmviYCrCb422ToBGR_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** Packed Cb Y0 Cr Y1 to R G B pixels. */
ZmvStatus zmviCbYCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** Packed Y0 Cb Y1 Cr to R G B A pixels. */
ZmvStatus zmviYCbCr422ToRGB_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize, uint8_t alphaValue);

/** Packed Y0 Cb Y1 Cr to B G R A pixels. */
ZmvStatus zmviYCbCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize, uint8_t alphaValue);

/** Packed Y0 Cr Y1 Cb to R G B A pixels. */
ZmvStatus zmviYCrCb422ToRGB_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize, uint8_t alphaValue);

/** Packed Y0 Cr Y1 Cb to B G R A pixels. */
ZmvStatus zmviYCrCb422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize, uint8_t alphaValue);

/** Packed Cb Y0 Cr Y1 to B G R A pixels. */
ZmvStatus zmviCbYCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize, uint8_t alphaValue);

/** Packed Y0 Cb Y1 Cr to the planes R, G, B. White gives 254. Checks the size before the planes. */
ZmvStatus zmviYCbCr422ToRGB_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep,
                                     RoiSize roiSize);

/** Packed Y0 Cr Y1 Cb to the planes R, G, B. White gives 254. Checks the size before the planes. */
ZmvStatus zmviYCrCb422ToRGB_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep,
                                     RoiSize roiSize);

/**
 * The 4:2:2 planes Y, Cb, Cr to R G B pixels. An odd last column is left as it was, without a warning. White
 * gives 254 in the last `width % 32` pixels. The smallest region is 2 x 1.
 */
ZmvStatus zmviYCbCr422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                     int dstStep, RoiSize roiSize);

/**
 * The 4:2:2 planes Y, Cb, Cr to B G R pixels. An odd last column is left as it was, without a warning. White
 * gives 254 in the last `width % 16` pixels. The smallest region is 2 x 1.
 */
ZmvStatus zmviYCbCr422ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                     int dstStep, RoiSize roiSize);

/** The 4:1:1 planes Y, Cb, Cr to B G R pixels. The smallest region is 4 x 1. */
ZmvStatus zmviYCbCr411ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                     int dstStep, RoiSize roiSize);

/** The 4:1:1 planes Y, Cb, Cr to B G R A pixels. The smallest region is 4 x 1. */
ZmvStatus zmviYCbCr411ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                     int dstStep, RoiSize roiSize, uint8_t alphaValue);

/** @} */

/**
 * @defgroup bt601Inverse420 BT.601 YCbCr 4:2:0 to RGB
 *
 * The arithmetic of @ref bt601Inverse444, with each chroma sample repeated for its 2 x 2 pixels. Where an
 * operation takes `alphaValue`, that becomes every pixel's alpha. An odd last column or row of 4:2:0 is left
 * as it was, and the status is then #SizeNotMultipleWarning.
 *
 * The two-plane operations round as zmviYCbCr420ToBGR_8u_P3C3R() does: to nearest, with the last
 * `width % 16` pixels of a row computed with more precision than the others, where
 * zmviYCbCr420ToRGB_8u_P3C3R() so computes the last `width % 32`.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum, then #NullPointerError for a null array of steps.
 * @{
 */

/** The 4:2:0 planes Y, Cb, Cr of I420 to R G B pixels. Checks the size before the planes. */
ZmvStatus zmviYCbCr420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                     int dstStep, RoiSize roiSize);

/** The 4:2:0 planes Y, Cb, Cr of I420 to B G R pixels. Checks the size before the planes. */
ZmvStatus zmviYCbCr420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                     int dstStep, RoiSize roiSize);

/**
 * The 4:2:0 planes Y, Cb, Cr of I420 to B G R A pixels. A grey can come out with a G that is 1 above its R
 * and B. Checks the size before the planes.
 */
ZmvStatus zmviYCbCr420ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                     int dstStep, RoiSize roiSize, uint8_t alphaValue);

/** The 4:2:0 planes Y, Cr, Cb of YV12 to R G B A pixels. Checks the size before the planes. */
ZmvStatus zmviYCrCb420ToRGB_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                     int dstStep, RoiSize roiSize, uint8_t alphaValue);

/**
 * The 4:2:0 planes Y, Cr, Cb of YV12 to B G R A pixels. The second pixel of a pair takes the mean of its own
 * and the next pair's chroma, except in the last pair. White gives 254. Checks the size before the planes.
 */
ZmvStatus zmviYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                            int dstStep, RoiSize roiSize, uint8_t alphaValue);

/** A Y plane and a 4:2:0 plane of Cb Cr pairs (NV12) to R G B pixels. */
ZmvStatus zmviYCbCr420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** A Y plane and a 4:2:0 plane of Cb Cr pairs (NV12) to B G R pixels. */
ZmvStatus zmviYCbCr420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** A Y plane and a 4:2:0 plane of Cr Cb pairs (NV21) to R G B pixels. */
ZmvStatus zmviYCrCb420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** A Y plane and a 4:2:0 plane of Cr Cb pairs (NV21) to B G R pixels. */
ZmvStatus zmviYCrCb420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** A Y plane and a 4:2:0 plane of Cb Cr pairs (NV12) to R G B A pixels. */
ZmvStatus zmviYCbCr420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize,
                                     uint8_t alphaValue);

/** A Y plane and a 4:2:0 plane of Cb Cr pairs (NV12) to B G R A pixels. */
ZmvStatus zmviYCbCr420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize,
                                     uint8_t alphaValue);

/**
 * A Y plane and a 4:2:0 plane of Cr Cb pairs (NV21) to R G B A pixels. Checks the size before any pointer.
 */
ZmvStatus zmviYCrCb420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize,
                                     uint8_t alphaValue);

/**
 * A Y plane and a 4:2:0 plane of Cr Cb pairs (NV21) to B G R A pixels. Checks the size before any pointer.
 */
ZmvStatus zmviYCrCb420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize,
                                     uint8_t alphaValue);

/** @} */

/**
 * @defgroup bt709CscInverse Studio-range BT.709 YCbCr to BGR
 *
 * Results are saturated to 0 to 255:
 *
 *     R = 1.164 (Y - 16)                    + 1.793 (Cr - 128)
 *     G = 1.164 (Y - 16) - 0.213 (Cb - 128) - 0.534 (Cr - 128)
 *     B = 1.164 (Y - 16) + 2.115 (Cb - 128)
 *
 * The last few pixels of a row are computed with more precision than the others, so one colour can come out
 * 1 apart in the two places. Where an operation takes `alphaValue`, that becomes every pixel's alpha. An odd
 * last column or row of 4:2:0 is left as it was, and the status is then #SizeNotMultipleWarning.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum, then #NullPointerError for a null array of steps.
 * @{
 */

/** The planes Y, Cb, Cr to B G R pixels. */
ZmvStatus zmviYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                         int dstStep, RoiSize roiSize);

/** The planes Y, Cb, Cr to B G R A pixels. */
ZmvStatus zmviYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                         int dstStep, RoiSize roiSize, uint8_t alphaValue);

/**
 * The 4:2:0 planes Y, Cb, Cr of I420 to B G R pixels. White gives 254, except in the last `width % 16`
 * pixels. Checks the size before the planes.
 */
ZmvStatus zmviYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                            int dstStep, RoiSize roiSize);

/** @} */

/**
 * @defgroup bt709HdtvInverse BT.709 YCbCr with full-range luma to BGR
 *
 * Luma is not expanded. Results are saturated to 0 to 255:
 *
 *     R = Y                    + 1.540 (Cr - 128)
 *     G = Y - 0.183 (Cb - 128) - 0.459 (Cr - 128)
 *     B = Y + 1.816 (Cb - 128)
 *
 * The last few pixels of a row are computed with more precision than the others, so one colour can come out
 * 1 apart in the two places. Where an operation takes `alphaValue`, that becomes every pixel's alpha. An odd
 * last column or row of 4:2:0 is left as it was, and the status is then #SizeNotMultipleWarning. A packed
 * row takes `2 * width` bytes: an odd last pixel has only the first two bytes of a pair. It takes its other
 * chroma byte from the pair before it; in a row of one pixel, the one byte is both.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum, then #NullPointerError for a null array of steps.
 * @{
 */

/** Packed Cb Y0 Cr Y1 to B G R pixels. */
ZmvStatus zmviCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                             RoiSize roiSize);

/** Packed Cb Y0 Cr Y1 to B G R A pixels. */
ZmvStatus zmviCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                             RoiSize roiSize, uint8_t alphaValue);

/** The 4:2:0 planes Y, Cb, Cr of I420 to B G R A pixels. Checks the size before the planes. */
ZmvStatus zmviYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDst, int dstStep, RoiSize roiSize, uint8_t alphaValue);

/** @} */

/**
 * @defgroup v210 Reading v210
 *
 * v210 is 10-bit 4:2:2 in the order Cb Y0 Cr Y1, three fields to a little-endian 32-bit word from bit 0 up,
 * so four words hold six pixels. Bits 30 and 31 are ignored. A row needs no padding: it is read up to the
 * last word that its pixels use.
 *
 * **Steps count elements here, not bytes:** 32-bit words in the source and 16-bit samples in the
 * destination.
 *
 * Colour follows the matrix of @ref bt709HdtvInverse around a chroma of 512, in single precision and the
 * caller's rounding mode. The top 5, 6 and 5 bits of the saturated 10-bit results make the word, whose name
 * lists its fields from the low bits up.
 *
 * Each returns #NullPointerError for a null pointer, then #SizeError for a width, height or step below 1.
 * @{
 */

/** The 10-bit luma of each pixel, unscaled, in the low bits of a 16-bit sample. */
ZmvStatus zmviYUV422v210ToGray_709HDTV_32u16u_C3C1(const uint32_t* pSrc, int srcStep, uint16_t* pDst,
                                                   int dstStep, RoiSize roiSize);

/** To 565 words with R in bits 11 to 15, G in bits 5 to 10 and B in bits 0 to 4. */
ZmvStatus zmviYUV422v210ToBGR_709HDTV_32u16u_C3(const uint32_t* pSrc, int srcStep, uint16_t* pDst,
                                                int dstStep, RoiSize roiSize);

/** To 565 words with B in bits 11 to 15, G in bits 5 to 10 and R in bits 0 to 4. */
ZmvStatus zmviYUV422v210ToRGB_709HDTV_32u16u_C3(const uint32_t* pSrc, int srcStep, uint16_t* pDst,
                                                int dstStep, RoiSize roiSize);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
