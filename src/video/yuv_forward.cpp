// RGB to analogue YUV.
#include "frame/implementations.hpp"
#include "video/check_orders.hpp"
#include "video/encode.hpp"
#include "video/yuv_forward_forms.hpp"

namespace zmv {
namespace {

using namespace video;

using RgbPixels = Interleaved<const u8, 3>;
using RgbPlanes = Planes<const u8, 3>;

// Two operations round differently when every row of every plane starts at a multiple of 16.
bool allRowsAligned(RgbPixels source, const Planes<u8, 3>& destination) {
    // Row y starts at origin + y * step, so both have to be multiples of 16: origin 32 and step 48
    // put row 1 at 80, still aligned, while step 40 would put it at 72.
    const auto aligned = [](const auto& view) {
        return misalignment(view.origin, 16) == 0 && view.step % 16 == 0;
    };
    // One misaligned plane is enough to choose the other rounding. The chroma planes may have
    // steps of their own, so each plane is tested.
    return aligned(source) && std::all_of(destination.plane.begin(), destination.plane.end(), aligned);
}

// The row is cut in three. Width 37 gives columns 0 to 31 to the first form, the pairs from 32 to
// 35 to the second, and column 36 to the odd-pixel form. The forms round differently, so moving a
// cut changes output bytes.
void q5_myRGBToYUV422(RgbPlanes source, Planes<u8, 3> planes, Size size) {
    const Planar422<u8> destination{planes};
    encodePairs<YuvPairQuarter, YuvPairQ16Truncated>(source, destination, size, roundDown(size.width, 16));
    encodeOddPixel<YuvOddPixelQ15<0, 0>>(source, destination, size);
}

// `aligned` comes from the caller because a merged image must take the unaligned forms whatever
// its addresses are. YuvPairQ14<0> finishes the row in one case and does its body in the other.
void q5_myRGBToYUV422(RgbPixels source, Planes<u8, 3> planes, Size size, bool aligned) {
    const Planar422<u8> destination{planes};
    const i64 body = roundDown(size.width, 16);
    if (aligned) {
        encodePairs<YuvRoundedTerms, YuvPairQ14<0>>(source, destination, size, body);
    } else {
        encodePairs<YuvPairQ14<0>, YuvPairQ16Truncated>(source, destination, size, body);
    }
    // With these addends U is taken from the luma rounded to nearest and V from the luma rounded
    // down. The planar overload passes zeros, which take both from the luma rounded up.
    encodeOddPixel<YuvOddPixelQ15<0x3FFF, 0x7FFF>>(source, destination, size);
}

// One form does all columns, so there is no cut at a multiple of 16. An odd last column has no
// chroma sample and is left out: width 7 converts columns 0 to 5. The warning is worked out after
// the pixels are written, so a caller that gets it still has its output.
Status q5_myRGBToYUV420(RgbPlanes source, Planes<u8, 3> planes, Size size) {
    encodeColumns<YuvBlockQ16>(source, Planar420<u8>{planes}, Span{0, roundDown(size.width, 2)}, size.height);
    return warnUnlessMultipleOf(size, {2, 2});
}

// Alignment matters only to the columns after the last multiple of 8, as the body has the same
// form either way.
Status q5_myRGBToYUV420(RgbPixels source, Planes<u8, 3> planes, Size size) {
    const Planar420<u8> destination{planes};
    const i64 body = roundDown(size.width, 8);
    if (allRowsAligned(source, planes)) {
        encodePairs<YuvRoundedTerms, YuvBlockQ14<0>>(source, destination, size, body);
    } else {
        // The addend 2 is in units of 2^-14, so it changes a luma only if the low 14 bits of its
        // weighted sum are 16382 or 16383: a sum of 16382 gives 1 here and 0 in the aligned case.
        encodePairs<YuvRoundedTerms, YuvBlockQ14<2>>(source, destination, size, body);
    }
    return warnUnlessMultipleOf(size, {2, 2});
}

}  // namespace

// Null is tested before the size, so a call that fails both tests reports the null pointer.
Status q5_zmviRGBToYUV_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    encode<YuvFlooredTerms, YuvQ16Truncated>(viewC3(pSrc, srcStep), viewC3(pDst, dstStep), roiSize,
                                             roundDown(roiSize.width, 16));
    return NoError;
}

// Every column takes the same rounded form, so a pixel's result does not depend on its position or
// on the width.
Status q5_zmviRGBToYUV_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    encodeColumns<YuvQ16Rounded>(viewAC4(pSrc, srcStep), viewAC4(pDst, dstStep), Span{0, roiSize.width},
                                 roiSize.height);
    return NoError;
}

// The forms are those of the C3R function, but the cut is at a multiple of 8. At width 24 columns
// 16 to 23 take the first form here and the second one there, so the two outputs may differ.
Status q5_zmviRGBToYUV_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], int dstStep,
                                RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    encode<YuvFlooredTerms, YuvQ16Truncated>(viewC3(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize,
                                             roundDown(roiSize.width, 8));
    return NoError;
}

// Both forms use the same matrix. The first floors each product before adding, the second adds
// exact products and shifts once, so the cut can show in the low bit.
Status q5_zmviRGBToYUV_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3], int dstStep,
                              RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    encode<YuvFlooredTerms, YuvForwardQ15>(viewPlanes(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize,
                                           roundDown(roiSize.width, 16));
    return NoError;
}

Status q5_zmviRGBToYUV_8u_AC4P4R(const u8* pSrc, int srcStep, u8* const pDst[4], int dstStep,
                                 RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    // All four planes are written through viewPlanes<4>, so the fourth pointer gets its own test
    // before any view is made.
    if (anyNull(pDst[3])) return NullPointerError;
    // The addend 1 rounds the halving of the doubled luma: 201 becomes 202 and then 101, where
    // plain halving would give 100.
    encode<YuvDoubledLuma<1>, YuvQ16Rounded>(viewC4(pSrc, srcStep), viewPlanes<4>(pDst, dstStep), roiSize,
                                             roundDown(roiSize.width, 8));
    return NoError;
}

// Width 19 takes columns 0 to 15 with the first form, the pair 16 and 17 with the second, and
// column 18 alone, whose chroma comes from that single pixel.
Status q5_zmviRGBToYUV422_8u_C3C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    const auto source = viewC3(pSrc, srcStep);
    const auto destination = viewPacked422<YCbYCr>(pDst, dstStep);
    encodePairs<YuvPairQ14<1>, YuvQ16Rounded>(source, destination, roiSize, roundDown(roiSize.width, 16));
    encodeOddPixel<YuvQ16Rounded>(source, destination, roiSize);
    return NoError;
}

Status q5_zmviRGBToYUV422_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                   RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, dstStep)) return failure;
    const auto source = viewC3(pSrc, srcStep);
    const auto planes = viewPlanes(pDst, dstStep);
    q5_myRGBToYUV422(source, planes, roiSize, allRowsAligned(source, planes));
    return NoError;
}

Status q5_zmviRGBToYUV422_8u_C3P3(const u8* pSrc, u8* const pDst[3], RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    const i64 width = roiSize.width;
    const auto source = viewC3(pSrc, 3 * width);
    // An odd last pixel has a chroma sample too, so the chroma width is rounded up: width 5 has 3
    // samples to a row.
    const auto planes = viewContiguous(pDst, width, (width + 1) / 2);
    // A 30 x 20 image is converted as one row of 600, with its cut at 592 instead of at 16 in each
    // row. Even width makes the chroma rows exactly half as long, so no pair spans two rows.
    q5_myRGBToYUV422(source, planes, asConverted(roiSize),
                     !mergesRows(roiSize) && allRowsAligned(source, planes));
    return NoError;
}

Status q5_zmviRGBToYUV422_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3],
                                 const int dstStep[3], RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, dstStep)) return failure;
    q5_myRGBToYUV422(viewPlanes(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize);
    return NoError;
}

// The size may be merged as in the interleaved function, but no alignment is tested, since the
// planar overload has a single set of forms.
Status q5_zmviRGBToYUV422_8u_P3(const u8* const pSrc[3], u8* const pDst[3], RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    const i64 width = roiSize.width;
    q5_myRGBToYUV422(viewPlanes(pSrc, width), viewContiguous(pDst, width, (width + 1) / 2),
                     asConverted(roiSize));
    return NoError;
}

Status q5_zmviRGBToYUV420_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                   RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, dstStep)) return failure;
    return q5_myRGBToYUV420(viewC3(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize);
}

// Chroma width is rounded down, unlike in 4:2:2, because an odd last column yields no sample. The
// rows are not merged: two rows share their chroma, so a single long row could not be paired.
Status q5_zmviRGBToYUV420_8u_C3P3(const u8* pSrc, u8* const pDst[3], RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    const i64 width = roiSize.width;
    return q5_myRGBToYUV420(viewC3(pSrc, 3 * width), viewContiguous(pDst, width, width / 2), roiSize);
}

Status q5_zmviRGBToYUV420_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3],
                                 const int dstStep[3], RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, dstStep)) return failure;
    return q5_myRGBToYUV420(viewPlanes(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize);
}

Status q5_zmviRGBToYUV420_8u_P3(const u8* const pSrc[3], u8* const pDst[3], RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    const i64 width = roiSize.width;
    return q5_myRGBToYUV420(viewPlanes(pSrc, width), viewContiguous(pDst, width, width / 2), roiSize);
}

// The channel order is settled by the view, so the forms still find red, green and blue under
// their own names. An odd size is converted and answered with a warning.
Status q5_zmviBGRToYUV420_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                    RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, dstStep)) return failure;
    encodePairs<YuvDoubledLuma<0>, YuvBlockQ16>(viewAC4<Bgr>(pSrc, srcStep),
                                                Planar420<u8>{viewPlanes(pDst, dstStep)}, roiSize,
                                                roundDown(roiSize.width, 16));
    return warnUnlessMultipleOf(roiSize, {2, 2});
}

}  // namespace zmv
