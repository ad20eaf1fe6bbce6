/**
 * @file
 * YCbCr from one sampling to another with filters, and deinterlacing. chroma.h describes the layouts.
 */
#ifndef ZMVCC_CHROMA_FILTERS_H
#define ZMVCC_CHROMA_FILTERS_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup chromaFiltered 4:2:0 to 4:2:2, interpolated
 * @ingroup chroma
 *
 * Chroma row 2k is the source's row k. With C for the source's rows, repeated past both edges, row 2k + 1 is
 *
 *     (9 * (C[k] + C[k + 1]) - C[k - 1] - C[k + 2] + 8) >> 4
 *
 * limited to 0 to 255. The unit is 2x8, so **up to seven rows are left unwritten** without a warning.
 * @{
 */

/** 4:2:0 planes Y, Cb, Cr of I420 to 4:2:2 planes Y, Cb, Cr. */
ZmvStatus zmviYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                               uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:2:0 planes Y, Cr, Cb of YV12 to 4:2:2 planes Y, Cb, Cr. */
ZmvStatus zmviYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                               uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:2:0 luma and Cb Cr pairs (NV12) to 4:2:2 planes Y, Cb, Cr. */
ZmvStatus zmviYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                                 int srcCbCrStep, uint8_t* const pDst[3],
                                                 const int dstStep[3], RoiSize roiSize);

/** @} */

/**
 * @defgroup chromaInterlaced Between 4:2:2 and 4:2:0, interlaced
 * @ingroup chroma
 *
 * Even rows are one field and odd rows the other, and the two never mix. From 4:2:2 chroma rows S:
 *
 *     row 2k     = (3 * S[4k]     +     S[4k + 2] + 2) >> 2
 *     row 2k + 1 = (    S[4k + 1] + 3 * S[4k + 3] + 2) >> 2
 *
 * From 4:2:0 chroma rows C, the first two and the last two rows are copies, and between them:
 *
 *     row 4k + 2 = (5 * C[2k]     + 3 * C[2k + 2] + 4) >> 3
 *     row 4k + 3 = (7 * C[2k + 1] +     C[2k + 3] + 4) >> 3
 *     row 4k + 4 = (    C[2k]     + 7 * C[2k + 2] + 4) >> 3
 *     row 4k + 5 = (3 * C[2k + 1] + 5 * C[2k + 3] + 4) >> 3
 *
 * The unit is 2x4. A size that had to be rounded down returns #SizeNotMultipleWarning.
 * @{
 */

/** 4:2:2 planes Y, Cb, Cr to 4:2:0 planes Y, Cb, Cr of I420. */
ZmvStatus zmviYCbCr422To420_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** Packed Cb Y Cr Y to 4:2:0 planes Y, Cb, Cr of I420. */
ZmvStatus zmviCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                                    const int dstStep[3], RoiSize roiSize);

/** 4:2:0 planes Y, Cb, Cr of I420 to 4:2:2 planes Y, Cb, Cr. */
ZmvStatus zmviYCbCr420To422_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:2:0 planes Y, Cb, Cr of I420 to packed Cb Y Cr Y (UYVY). */
ZmvStatus zmviYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                                    uint8_t* pDst, int dstStep, RoiSize roiSize);

/** @} */

/**
 * @defgroup chromaResampled Between 4:2:0 and 4:1:1 or 1620, resampled
 * @ingroup chroma
 *
 * The unit is 4x4. A size that is not a multiple of it is not rounded: it returns #SizeError.
 * @{
 */

/**
 * 4:2:0 planes Y, Cb, Cr of I420 to 4:1:1 planes Y, Cb, Cr. Keeps the even samples of each chroma row, and
 * puts their means with the next row between; the last row comes twice. Means round up in each whole 32
 * samples of a destination row, and truncate in the rest. The height need only be even.
 */
ZmvStatus zmviYCbCr420To411_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3],
                                   const int dstStep[3], RoiSize roiSize);

/**
 * 4:1:1 planes Y, Cb, Cr to 4:2:0 planes Y, Cb, Cr of I420. Keeps the even chroma rows, and puts the mean of
 * each sample and the next between them; the last sample comes twice. Means round up in each 16 source
 * samples that another sample follows, and truncate in the rest.
 */
ZmvStatus zmviYCbCr411To420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3],
                                   const int dstStep[3], RoiSize roiSize);

/**
 * 1620 planes Y, Cb, Cr to 4:2:0 planes Y, Cb, Cr of I420. Widens each chroma row as
 * zmviYCbCr411To420_8u_P3R() does, and puts the mean of each widened row and the next between them, rounded
 * in the same columns. The last row is each sample of the last source row twice.
 */
ZmvStatus zmviYCbCr1620To420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                    uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/**
 * 4:2:0 planes Y, Cb, Cr of I420 to 1620 planes Y, Cb, Cr. Keeps the even samples of the even chroma rows.
 */
ZmvStatus zmviYCbCr420To1620_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                    uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** @} */

/**
 * @defgroup chromaDeinterlace Deinterlacing
 * @ingroup chroma
 *
 * Blends the two fields of a frame. A luma row c, between the rows u and d, becomes `(u + 2 * c + d) >> 2`;
 * at the edge of the frame it stands in for its missing neighbour. A chroma row becomes its mean with the
 * next, and the frame's last its mean with the one before, if there is one.
 *
 * In the columns that each operation names, means round up instead of truncating, and luma is
 * `mean(mean(c, u), mean(c, d))`. That can be 1 more, so slices and whole frames can differ by 1.
 *
 * The pointers and the size are those of the slice. **Middle and last slices read and write rows above their
 * pointers.** For a slice of H rows:
 *
 * | Slice | Luma rows written | Luma rows read | Chroma rows written (4:2:0) | Chroma rows read |
 * |---|---|---|---|---|
 * | #SliceFirst | 0 to H - 3 | 0 to H - 2 | 0 to H/2 - 2 | 0 to H/2 - 1 |
 * | #SliceMiddle | -2 to H - 3 | -3 to H - 2 | -1 to H/2 - 2 | -1 to H/2 - 1 |
 * | #SliceLast | -2 to H - 1 | -3 to H - 1 | -1 to H/2 - 1 | -1 to H/2 - 1 |
 * | #SliceWhole | 0 to H - 1 | 0 to H - 1 | 0 to H/2 - 1 | 0 to H/2 - 1 |
 *
 * Slices of even heights, the first of at least 4 rows, write each row of a frame once, so they may be
 * converted in any order or concurrently. The unit is 2x2.
 * @{
 */

/** One of #DeinterlaceSliceCode. A value that means none of them converts nothing and returns #NoError. */
typedef int DeinterlaceSlice;

/** Which part of a frame a call converts. */
enum DeinterlaceSliceCode {
    SliceFirst = 1,  /**< The top slice. */
    SliceMiddle = 4, /**< A slice with others above and below it. */
    SliceLast = 16,  /**< The bottom slice. */
    SliceWhole = 21  /**< The whole frame. So is every value that has these three bits set, such as -1. */
};

/**
 * 4:2:0 luma and Cb Cr pairs (NV12) to packed Y Cb Y Cr (YUY2). Each chroma row serves two rows.
 *
 * Means round up in each whole 32 pixels of a row. In the first two and last two rows of the frame, they do
 * so in each whole 8 pixels for a slice, and nowhere for #SliceWhole.
 *
 * A first slice of 2 rows writes rows 0 and 1, and **reads luma row 2 and chroma row 1**, below itself.
 */
ZmvStatus zmviYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                                 int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize,
                                                 DeinterlaceSlice slice);

/**
 * 4:2:0 luma and Cb Cr pairs (NV12) to 4:2:0 planes Y, Cb, Cr of I420. Despite the name, **plane 1 gets Cb**.
 * A width or height below 1 is reported before a null among the destination's planes.
 *
 * Means round up in each whole 16 samples of a row of each plane, except in the first and last luma row and
 * the last chroma row of #SliceWhole.
 *
 * **First and last slices depend on alignment.** A call is aligned if its size, once rounded down to even, is
 * a multiple of 64x16, `srcYStep` and all five plane addresses are multiples of 16, and the other steps are
 * multiples of 32. Otherwise a last slice truncates everywhere, and where a first slice rounds luma up it
 * takes `mean(c, mean(u, d))`.
 *
 * A first slice of 2 rows reads both luma rows and writes luma row 0 alone.
 */
ZmvStatus zmviYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                                 int srcCbCrStep, uint8_t* const pDst[3],
                                                 const int dstStep[3], RoiSize roiSize,
                                                 DeinterlaceSlice slice);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
