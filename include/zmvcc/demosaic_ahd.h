/**
 * @file
 * Adaptive homogeneity-directed demosaicing.
 */
#ifndef ZMVCC_DEMOSAIC_AHD_H
#define ZMVCC_DEMOSAIC_AHD_H

#include "demosaic.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup demosaicAhd Adaptive homogeneity-directed (AHD) demosaicing
 * @ingroup demosaic
 *
 * Each pixel gets two candidate colours, one with green interpolated along the row and one along the column.
 * The 3 x 3 pixels around it vote for the candidate in which they are more like their neighbours, and that
 * one is written as R, G, B, unblended. The measured sample always comes out unchanged. Likeness is judged in
 * integer BT.601 luma and chroma, with the 8-bit weights and rounding term at both depths; all other
 * divisions round down. Samples up to five pixels around the region are read, and the image is mirrored at
 * its edges without repeating them.
 *
 * A tied vote goes as the pixel to its left did. It goes to the horizontal candidate in the first column of
 * the region and, in the rows of the region's interior, in the interior's first column and the one after its
 * last. The interior is the whole RGGB cells of the region that lie at least five pixels from every edge of
 * the image. So an image converted in pieces can differ from one converted whole, but only at tied pixels.
 *
 * A negative `roi.x` or `roi.y` moves the region to 0 without shortening it, and `pDst` addresses the first
 * pixel of the moved region. Steps are in bytes and need not be whole samples.
 *
 * `scratchBuffer` addresses the first of 30 work rows, `scratchStep` bytes apart; the 16-bit form ignores the
 * lowest bit of that step. Each row has six samples more than the clipped region is wide, though two more
 * suffice for the last. They must not overlap one another, the images, or the rows of a concurrent call.
 * Their size is not checked, and what they hold is undefined on return. A call uses under 64 KiB of stack.
 *
 * Each returns #NullPointerError for a null `pSrc` or `pDst`, then #SizeError for an image narrower or lower
 * than 5, then #GridValueError, then #NoError for an empty region, and last #NullPointerError for a null
 * `scratchBuffer`.
 * @{
 */

/** An 8-bit mosaic to R G B pixels. */
ZmvStatus zmviDemosaicAHD_8u_C1C3R(const uint8_t* pSrc, RoiRect roi, RoiSize srcSize, int srcStep,
                                   uint8_t* pDst, int dstStep, CfaGrid grid, uint8_t* scratchBuffer,
                                   int scratchStep);

/** A 16-bit mosaic to R G B pixels. Red and blue saturate at 65535, whatever the depth of the sensor. */
ZmvStatus zmviDemosaicAHD_16u_C1C3R(const uint16_t* pSrc, RoiRect roi, RoiSize srcSize, int srcStep,
                                    uint16_t* pDst, int dstStep, CfaGrid grid, uint16_t* scratchBuffer,
                                    int scratchStep);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
