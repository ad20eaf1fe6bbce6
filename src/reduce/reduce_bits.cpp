// The reductions to a number of levels: their checks, and the choice of method.
#include "frame/implementations.hpp"
#include "reduce/error_diffusion.hpp"
#include "reduce/no_dither.hpp"
#include "reduce/ordered.hpp"

namespace zmv {
namespace {

// Shared by the entry points below, which differ only in the sample types and the layout they fix.
// The checks run before any pixel is handled, and the first that fails decides the status: a null
// source with a level count of 0 gives NullPointerError.
template <class S, class D>
Status reduceBits(const S* pSrc, int srcStep, D* pDst, int dstStep, RoiSize roiSize, int noise,
                  int ditherType, int levels, u8* pBuffer, reduce::ReduceBitsLayoutCode layout) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    // A row is measured as (width - 1) * stride + channels samples, which makes sense only from a
    // width of 1 up.
    if (isEmpty(roiSize)) return SizeError;
    if (!reduce::isNoiseLevel(noise)) return NoiseLevelError;
    // The upper bound follows the destination, not the source: 256 levels for 8 bits and 65536 for
    // 16, signed or not. The lower bound keeps lastLevel at 1 or more, since levelsOf divides by
    // it.
    if (levels < 2 || levels > reduce::topOf<D> + 1) return LevelCountError;
    if (!reduce::isDitherType(ditherType)) return DitherModeError;
    // Depends on both the noise and the dither type, so it follows their checks. A null pBuffer
    // passes when the chosen method needs no scratch.
    if (reduce::needsScratch(ditherType, noise) && anyNull(pBuffer)) return NullPointerError;

    // These methods take the row steps as the caller gave them, while the others get them through
    // wholeSamples. Ordered dither thus treats C4 differently from AC4, although both have a
    // stride of 4.
    const bool byteSteps = ditherType == DitherNone || (ditherType == DitherBayer && layout == reduce::c4);
    const reduce::Images<S, D> images{
        {pSrc, byteSteps ? srcStep : wholeSamples<S>(srcStep)},
        {pDst, byteSteps ? dstStep : wholeSamples<D>(dstStep)},
        roiSize,
        layout,
    };
    // Levels count from 0, so 4 of them end at index 3 and, for 8-bit samples, lie 255 / 3 = 85
    // apart.
    const int lastLevel = levels - 1;
    // The noise has been checked by now but is not passed on, so a valid value has no effect
    // without dithering.
    if (ditherType == DitherNone) {
        reduce::q5_ownNo_C0(images, lastLevel);
    } else if (ditherType != DitherBayer) {
        // Takes each accepted type other than none and Bayer, so a type newly admitted by
        // isDitherType would land here as well.
        reduce::diffuseErrors(images, lastLevel, noise, ditherType, pBuffer);
    } else if (noise == 0) {
        // Four rows of thresholds, filled before the first pixel, serve the whole image, so this
        // path does without pBuffer.
        reduce::q5_ownReduceBits_bayer(images, lastLevel);
    } else {
        // A noise of 20 gives drawNoise the limits -0.2 and 0.2. The noise joins the matrix entry
        // before both are multiplied by the step, so it counts in fractions of a level.
        reduce::q5_ownReduceBits_bayer_noise(images, lastLevel, noise, pBuffer);
    }
    return NoError;
}

}  // namespace

// With 4 levels, a sample of 100 lies 15 above level 1, which is 85. Under Bayer dither without
// noise, matrix entry 2 sets a threshold of 11.3 and gives 170, while entry 8 sets 45.3 and leaves
// 85.
Status q5_zmviReduceBits_8u_C1R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c1);
}

// The three samples of a pixel share one Bayer threshold, so equal samples stay equal and gray
// stays gray.
Status q5_zmviReduceBits_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c3);
}

// The fourth sample is reduced like the other three. An alpha that must survive needs the AC4
// form.
Status q5_zmviReduceBits_8u_C4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c4);
}

// In the Bayer paths a row of 10 pixels counts 9 * 4 + 3 = 39 samples, which ends before the last
// alpha. The alphas in between are kept out by the write mask.
Status q5_zmviReduceBits_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                 int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::ac4);
}

// Bayer dither without noise takes the fused form for the largest multiple of 4 samples and the
// separate form for the rest: of 10 samples, 8 and 2. The two can round differently, so moving
// that border can change the output.
Status q5_zmviReduceBits_16u_C1R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                 int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c1);
}

// Unlike C1, a row in this layout has no separate tail under Bayer dither: it is fused from end to
// end.
Status q5_zmviReduceBits_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                 int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c3);
}

Status q5_zmviReduceBits_16u_C4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                 int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c4);
}

Status q5_zmviReduceBits_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                  int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::ac4);
}

// Samples are worked on from 0 to 65535 and flipped back at the end, so 2 levels give -32768 and
// 32767. With Bayer noise, the fused body begins at a 16-byte boundary of the source: 30 samples
// that start 6 bytes past one split into 5 separate, 24 fused and 1 separate.
Status q5_zmviReduceBits_16s_C1R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                 int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c1);
}

Status q5_zmviReduceBits_16s_C3R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                 int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c3);
}

Status q5_zmviReduceBits_16s_C4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                 int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c4);
}

Status q5_zmviReduceBits_16s_AC4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                  int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::ac4);
}

// Bayer dither without noise divides by 257 when there are 256 levels and the rounding mode is to
// nearest. Otherwise the level is scaled by 1 / 256 and truncated: level 2 of 4 is 43690, or
// 170.66, and gives 170.
Status q5_zmviReduceBits_16u8u_C1R(const u16* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c1);
}

Status q5_zmviReduceBits_16u8u_C3R(const u16* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c3);
}

Status q5_zmviReduceBits_16u8u_C4R(const u16* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c4);
}

// The division by 257 serves this layout too, as it takes the same write mask as the general path.
Status q5_zmviReduceBits_16u8u_AC4R(const u16* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                    int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::ac4);
}

// Unlike 16u8u, this is a rounding pair: Bayer dither with noise adds 0.5 / 256 to the scaled
// level before it is truncated, and the whole row is one body in the mixed form.
Status q5_zmviReduceBits_16s8u_C1R(const i16* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c1);
}

Status q5_zmviReduceBits_16s8u_C3R(const i16* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c3);
}

// With Bayer noise, C4 has neither a body nor a bias for this pair, so the row is fused throughout
// and its codes are plainly truncated.
Status q5_zmviReduceBits_16s8u_C4R(const i16* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c4);
}

Status q5_zmviReduceBits_16s8u_AC4R(const i16* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                    int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::ac4);
}

// Of 5 levels, level 1 is 0.25, or 63.75 as a code. Bayer dither truncates that to 63 without
// noise, but with noise it adds 0.5 first and gives 64.
Status q5_zmviReduceBits_32f8u_C1R(const f32* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c1);
}

// Samples above 1 are not refused. The Bayer paths cap them at 2, whose code, far above 255, then
// saturates to 255.
Status q5_zmviReduceBits_32f8u_C3R(const f32* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c3);
}

// The 0.5 is left out for C4, so level 1 of 5 gives 63 with Bayer noise as well, where the other
// layouts give 64.
Status q5_zmviReduceBits_32f8u_C4R(const f32* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c4);
}

Status q5_zmviReduceBits_32f8u_AC4R(const f32* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                    int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::ac4);
}

// With Bayer noise, the mixed body is followed by a short fused tail. Below a width of 1200 that
// is width % 8 samples. From there on the destination's alignment counts: 1203 samples that start
// 20 bytes past a 32-byte boundary have a lead of 6, so the tail is (1203 - 6) % 8 = 5.
Status q5_zmviReduceBits_32f16u_C1R(const f32* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                    int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c1);
}

Status q5_zmviReduceBits_32f16u_C3R(const f32* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                    int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c3);
}

Status q5_zmviReduceBits_32f16u_C4R(const f32* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                    int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c4);
}

Status q5_zmviReduceBits_32f16u_AC4R(const f32* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                     int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::ac4);
}

// Codes run from 0 to 65535 and are flipped last, so code 0 is stored as -32768 and 65535 as
// 32767. Under Bayer dither without noise, a source row that is not aligned to 4 bytes is computed
// wholly in the separate form, and this is decided for each row.
Status q5_zmviReduceBits_32f16s_C1R(const f32* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                    int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c1);
}

// The source's alignment does not change the form here, as only C1 looks at it.
Status q5_zmviReduceBits_32f16s_C3R(const f32* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                    int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c3);
}

Status q5_zmviReduceBits_32f16s_C4R(const f32* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                    int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::c4);
}

// In the Bayer paths the fourth sample keeps what the destination held before. It is not copied
// from the source, so a caller who wants the source's alpha has to put it there.
Status q5_zmviReduceBits_32f16s_AC4R(const f32* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                     int noise, int ditherType, int levels, u8* pBuffer) {
    return reduceBits(pSrc, srcStep, pDst, dstStep, roiSize, noise, ditherType, levels, pBuffer, reduce::ac4);
}

}  // namespace zmv
