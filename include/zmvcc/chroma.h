/**
 * @file
 * YCbCr from one layout or sampling to another by moving samples, and 12-bit packing.
 */
#ifndef ZMVCC_CHROMA_H
#define ZMVCC_CHROMA_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup chroma YCbCr layouts and samplings
 *
 * These change where 8-bit samples lie and how many chroma samples there are. None converts colours, and all
 * but the deinterlacers leave luma as it is.
 *
 * | Sampling | Pixels that share a Cb and a Cr |
 * |---|---|
 * | 4:2:2 | 2 wide, 1 high |
 * | 4:2:0 | 2 wide, 2 high |
 * | 4:1:1 | 4 wide, 1 high |
 * | 1620 | 4 wide, 4 high |
 *
 * `P3` is three planes with a step each: at 4:2:0, those of I420, or of YV12 in the order Y, Cr, Cb. `P2` is
 * a plane of luma and one of chroma pairs: NV12 at 4:2:0, or NV21 where the pairs are Cr Cb.
 * `C2` is packed 4:2:2, four bytes to two pixels: `YCbCr422` is Y Cb Y Cr (YUY2), `YCrCb422` is Y Cr Y Cb
 * (YVYU) and `CbYCr422` is Cb Y Cr Y (UYVY).
 *
 * The size is that of the luma. Each group names its unit. Unless it says otherwise, a size is rounded down
 * to whole units **without a warning**, and the columns and rows cut off are neither read nor written.
 *
 * Each returns #NullPointerError for a null pointer or plane, then #SizeError for a size below one unit, then
 * #NullPointerError for a null array of steps. Where the height is not tested, one below 1 writes nothing and
 * returns #NoError.
 */

/**
 * @defgroup chromaRepack Another layout of the same sampling
 * @ingroup chroma
 *
 * Samples only change places. The unit is 2x1 for 4:2:2, 2x2 for 4:2:0 and 4x1 for 4:1:1.
 * @{
 */

/** 4:2:0 luma and Cb Cr pairs (NV12) to 4:2:0 planes Y, Cb, Cr of I420. */
ZmvStatus zmviYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep,
                                uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:2:0 planes Y, Cb, Cr of I420 to 4:2:0 luma and Cb Cr pairs (NV12). */
ZmvStatus zmviYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY,
                                int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/**
 * 4:2:0 luma and Cb Cr pairs (NV12) to 4:2:0 planes Y, Cb, Cr of I420. Despite the name, **plane 1 gets Cb**.
 * A width or height below 1 is reported before a null among the destination's planes.
 */
ZmvStatus zmviYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                          int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3],
                                          RoiSize roiSize);

/** 4:2:0 planes Y, Cr, Cb of YV12 to 4:2:0 luma and Cb Cr pairs (NV12). */
ZmvStatus zmviYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY,
                                          int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** 4:1:1 luma and Cb Cr pairs to 4:1:1 planes Y, Cb, Cr. The height is not tested. */
ZmvStatus zmviYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep,
                                uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:1:1 planes Y, Cb, Cr to 4:1:1 luma and Cb Cr pairs. The height is not tested. */
ZmvStatus zmviYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY,
                                int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** 4:2:2 planes Y, Cb, Cr to packed Y Cb Y Cr (YUY2). */
ZmvStatus zmviYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                int dstStep, RoiSize roiSize);

/** 4:2:2 planes Y, Cb, Cr to packed Y Cr Y Cb (YVYU). The height is not tested. */
ZmvStatus zmviYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                          int dstStep, RoiSize roiSize);

/** 4:2:2 planes Y, Cb, Cr to packed Cb Y Cr Y (UYVY). Returns #SizeNotMultipleWarning for an odd width. */
ZmvStatus zmviYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                          int dstStep, RoiSize roiSize);

/** Packed Y Cb Y Cr to 4:2:2 planes Y, Cb, Cr. A null `dstStep` is reported before a bad size. */
ZmvStatus zmviYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                const int dstStep[3], RoiSize roiSize);

/** Packed Y Cr Y Cb to 4:2:2 planes Y, Cb, Cr. */
ZmvStatus zmviYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize);

/** Packed Cb Y Cr Y to 4:2:2 planes Y, Cb, Cr. */
ZmvStatus zmviCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize);

/** Packed Y Cb Y Cr to packed Cb Y Cr Y (UYVY). Works in place. */
ZmvStatus zmviYCbCr422ToCbYCr422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                        RoiSize roiSize);

/** Packed Cb Y Cr Y to packed Y Cb Y Cr (YUY2). Works in place. */
ZmvStatus zmviCbYCr422ToYCbCr422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                        RoiSize roiSize);

/** Packed Y Cb Y Cr to packed Y Cr Y Cb (YVYU). The height is not tested. Works in place. */
ZmvStatus zmviYCbCr422ToYCrCb422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                        RoiSize roiSize);

/**
 * The luma of packed Y Cb Y Cr (YUY2). The unit is 1x1, and only the first `2 * width - 1` bytes of a source
 * row are read.
 */
ZmvStatus zmviYCbCr422ToGray_8u_C2C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      RoiSize roiSize);

/** @} */

/**
 * @defgroup chroma422And420 Between 4:2:2 and 4:2:0
 * @ingroup chroma
 *
 * 4:2:0 keeps the chroma of the even rows, without averaging. 4:2:2 gets each chroma row twice. The unit is
 * 2x2. See also @ref chromaFiltered and @ref chromaInterlaced.
 * @{
 */

/** 4:2:2 planes Y, Cb, Cr to 4:2:0 planes Y, Cb, Cr of I420. */
ZmvStatus zmviYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:2:2 planes Y, Cb, Cr to 4:2:0 luma and Cb Cr pairs (NV12). */
ZmvStatus zmviYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY,
                                          int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** Packed Y Cb Y Cr to 4:2:0 planes Y, Cb, Cr of I420. */
ZmvStatus zmviYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize);

/** Packed Y Cb Y Cr to 4:2:0 planes Y, Cr, Cb of YV12. */
ZmvStatus zmviYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize);

/** Packed Y Cr Y Cb to 4:2:0 planes Y, Cb, Cr of I420. */
ZmvStatus zmviYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize);

/** Packed Cb Y Cr Y to 4:2:0 planes Y, Cb, Cr of I420. */
ZmvStatus zmviCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize);

/** Packed Cb Y Cr Y to 4:2:0 planes Y, Cr, Cb of YV12. */
ZmvStatus zmviCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize);

/** Packed Y Cb Y Cr to 4:2:0 luma and Cb Cr pairs (NV12). */
ZmvStatus zmviYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                          uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** Packed Y Cb Y Cr to 4:2:0 luma and Cr Cb pairs (NV21). */
ZmvStatus zmviYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                          uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** Packed Cb Y Cr Y to 4:2:0 luma and Cb Cr pairs (NV12). */
ZmvStatus zmviCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                          uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** 4:2:0 planes Y, Cb, Cr of I420 to 4:2:2 planes Y, Cb, Cr. */
ZmvStatus zmviYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:2:0 planes Y, Cr, Cb of YV12 to 4:2:2 planes Y, Cb, Cr. */
ZmvStatus zmviYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:2:0 luma and Cb Cr pairs (NV12) to 4:2:2 planes Y, Cb, Cr. */
ZmvStatus zmviYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                          int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3],
                                          RoiSize roiSize);

/** 4:2:0 planes Y, Cr, Cb of YV12 to packed Y Cb Y Cr (YUY2). */
ZmvStatus zmviYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                          int dstStep, RoiSize roiSize);

/** 4:2:0 planes Y, Cr, Cb of YV12 to packed Cb Y Cr Y (UYVY). */
ZmvStatus zmviYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                          int dstStep, RoiSize roiSize);

/** 4:2:0 luma and Cb Cr pairs (NV12) to packed Y Cb Y Cr (YUY2). */
ZmvStatus zmviYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                          int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** 4:2:0 luma and Cb Cr pairs (NV12) to packed Cb Y Cr Y (UYVY). */
ZmvStatus zmviYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                          int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** @} */

/**
 * @defgroup chroma422And411 Between 4:2:2 and 4:1:1
 * @ingroup chroma
 *
 * 4:1:1 keeps the even chroma samples of each row, without averaging. 4:2:2 gets each sample twice. The unit
 * is 4x1.
 * @{
 */

/** 4:2:2 planes Y, Cb, Cr to 4:1:1 planes Y, Cb, Cr. The height is not tested. */
ZmvStatus zmviYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:2:2 planes Y, Cb, Cr to 4:1:1 luma and Cb Cr pairs. The height is not tested. */
ZmvStatus zmviYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY,
                                          int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** Packed Y Cb Y Cr to 4:1:1 planes Y, Cb, Cr. */
ZmvStatus zmviYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize);

/** Packed Y Cr Y Cb to 4:1:1 planes Y, Cb, Cr. The height is not tested. */
ZmvStatus zmviYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize);

/** Packed Cb Y Cr Y to 4:1:1 planes Y, Cb, Cr. The height is not tested. */
ZmvStatus zmviCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], RoiSize roiSize);

/** Packed Y Cb Y Cr to 4:1:1 luma and Cb Cr pairs. The height is not tested. */
ZmvStatus zmviYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                          uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** 4:1:1 planes Y, Cb, Cr to 4:2:2 planes Y, Cb, Cr. The height is not tested. */
ZmvStatus zmviYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:1:1 planes Y, Cb, Cr to 4:2:2 planes Y, Cr, Cb. The height is not tested. */
ZmvStatus zmviYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:1:1 luma and Cb Cr pairs to 4:2:2 planes Y, Cb, Cr. The height is not tested. */
ZmvStatus zmviYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                          int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3],
                                          RoiSize roiSize);

/** 4:1:1 planes Y, Cb, Cr to packed Y Cb Y Cr (YUY2). The height is not tested. */
ZmvStatus zmviYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                          int dstStep, RoiSize roiSize);

/** 4:1:1 planes Y, Cb, Cr to packed Y Cr Y Cb (YVYU). The height is not tested. */
ZmvStatus zmviYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                          int dstStep, RoiSize roiSize);

/** 4:1:1 luma and Cb Cr pairs to packed Y Cb Y Cr (YUY2). The height is not tested. */
ZmvStatus zmviYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                          int srcCbCrStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** @} */

/**
 * @defgroup chroma411And420 Between 4:1:1 and 4:2:0, reversibly
 * @ingroup chroma
 *
 * Chroma is rearranged, not resampled: 4:1:1 rows 2k and 2k + 1 are the even and the odd samples of 4:2:0
 * row k. The unit is 4x2. See also @ref chromaResampled.
 * @{
 */

/** 4:1:1 planes Y, Cb, Cr to 4:2:0 planes Y, Cb, Cr of I420. */
ZmvStatus zmviYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3], RoiSize roiSize);

/** 4:1:1 planes Y, Cb, Cr to 4:2:0 luma and Cb Cr pairs (NV12). */
ZmvStatus zmviYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY,
                                          int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** 4:1:1 luma and Cb Cr pairs to 4:2:0 planes Y, Cb, Cr of I420. */
ZmvStatus zmviYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                          int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3],
                                          RoiSize roiSize);

/** 4:1:1 luma and Cb Cr pairs to 4:2:0 planes Y, Cr, Cb of YV12. */
ZmvStatus zmviYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                          int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3],
                                          RoiSize roiSize);

/** 4:2:0 luma and Cb Cr pairs (NV12) to 4:1:1 planes Y, Cb, Cr. */
ZmvStatus zmviYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                          int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3],
                                          RoiSize roiSize);

/** 4:2:0 planes Y, Cb, Cr of I420 to 4:1:1 luma and Cb Cr pairs. */
ZmvStatus zmviYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY,
                                          int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** 4:2:0 planes Y, Cr, Cb of YV12 to 4:1:1 luma and Cb Cr pairs. */
ZmvStatus zmviYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY,
                                          int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, RoiSize roiSize);

/** @} */

/**
 * @defgroup packed12 12-bit packing
 *
 * A packed row holds two samples in three bytes, the highest bits first: 0x123 and 0x456 are the bytes 0x12,
 * 0x34, 0x56. An odd last sample takes two bytes and ends in four zero bits, so a row has
 * `(3 * width + 1) / 2` bytes.
 *
 * Each returns #NullPointerError for a null pointer, then #SizeError for a width or height below 1, then
 * #StepError for a step below 1.
 * @{
 */

/** Packs the low 12 bits of each sample. The top four are dropped, not saturated. */
ZmvStatus zmviPack_16u12u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize);

/** Unpacks to samples of 0 to 4095. */
ZmvStatus zmviUnpack_12u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                RoiSize roiSize);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
