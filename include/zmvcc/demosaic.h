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

#ifdef __cplusplus
}
#endif

#endif
