/**
 * @file
 * Colour images from the Bayer mosaic of a sensor.
 */
#ifndef ZMVCC_DEMOSAIC_H
#define ZMVCC_DEMOSAIC_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup demosaic Demosaicing
 *
 * A sensor measures one colour at each pixel. These operations estimate the other two from the pixels around
 * it, so they are given the whole source image and a region of it:
 * - `pSrc` addresses pixel (0, 0) of the image, `srcSize` is the image's size, and `grid` names the colours
 *   at its origin, wherever the region lies.
 * - `roi` is the region to convert. It is cut off at the right and bottom edges of the image. If nothing is
 *   left of it, the call writes nothing and returns #NoError.
 * - `pDst` addresses the result of the region's first pixel. The destination need only hold the region.
 *
 * Samples around the region are read, but none outside the image. Samples may use the whole range of their
 * type; no black level, white balance or gamma is applied.
 * @{
 */

/** The colours of the 2 x 2 pixels at the origin of an image: one of #CfaGridCode. */
typedef int CfaGrid;

/** The values of a #CfaGrid. Each name lists the upper row, then the lower. */
enum CfaGridCode {
    CfaBGGR = 0, /**< Blue and green above green and red. */
    CfaRGGB = 1, /**< Red and green above green and blue. */
    CfaGBRG = 2, /**< Green and blue above red and green. */
    CfaGRBG = 3  /**< Green and red above blue and green. */
};

/** @} */

/**
 * @defgroup demosaicBilinear Bilinear demosaicing
 * @ingroup demosaic
 *
 * The fastest method. Each pixel keeps its own sample, and each missing colour is the mean of the nearest two
 * or four samples of that colour, with halves rounded up. At a red or blue pixel green is taken along the row
 * or the column, whichever changes less in the pixel's own colour, and from all four neighbours in a tie.
 *
 * In the outer two rows and columns of the image green always comes from all four, and a neighbour outside
 * the image is its reflection through the edge pixel. A pixel's result does not depend on the region.
 *
 * Each returns, in this order: #NullPointerError; #SizeError for an image narrower or lower than 2;
 * #GridValueError; #NoError if nothing is left of the region; #SizeError for a negative `roi.x` or `roi.y`.
 * @{
 */

/** An 8-bit mosaic to R G B pixels. */
ZmvStatus zmviCFAToRGB_8u_C1C3R(const uint8_t* pSrc, RoiRect roi, RoiSize srcSize, int srcStep, uint8_t* pDst,
                                int dstStep, CfaGrid grid);

/** A 16-bit mosaic to R G B pixels. An odd step acts as the even one below it. */
ZmvStatus zmviCFAToRGB_16u_C1C3R(const uint16_t* pSrc, RoiRect roi, RoiSize srcSize, int srcStep,
                                 uint16_t* pDst, int dstStep, CfaGrid grid);

/** @} */

/**
 * @defgroup demosaicVng Demosaicing by a variable number of gradients (VNG)
 * @ingroup demosaic
 *
 * Measures how much the 5 x 5 pixels around each pixel change in eight directions, and averages the
 * differences between the colours over the calmer ones. Results saturate. Steps count bytes, also odd ones.
 *
 * Only the image's interior, 2 or more pixels from every edge, is interpolated, and there **the destination
 * keeps its alpha**. A pixel of the outer two rows and columns is a copy of the nearest interior pixel of the
 * destination, **alpha included**. So a region must hold an interior pixel.
 *
 * `channelScale` is null, or exactly three factors for B, G and R. They multiply the saturated results, which
 * are then rounded and saturated again. A product that is NaN or at least 2^31 stores 0. Means and products
 * are rounded in the caller's floating-point mode: by default to nearest, with ties to even.
 *
 * Each returns, in this order:
 * 1. #NullPointerError for a null `pSrc` or `pDst`;
 * 2. #SizeRangeError, from an `_L` form, for a width or height of region or image above INT32_MAX;
 * 3. #SizeError for an image narrower or lower than 5;
 * 4. #GridValueError;
 * 5. #NoError for a region whose width or height is below 1;
 * 6. #SizeError for a negative `roi.x` or `roi.y`;
 * 7. #NoError for a region beyond the right or bottom edge;
 * 8. #SizeError for a region without an interior pixel.
 * @{
 */

/** An 8-bit mosaic to B G R A pixels. */
ZmvStatus zmviCFAToBGRA_VNG_8u_C1C4R(const uint8_t* pSrc, RoiRect roi, RoiSize srcSize, int srcStep,
                                     const float* channelScale, uint8_t* pDst, int dstStep, CfaGrid grid);

/** An 8-bit mosaic to B G R A pixels, with 64-bit sizes and steps. */
ZmvStatus zmviCFAToBGRA_VNG_8u_C1C4R_L(const uint8_t* pSrc, RoiRectL roi, RoiSizeL srcSize, int64_t srcStep,
                                       const float* channelScale, uint8_t* pDst, int64_t dstStep,
                                       CfaGrid grid);

/** A 16-bit mosaic to B G R A pixels. */
ZmvStatus zmviCFAToBGRA_VNG_16u_C1C4R(const uint16_t* pSrc, RoiRect roi, RoiSize srcSize, int srcStep,
                                      const float* channelScale, uint16_t* pDst, int dstStep, CfaGrid grid);

/** A 16-bit mosaic to B G R A pixels, with 64-bit sizes and steps. */
ZmvStatus zmviCFAToBGRA_VNG_16u_C1C4R_L(const uint16_t* pSrc, RoiRectL roi, RoiSizeL srcSize, int64_t srcStep,
                                        const float* channelScale, uint16_t* pDst, int64_t dstStep,
                                        CfaGrid grid);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
