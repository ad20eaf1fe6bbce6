// BT.601 YCbCr with chroma for every pixel to RGB.
#include "frame/implementations.hpp"
#include "video/check_orders.hpp"
#include "video/decode.hpp"

namespace zmv {
namespace {

using namespace video;

// Whole sixteens, then four pixels or else eight, but never both.
constexpr i64 sixteensThenFourOrEight(i64 width) {
    // Width 24 gives 16 + 8 = 24. Width 28 gives 16 + 4 = 20, because the bit for four wins, and
    // leaves 8 columns to the tail. Width 11 gives 8 and leaves 3. The result never exceeds the
    // width.
    return roundDown(width, 16) + ((width & 4) != 0 ? 4 : width & 8);
}

// RGB and BGR output from planes share this, the channel order being part of the destination view.
template <class Destination>
Status planesToThreeChannels(const u8* const pSrc[3], int srcStep, Destination destination, Size size) {
    if (const Status failure = checkPlanesThenSize(pSrc, destination.origin, size, {1, 1})) return failure;
    // At width 7, V12 decodes 4 columns and QA the other 3.
    decode<V12, QA>(viewPlanes(pSrc, srcStep), destination, size, roundDown(size.width, 4));
    return NoError;
}

}  // namespace

Status q5_zmviYCbCrToRGB_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    // The body width is not a plain multiple here: at width 28, columns 20 to 27 are decoded by QA
    // even though eight of them remain.
    decode<V12, QA>(viewC3(pSrc, srcStep), viewC3(pDst, dstStep), roiSize,
                    sixteensThenFourOrEight(roiSize.width));
    return NoError;
}

Status q5_zmviYCbCrToRGB_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    // One form covers the whole span, so a pixel's result does not depend on how close it is to
    // the right edge.
    decodeColumns<QX>(viewAC4(pSrc, srcStep), viewAC4(pDst, dstStep), Span{0, roiSize.width}, roiSize.height);
    return NoError;
}

Status q5_zmviYCbCrToRGB_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3], int dstStep,
                                RoiSize roiSize) {
    // An empty size is reported ahead of a null plane.
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    decode<V13T, QB>(viewPlanes(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize,
                     roundDown(roiSize.width, 4));
    return NoError;
}

Status q5_zmviYCbCrToRGB_8u_P3C3R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                  RoiSize roiSize) {
    return planesToThreeChannels(pSrc, srcStep, viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCrToBGR_8u_P3C3R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                  RoiSize roiSize) {
    return planesToThreeChannels(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCrToRGB_8u_P3C4R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                  RoiSize roiSize, u8 alphaValue) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    // A width of 29 splits into 24 columns for V13 and 5 for QA.
    decode<V13, QA>(viewPlanes(pSrc, srcStep), viewC4(pDst, dstStep, alphaValue), roiSize,
                    roundDown(roiSize.width, 8));
    return NoError;
}

Status q5_zmviYCbCrToBGR_8u_P3C4R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                  RoiSize roiSize, u8 alphaValue) {
    // Planes are tested before size, the reverse of the RGB version above, so a call with both
    // faults gets a different status from each.
    if (const Status failure = checkPlanesThenSize(pSrc, pDst, roiSize, {1, 1})) return failure;
    // V13 runs to the last column with no second form, whereas the RGB version hands the columns
    // after its last whole eight to QA.
    decodeColumns<V13>(viewPlanes(pSrc, srcStep), viewC4<Bgr>(pDst, dstStep, alphaValue),
                       Span{0, roiSize.width}, roiSize.height);
    return NoError;
}

}  // namespace zmv
