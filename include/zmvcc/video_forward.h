/**
 * @file
 * RGB and BGR to YCbCr after BT.601 and BT.709.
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
 * The last `width % 16` pixels of a row (`width % 8` from planes) are computed with more precision than the
 * others, so one colour can come out 1 apart in the two places. Planes share one step.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum.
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

/** The planes R, G, B to the planes Y, Cb, Cr. Checks the size before the planes. */
ZmvStatus zmviRGBToYCbCr_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                int dstStep, RoiSize roiSize);

/** @} */

/**
 * @defgroup bt601Forward422 RGB to BT.601 YCbCr 4:2:2
 *
 * The matrix of @ref bt601Forward444, with the chroma of each pair's mean colour. The last few pixels of a
 * row are computed with more precision than the others, so one colour can come out 1 apart in the two
 * places. A source's alpha is ignored.
 *
 * An odd width draws no warning. A packed row takes `2 * width` bytes: an odd last pixel has only the first
 * two bytes of a pair, with chroma of its own. Chroma planes have `width / 2` samples a row, rounded down,
 * so there an odd last pixel gets only its luma.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum, then #NullPointerError for a null array of steps.
 * @{
 */

/** B G R A pixels to packed Y0 Cb Y1 Cr (YUY2). The smallest region is 2 x 1. */
ZmvStatus zmviBGRToYCbCr422_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      RoiSize roiSize);

/** B G R pixels to packed Y0 Cb Y1 Cr (YUY2). The smallest region is 2 x 1. */
ZmvStatus zmviBGRToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** R G B pixels to packed Y0 Cb Y1 Cr (YUY2). */
ZmvStatus zmviRGBToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** R G B pixels to packed Y0 Cr Y1 Cb (YVYU). */
ZmvStatus zmviRGBToYCrCb422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** B G R A pixels to packed Cb Y0 Cr Y1 (UYVY). */
ZmvStatus zmviBGRToCbYCr422_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      RoiSize roiSize);

/** B G R A pixels to the 4:2:2 planes Y, Cb, Cr. The smallest region is 2 x 1. */
ZmvStatus zmviBGRToYCbCr422_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], RoiSize roiSize);

/** B G R pixels to the 4:2:2 planes Y, Cb, Cr. The smallest region is 2 x 1. */
ZmvStatus zmviBGRToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], RoiSize roiSize);

/** R G B pixels to the 4:2:2 planes Y, Cb, Cr. The smallest region is 2 x 1. */
ZmvStatus zmviRGBToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], RoiSize roiSize);

/** The planes R, G, B to packed Y0 Cb Y1 Cr (YUY2). Checks the size before the planes. */
ZmvStatus zmviRGBToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** The planes R, G, B to packed Y0 Cr Y1 Cb (YVYU). Checks the size before the planes. */
ZmvStatus zmviRGBToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** @} */

/**
 * @defgroup bt601ForwardFiltered RGB to BT.601 YCbCr 4:2:2 with filtered chroma
 *
 * The matrix of @ref bt601Forward444. A pair's chroma is half that of its first pixel and a quarter each of
 * the pixels on both sides. The pixel before a row counts as grey, so the first pair of every row is drawn
 * toward 128. A packed row takes `2 * width` bytes: an odd last pixel has only the first two bytes of a
 * pair, with unfiltered chroma of its own. The last few pixels of a row are rounded in another way than the
 * rest, so one colour can come out 1 apart in the two places.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum.
 * @{
 */

/** R G B pixels to packed Cb Y0 Cr Y1 (UYVY). */
ZmvStatus zmviRGBToCbYCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     RoiSize roiSize);

/** R G B pixels to packed Cb Y0 Cr Y1 (UYVY). Each sample first goes through the BT.709 transfer curve. */
ZmvStatus zmviRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                          RoiSize roiSize);

/** @} */

/**
 * @defgroup bt601Forward420 RGB to BT.601 YCbCr 4:2:0 and 4:1:1
 *
 * The matrix of @ref bt601Forward444, with the chroma of the mean colour of 2 x 2 pixels (4:2:0) or of four
 * in a row (4:1:1). A source's alpha is ignored.
 *
 * In the first `16 * (width / 16)` pixels of a row, luma and chroma are rounded to nearest. The rest are
 * computed with more precision, luma still rounded to nearest, but chroma with a rounding term of 1/8 instead
 * of 1/2, so it can come out 1 lower there. The two-plane operations round otherwise, as each says.
 *
 * Pixels beyond the last whole group, in either direction, get neither luma nor chroma, and the status is
 * then #SizeNotMultipleWarning.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum, then #NullPointerError for a null array of steps.
 * @{
 */

/** B G R pixels to the 4:2:0 planes Y, Cb, Cr of I420. The smallest region is 2 x 2. */
ZmvStatus zmviBGRToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], RoiSize roiSize);

/** B G R pixels to the 4:2:0 planes Y, Cr, Cb of YV12. The smallest region is 2 x 2. */
ZmvStatus zmviBGRToYCrCb420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], RoiSize roiSize);

/** B G R A pixels to the 4:2:0 planes Y, Cb, Cr of I420. The smallest region is 2 x 2. */
ZmvStatus zmviBGRToYCbCr420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], RoiSize roiSize);

/** B G R A pixels to the 4:2:0 planes Y, Cr, Cb of YV12. The smallest region is 2 x 2. */
ZmvStatus zmviBGRToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], RoiSize roiSize);

/** R G B A pixels to the 4:2:0 planes Y, Cr, Cb of YV12. The smallest region is 2 x 2. */
ZmvStatus zmviRGBToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], RoiSize roiSize);

/** R G B pixels to the 4:2:0 planes Y, Cb, Cr of I420. Checks the size before the planes. */
ZmvStatus zmviRGBToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], RoiSize roiSize);

/**
 * B G R pixels to a Y plane and a 4:2:0 plane of Cb Cr pairs (NV12). In the first `16 * (width / 16)` pixels
 * of a row, luma and chroma are rounded down, with a rounding term of 1/32, where the three-plane operations
 * round to nearest: nearly half of the samples come out 1 lower than theirs. The rest round as theirs do.
 */
ZmvStatus zmviBGRToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                     uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/**
 * B G R A pixels to a Y plane and a 4:2:0 plane of Cb Cr pairs (NV12). In the first `8 * (width / 8)` pixels
 * of a row, luma and chroma are rounded down, with a rounding term of 1/32, where the three-plane operations
 * round to nearest: nearly half of the samples come out 1 lower than theirs. The last `width % 8` pixels
 * round as theirs do.
 */
ZmvStatus zmviBGRToYCbCr420_8u_AC4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                      uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/**
 * R G B A pixels to a Y plane and a 4:2:0 plane of Cb Cr pairs (NV12). Rounds as
 * zmviBGRToYCbCr420_8u_AC4P2R() does: down in the first `8 * (width / 8)` pixels of a row, where the
 * three-plane operations round to nearest.
 */
ZmvStatus zmviRGBToYCbCr420_8u_C4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                     uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/**
 * R G B pixels to a Y plane and a 4:2:0 plane of Cb Cr pairs (NV12). Every result is rounded down, without a
 * rounding term and in every pixel of a row, where zmviRGBToYCbCr420_8u_C3P3R() rounds to nearest: about
 * half of the samples come out 1 lower than from it.
 */
ZmvStatus zmviRGBToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                     uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** B G R pixels to the 4:1:1 planes Y, Cb, Cr. The smallest region is 4 x 1. */
ZmvStatus zmviBGRToYCbCr411_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], RoiSize roiSize);

/** B G R A pixels to the 4:1:1 planes Y, Cb, Cr. The smallest region is 4 x 1. */
ZmvStatus zmviBGRToYCbCr411_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], RoiSize roiSize);

/** @} */

/**
 * @defgroup bt709CscForward BGR to studio-range BT.709 YCbCr
 *
 * Y lies in 16 to 235, and Cb and Cr, those of the mean colour of 2 x 2 pixels, in 16 to 240:
 *
 *     Y  =  0.183 R + 0.614 G + 0.062 B +  16
 *     Cb = -0.101 R - 0.338 G + 0.439 B + 128
 *     Cr =  0.439 R - 0.399 G - 0.040 B + 128
 *
 * In the first `16 * (width / 16)` pixels of a row (`8 * (width / 8)` from four channels), luma and chroma
 * are rounded to nearest. The rest are computed with more precision, luma still rounded to nearest, but
 * chroma with a rounding term of 1/8 instead of 1/2, so it can come out 1 lower there.
 * zmviBGRToYCbCr420_709CSC_8u_AC4P2R() rounds its chroma with 1/8 throughout. A source's alpha is ignored. An
 * odd last column or row of 4:2:0 is left as it was, and the status is then #SizeNotMultipleWarning.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum, then #NullPointerError for a null array of steps.
 * @{
 */

/** B G R pixels to the 4:2:0 planes Y, Cb, Cr of I420. The smallest region is 2 x 2. */
ZmvStatus zmviBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                            const int dstStep[3], RoiSize roiSize);

/** B G R pixels to the 4:2:0 planes Y, Cr, Cb of YV12. The smallest region is 2 x 2. */
ZmvStatus zmviBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                            const int dstStep[3], RoiSize roiSize);

/** B G R A pixels to the 4:2:0 planes Y, Cb, Cr of I420. The smallest region is 2 x 2. */
ZmvStatus zmviBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                             const int dstStep[3], RoiSize roiSize);

/** B G R A pixels to the 4:2:0 planes Y, Cr, Cb of YV12. The smallest region is 2 x 2. */
ZmvStatus zmviBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                             const int dstStep[3], RoiSize roiSize);

/** B G R pixels to a Y plane and a 4:2:0 plane of Cb Cr pairs (NV12). The smallest region is 2 x 2. */
ZmvStatus zmviBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                            uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/**
 * B G R A pixels to a Y plane and a 4:2:0 plane of Cb Cr pairs (NV12). Chroma is rounded with a term of 1/8
 * in the whole row, where the other operations add 1/2 in the first `8 * (width / 8)` pixels: about a third
 * of it comes out 1 lower than from zmviBGRToYCbCr420_709CSC_8u_AC4P3R(). Luma rounds as theirs. The smallest
 * region is 2 x 2.
 */
ZmvStatus zmviBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                             uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** @} */

/**
 * @defgroup bt709HdtvForward BGR to BT.709 YCbCr with full-range luma
 *
 * Chroma is that of the mean colour of the pixels that share it. Every result is limited to 1 to 254, so
 * black has a Y of 1 and white of 254:
 *
 *     Y  =  0.213 R + 0.715 G + 0.072 B
 *     Cb = -0.117 R - 0.394 G + 0.511 B + 128
 *     Cr =  0.511 R - 0.464 G - 0.047 B + 128
 *
 * The last few pixels of a row are computed with more precision than the others, so one colour can come out
 * 1 apart in the two places. A source's alpha is ignored. An odd last column or row of 4:2:0 is left as it
 * was, and the status is then #SizeNotMultipleWarning. A packed row takes `2 * width` bytes: an odd last
 * pixel has only the first two bytes of a pair, with a Cb of its own.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a region that is empty or
 * below its stated minimum, then #NullPointerError for a null array of steps.
 * @{
 */

/** B G R A pixels to the 4:2:0 planes Y, Cb, Cr of I420. The smallest region is 2 x 2. */
ZmvStatus zmviBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                              const int dstStep[3], RoiSize roiSize);

/** B G R pixels to packed Cb Y0 Cr Y1 (UYVY). */
ZmvStatus zmviBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                             RoiSize roiSize);

/** B G R A pixels to packed Cb Y0 Cr Y1 (UYVY). */
ZmvStatus zmviBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                              RoiSize roiSize);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
