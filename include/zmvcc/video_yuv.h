/**
 * @file
 * RGB and BGR to and from analogue YUV.
 */
#ifndef ZMVCC_VIDEO_YUV_H
#define ZMVCC_VIDEO_YUV_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup yuvForward RGB to analogue YUV
 *
 * Y takes the full range, and V is saturated to 0 to 255. Subsampled chroma is that of the mean colour.
 *
 *     Y = 0.299 R + 0.587 G + 0.114 B
 *     U = 0.492 (B - Y) + 128
 *     V = 0.877 (R - Y) + 128
 *
 * Most operations round down, so white can give a Y of 254, and black or grey a U and V of 127. The last few
 * pixels of a row are computed in another way than the rest, so one colour can come out 1 apart in the two
 * places; in zmviRGBToYUV422_8u_P3R() and zmviRGBToYUV422_8u_P3(), up to 3. An operation that depends on
 * alignment rounds in one way when every image pointer and every step, given or implied, is a multiple of 16,
 * and in another when not.
 *
 * - 4:2:2 planes have `(width + 1) / 2` chroma samples a row, the last of an odd width for a pixel alone.
 * - A packed row takes `2 * width` bytes: an odd last pixel has only the first two bytes of a pair.
 * - 4:2:0 planes have `width / 2` by `height / 2` chroma samples, rounded down. An odd last column or row of
 *   4:2:0 is left as it was, and the status is then #SizeNotMultipleWarning.
 * - The 4:2:0 planes Y, U, V lie as those of I420, and packed Y0 U Y1 V as YUY2, but they hold analogue YUV,
 *   not the YCbCr that those names usually stand for.
 * - A whole image has no padding between its rows. In 4:2:2, one of even width and at least 256 pixels is
 *   converted as a single row, so its result can differ slightly from the region form's.
 *
 * Each returns #NullPointerError for a null pointer or array of planes, then #SizeError for a region that is
 * empty or below its stated minimum, then #NullPointerError for a null plane or array of steps.
 * @{
 */

/** R G B pixels to Y U V pixels. Works in place. */
ZmvStatus zmviRGBToYUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B A pixels to Y U V A pixels. The destination keeps its alpha. Works in place. */
ZmvStatus zmviRGBToYUV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** R G B pixels to the planes Y, U, V. */
ZmvStatus zmviRGBToYUV_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep,
                                RoiSize roiSize);

/** The planes R, G, B to the planes Y, U, V. */
ZmvStatus zmviRGBToYUV_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep,
                              RoiSize roiSize);

/** R G B A pixels to the planes Y, U, V, A. Alpha is copied. */
ZmvStatus zmviRGBToYUV_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep,
                                 RoiSize roiSize);

/** R G B pixels to packed Y0 U Y1 V. */
ZmvStatus zmviRGBToYUV422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize);

/** R G B pixels to the 4:2:2 planes Y, U, V. Depends on alignment. */
ZmvStatus zmviRGBToYUV422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                   const int dstStep[3], RoiSize roiSize);

/**
 * R G B pixels to the 4:2:2 planes Y, U, V, as whole images. Depends on alignment, unless its rows are
 * merged.
 */
ZmvStatus zmviRGBToYUV422_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], RoiSize roiSize);

/** The planes R, G, B to the 4:2:2 planes Y, U, V. */
ZmvStatus zmviRGBToYUV422_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 const int dstStep[3], RoiSize roiSize);

/** The planes R, G, B to the 4:2:2 planes Y, U, V, as whole images. */
ZmvStatus zmviRGBToYUV422_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize);

/** R G B pixels to the 4:2:0 planes Y, U, V. Depends on alignment. */
ZmvStatus zmviRGBToYUV420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                   const int dstStep[3], RoiSize roiSize);

/** R G B pixels to the 4:2:0 planes Y, U, V, as whole images. Depends on alignment. */
ZmvStatus zmviRGBToYUV420_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], RoiSize roiSize);

/** The planes R, G, B to the 4:2:0 planes Y, U, V. */
ZmvStatus zmviRGBToYUV420_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 const int dstStep[3], RoiSize roiSize);

/** The planes R, G, B to the 4:2:0 planes Y, U, V, as whole images. */
ZmvStatus zmviRGBToYUV420_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize);

/** B G R A pixels to the 4:2:0 planes Y, U, V. */
ZmvStatus zmviBGRToYUV420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                    const int dstStep[3], RoiSize roiSize);

/** @} */

/**
 * @defgroup yuvInverse Analogue YUV to RGB
 *
 * Results are saturated to 0 to 255:
 *
 *     R = Y                   + 1.140 (V - 128)
 *     G = Y - 0.394 (U - 128) - 0.581 (V - 128)
 *     B = Y + 2.032 (U - 128)
 *
 * Layouts, odd sizes and whole images are as in @ref yuvForward, and here too the last few pixels of a row
 * can come out 1 apart from the rest; in zmviYUV422ToRGB_8u_C2C3R(), up to 2. The odd last pixel of a packed
 * row takes its V from the pair before it; in a row of one pixel, its U is both. Where an operation takes
 * `alphaValue`, that becomes every pixel's alpha.
 *
 * Each returns #NullPointerError for a null pointer or array of planes, then #SizeError for a region that is
 * empty or below its stated minimum, then #NullPointerError for a null plane or array of steps.
 * @{
 */

/** Y U V pixels to R G B pixels. Works in place. */
ZmvStatus zmviYUVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** Y U V A pixels to R G B A pixels. The destination keeps its alpha. Works in place. */
ZmvStatus zmviYUVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** Y U V pixels to R G B A pixels. */
ZmvStatus zmviYUVToRGB_8u_C3C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize,
                                uint8_t alphaValue);

/** The planes Y, U, V to the planes R, G, B. */
ZmvStatus zmviYUVToRGB_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep,
                              RoiSize roiSize);

/** The planes Y, U, V to R G B pixels. */
ZmvStatus zmviYUVToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep,
                                RoiSize roiSize);

/** Packed Y0 U Y1 V to R G B pixels. */
ZmvStatus zmviYUV422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize);

/** The 4:2:2 planes Y, U, V to R G B pixels. */
ZmvStatus zmviYUV422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                   int dstStep, RoiSize roiSize);

/** The 4:2:2 planes Y, U, V to R G B pixels, as whole images. */
ZmvStatus zmviYUV422ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, RoiSize roiSize);

/** The 4:2:2 planes Y, U, V to the planes R, G, B. */
ZmvStatus zmviYUV422ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3],
                                 int dstStep, RoiSize roiSize);

/** The 4:2:2 planes Y, U, V to the planes R, G, B, as whole images. */
ZmvStatus zmviYUV422ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize);

/** The 4:2:2 planes Y, U, V to R G B A pixels. Writes 0 to every alpha. */
ZmvStatus zmviYUV422ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                    int dstStep, RoiSize roiSize);

/** The 4:2:0 planes Y, U, V to R G B pixels. */
ZmvStatus zmviYUV420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                   int dstStep, RoiSize roiSize);

/** The 4:2:0 planes Y, U, V to R G B pixels, as whole images. */
ZmvStatus zmviYUV420ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, RoiSize roiSize);

/** The 4:2:0 planes Y, U, V to the planes R, G, B. */
ZmvStatus zmviYUV420ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3],
                                 int dstStep, RoiSize roiSize);

/** The 4:2:0 planes Y, U, V to the planes R, G, B, as whole images. */
ZmvStatus zmviYUV420ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3], RoiSize roiSize);

/** The 4:2:0 planes Y, U, V to B G R pixels. The smallest region is 2 x 2. */
ZmvStatus zmviYUV420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                   int dstStep, RoiSize roiSize);

/** The 4:2:0 planes Y, U, V to R G B A pixels. Writes 0 to every alpha. */
ZmvStatus zmviYUV420ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                    int dstStep, RoiSize roiSize);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
