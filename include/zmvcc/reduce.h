/**
 * @file
 * Reduction of bit depth, with or without dithering.
 */
#ifndef ZMVCC_REDUCE_H
#define ZMVCC_REDUCE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/**
 * @defgroup reduce Bit-depth reduction
 *
 * Each sample goes to one of `levels` evenly spaced levels, which span the whole range of the destination's
 * type: 4 levels of 8 bits are 0, 85, 170 and 255. An integer source spans the range of its type, and a
 * floating-point one 0 to 1. Samples beyond that saturate, and NaN gives the lowest code. `C4` reduces alpha
 * like any channel; `AC4` leaves the destination's alone. Where the two types are the same, `pDst` may be
 * `pSrc`, with equal steps.
 *
 * `noise`, from 0 to 100, moves each pixel's threshold at random by up to that percentage of the distance
 * between two levels. #DitherNone ignores it. The noise is the same on every call, and it can lift a sample
 * that lies exactly on a level, black included. Like the ordered pattern, it starts at the region's first
 * pixel.
 *
 * `pBuffer` holds as many bytes as zmviReduceBitsGetBufferSize() reports, at any alignment, and may be null
 * where that is 0. Concurrent calls need a buffer each.
 *
 * What you might not expect:
 * - Levels are computed in single precision, in the caller's rounding mode, and mostly truncated. White can
 *   therefore come out one below the top code: 254, for 8 levels of 8 bits with #DitherBayer.
 * - From 16 bits to 8, the dithering methods keep the upper byte of a 16-bit level, whereas #DitherNone
 *   scales the level to 255. The middle one of 3 levels is 127 or 128, by the types and the method.
 * - The rounding differs with the types, the method and the layout, and between the body of a row and its
 *   ends. Equal samples can then differ by one code or, at a threshold, by one level. With #DitherBayer it
 *   also depends on the address of the row: in `32f16s_C1R` without noise, and in `16s_C1R`, `16u8u_C1R` and
 *   `32f16u_C1R` with it.
 * - Error diffusion takes one channel after another, and the errors of a channel's last rows flow into the
 *   first rows of the next.
 * - Steps are floored to whole samples, except with #DitherNone and in `C4` with #DitherBayer.
 *
 * The checks, in order: #NullPointerError for a null image; #SizeError for a width or height below 1;
 * #NoiseLevelError; #LevelCountError unless `levels` is from 2 to 256, or to 65536 for a 16-bit destination;
 * #DitherModeError; and #NullPointerError for a null buffer that is needed.
 * @{
 */

/** One of #ReduceBitsDither. */
typedef int ReduceBitsDitherType;

/** The ways to choose between the levels below and above a sample. */
enum ReduceBitsDither {
    DitherNone = 0,              /**< The nearer one; the lower for a tie. */
    DitherFloydSteinberg = 1,    /**< Error diffusion into the next row. */
    DitherJarvisJudiceNinke = 2, /**< Error diffusion into the next two rows. */
    DitherStucki = 3,            /**< The same with weights that fall off faster. */
    DitherBayer = 4              /**< Ordered dither: thresholds from a 4x4 matrix. */
};

/**
 * Sets `*pSize` to the bytes of scratch that a reduction needs, which may be 0. Neither the height nor
 * `channelCode` changes the size.
 *
 * The checks, in order: #NullPointerError; #SizeError for a width below 1; #ChannelCodeError unless
 * `channelCode` is 1, 3, 4 or 9; #NoiseLevelError; #DitherModeError; and #SizeError for a size above
 * INT32_MAX. An error leaves `*pSize` alone.
 */
ZmvStatus zmviReduceBitsGetBufferSize(int channelCode, RoiSize roiSize, int noise,
                                      ReduceBitsDitherType ditherType, int* pSize);

/**
 * Gray to one bit a pixel, which is set where the sample, with any diffused error, is above `threshold`.
 *
 * Bits fill each byte from the most significant down. A row begins at bit `dstBitOffset` modulo 8 of its
 * first byte: an offset of 8 or more skips no bytes. The other bits of a row's first and last byte keep their
 * values. `unused1` and `unused2` are not read. `ditherType` is #DitherNone, or #DitherStucki with the buffer
 * that zmviReduceBitsGetBufferSize() reports for it without noise.
 *
 * The checks, in order: #NullPointerError for a null image; #SizeError for a width or height below 1 or a
 * negative offset; #DitherModeError; and #NullPointerError for a null buffer with #DitherStucki.
 */
ZmvStatus zmviReduceBits_8u1u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  int dstBitOffset, RoiSize roiSize, int unused1, int unused2,
                                  ReduceBitsDitherType ditherType, uint8_t threshold, uint8_t* pBuffer);

/** One channel of 8-bit samples. */
ZmvStatus zmviReduceBits_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize,
                                int noise, ReduceBitsDitherType ditherType, int levels, uint8_t* pBuffer);

/** Three channels of 8-bit samples. */
ZmvStatus zmviReduceBits_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize,
                                int noise, ReduceBitsDitherType ditherType, int levels, uint8_t* pBuffer);

/** Four channels of 8-bit samples. */
ZmvStatus zmviReduceBits_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, RoiSize roiSize,
                                int noise, ReduceBitsDitherType ditherType, int levels, uint8_t* pBuffer);

/** Four channels of 8-bit samples; alpha is kept. */
ZmvStatus zmviReduceBits_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                 uint8_t* pBuffer);

/** One channel of unsigned 16-bit samples. */
ZmvStatus zmviReduceBits_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                 RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                 uint8_t* pBuffer);

/** Three channels of unsigned 16-bit samples. */
ZmvStatus zmviReduceBits_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                 RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                 uint8_t* pBuffer);

/** Four channels of unsigned 16-bit samples. */
ZmvStatus zmviReduceBits_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                 RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                 uint8_t* pBuffer);

/** Four channels of unsigned 16-bit samples; alpha is kept. */
ZmvStatus zmviReduceBits_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                  uint8_t* pBuffer);

/** One channel of signed 16-bit samples. */
ZmvStatus zmviReduceBits_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                 RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                 uint8_t* pBuffer);

/** Three channels of signed 16-bit samples. */
ZmvStatus zmviReduceBits_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                 RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                 uint8_t* pBuffer);

/** Four channels of signed 16-bit samples. */
ZmvStatus zmviReduceBits_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                 RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                 uint8_t* pBuffer);

/** Four channels of signed 16-bit samples; alpha is kept. */
ZmvStatus zmviReduceBits_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                  uint8_t* pBuffer);

/** One channel, from unsigned 16-bit to 8-bit samples. */
ZmvStatus zmviReduceBits_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                   uint8_t* pBuffer);

/** Three channels, from unsigned 16-bit to 8-bit samples. */
ZmvStatus zmviReduceBits_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                   uint8_t* pBuffer);

/** Four channels, from unsigned 16-bit to 8-bit samples. */
ZmvStatus zmviReduceBits_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                   uint8_t* pBuffer);

/** Four channels, from unsigned 16-bit to 8-bit samples; alpha is kept. */
ZmvStatus zmviReduceBits_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                    uint8_t* pBuffer);

/** One channel, from signed 16-bit to 8-bit samples. */
ZmvStatus zmviReduceBits_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                   uint8_t* pBuffer);

/** Three channels, from signed 16-bit to 8-bit samples. */
ZmvStatus zmviReduceBits_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                   uint8_t* pBuffer);

/** Four channels, from signed 16-bit to 8-bit samples. */
ZmvStatus zmviReduceBits_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                   uint8_t* pBuffer);

/** Four channels, from signed 16-bit to 8-bit samples; alpha is kept. */
ZmvStatus zmviReduceBits_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                    uint8_t* pBuffer);

/** One channel, from floating-point to 8-bit samples. */
ZmvStatus zmviReduceBits_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                   uint8_t* pBuffer);

/** Three channels, from floating-point to 8-bit samples. */
ZmvStatus zmviReduceBits_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                   uint8_t* pBuffer);

/** Four channels, from floating-point to 8-bit samples. */
ZmvStatus zmviReduceBits_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                   uint8_t* pBuffer);

/** Four channels, from floating-point to 8-bit samples; alpha is kept. */
ZmvStatus zmviReduceBits_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                    uint8_t* pBuffer);

/** One channel, from floating-point to unsigned 16-bit samples. */
ZmvStatus zmviReduceBits_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                    uint8_t* pBuffer);

/** Three channels, from floating-point to unsigned 16-bit samples. */
ZmvStatus zmviReduceBits_32f16u_C3R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                    uint8_t* pBuffer);

/** Four channels, from floating-point to unsigned 16-bit samples. */
ZmvStatus zmviReduceBits_32f16u_C4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                    uint8_t* pBuffer);

/** Four channels, from floating-point to unsigned 16-bit samples; alpha is kept. */
ZmvStatus zmviReduceBits_32f16u_AC4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                     uint8_t* pBuffer);

/** One channel, from floating-point to signed 16-bit samples. */
ZmvStatus zmviReduceBits_32f16s_C1R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                    uint8_t* pBuffer);

/** Three channels, from floating-point to signed 16-bit samples. */
ZmvStatus zmviReduceBits_32f16s_C3R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                    uint8_t* pBuffer);

/** Four channels, from floating-point to signed 16-bit samples. */
ZmvStatus zmviReduceBits_32f16s_C4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                    uint8_t* pBuffer);

/** Four channels, from floating-point to signed 16-bit samples; alpha is kept. */
ZmvStatus zmviReduceBits_32f16s_AC4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     RoiSize roiSize, int noise, ReduceBitsDitherType ditherType, int levels,
                                     uint8_t* pBuffer);

/** @} */

#ifdef __cplusplus
}
#endif

#endif
