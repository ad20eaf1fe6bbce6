// BT.601 YCbCr 4:2:0 to RGB.
#include "frame/implementations.hpp"
#include "video/check_orders.hpp"
#include "video/decode420.hpp"

namespace zmv {
namespace {

using namespace video;

// CbAt tells which sample of each interleaved chroma pair is Cb: Even when Cb comes first, Odd
// when Cr does. Channel order and alpha travel in the destination view, so the entry points for
// two source planes differ only in what they pass here.
template <Parity CbAt, class Destination>
Status fromTwoPlanes(Plane<const u8> luma, Plane<const u8> chroma, Destination destination, Size size) {
    // The destination's pointer is taken back out of its view, which lets one test serve
    // three-channel and four-channel outputs. Pointers come before size, so a null pointer hides
    // an empty size unless the caller has tested the size already.
    if (anyNull(luma.origin, chroma.origin, originOf(destination))) return NullPointerError;
    if (isEmpty(size)) return SizeError;
    // At width 38, V12 handles 32 columns and QB the remaining 6.
    decodePairs<V12, QB>(TwoPlanes420<const u8, CbAt>{luma, chroma}, destination, size,
                         roundDown(size.width, 16));
    // An odd width or height is no reason to refuse the call: the warning is returned only after
    // decoding has run.
    return warnUnlessMultipleOf(size, {2, 2});
}

}  // namespace

Status q5_zmviYCbCr420ToRGB_8u_P3C3R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                     RoiSize roiSize) {
    // The body unit is 32 here but 16 in the BGR twin below. At width 48 this one leaves 16
    // columns to QB, while the twin has none left over, so the two can round the same pixel
    // differently.
    return decodeThreePlanes420<V12, QB, 32>(pSrc, srcStep, viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCr420ToBGR_8u_P3C3R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                     RoiSize roiSize) {
    return decodeThreePlanes420<V12, QB, 16>(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCr420ToBGR_8u_P3C4R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                     RoiSize roiSize, u8 alphaValue) {
    // The size is tested ahead of the planes, and the three source steps take part in the check.
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, srcStep)) return failure;
    // A single form is named and no body width is passed, unlike the neighbouring conversions. The
    // returned status is whatever decode420 reports.
    return decode420<V12F>(viewPlanes(pSrc, srcStep), viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize);
}

Status q5_zmviYCrCb420ToRGB_8u_P3C4R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                     RoiSize roiSize, u8 alphaValue) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, srcStep)) return failure;
    // crFirst says that pSrc[1] holds Cr and pSrc[2] holds Cb; without it the two chroma planes
    // would be swapped. The body advances in eights, so a width of 30 splits into 24 and 6.
    decodePairs<V13, QB>(Planar420<const u8>{viewPlanes(pSrc, srcStep, crFirst)},
                         viewC4(pDst, dstStep, alphaValue), roiSize, roundDown(roiSize.width, 8));
    return warnUnlessMultipleOf(roiSize, {2, 2});
}

Status q5_zmviYCrCb420ToBGR_Filter_8u_P3C4R(const u8* const pSrc[3], const int srcStep[3], u8* pDst,
                                            int dstStep, RoiSize roiSize, u8 alphaValue) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, srcStep)) return failure;
    // An odd last column is dropped before anything else is derived, so the interpolating source
    // and the split below agree on where the last pair ends.
    const i64 width = roundDown(roiSize.width, 2);
    // The last pair always belongs to the tail.
    const i64 body = roundDown(std::max<i64>(width - 2, 0), 16);
    // At width 34 the body is 32 and the tail is just the last pair. At width 32 the body shrinks
    // to 16, because 30 rounds down to 16, and the tail takes 16 columns. At width 1 the clamp
    // above keeps the body at 0 instead of rounding a negative number.
    decodePairs<V12T, Q12T>(Interpolated420{{viewPlanes(pSrc, srcStep, crFirst)}, width},
                            viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize, body);
    return warnUnlessMultipleOf(roiSize, {2, 2});
}

Status q5_zmviYCbCr420ToRGB_8u_P2C3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                     u8* pDst, int dstStep, RoiSize roiSize) {
    return fromTwoPlanes<Even>({pSrcY, srcYStep}, {pSrcCbCr, srcCbCrStep}, viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCr420ToBGR_8u_P2C3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                     u8* pDst, int dstStep, RoiSize roiSize) {
    return fromTwoPlanes<Even>({pSrcY, srcYStep}, {pSrcCbCr, srcCbCrStep}, viewC3<Bgr>(pDst, dstStep),
                               roiSize);
}

Status q5_zmviYCrCb420ToRGB_8u_P2C3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                     u8* pDst, int dstStep, RoiSize roiSize) {
    // Cr comes first in each pair, so Cb sits at the odd samples.
    return fromTwoPlanes<Odd>({pSrcY, srcYStep}, {pSrcCbCr, srcCbCrStep}, viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviYCrCb420ToBGR_8u_P2C3R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                     u8* pDst, int dstStep, RoiSize roiSize) {
    return fromTwoPlanes<Odd>({pSrcY, srcYStep}, {pSrcCbCr, srcCbCrStep}, viewC3<Bgr>(pDst, dstStep),
                              roiSize);
}

Status q5_zmviYCbCr420ToRGB_8u_P2C4R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                     u8* pDst, int dstStep, RoiSize roiSize, u8 alphaValue) {
    return fromTwoPlanes<Even>({pSrcY, srcYStep}, {pSrcCbCr, srcCbCrStep}, viewC4(pDst, dstStep, alphaValue),
                               roiSize);
}

Status q5_zmviYCbCr420ToBGR_8u_P2C4R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                     u8* pDst, int dstStep, RoiSize roiSize, u8 alphaValue) {
    return fromTwoPlanes<Even>({pSrcY, srcYStep}, {pSrcCbCr, srcCbCrStep},
                               viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize);
}

Status q5_zmviYCrCb420ToRGB_8u_P2C4R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                     u8* pDst, int dstStep, RoiSize roiSize, u8 alphaValue) {
    // This early test makes an empty size win over a null pointer, the reverse of the order inside
    // fromTwoPlanes. Removing it as a duplicate would change the status of a call that has both
    // faults.
    if (isEmpty(roiSize)) return SizeError;
    return fromTwoPlanes<Odd>({pSrcY, srcYStep}, {pSrcCbCr, srcCbCrStep}, viewC4(pDst, dstStep, alphaValue),
                              roiSize);
}

Status q5_zmviYCrCb420ToBGR_8u_P2C4R(const u8* pSrcY, int srcYStep, const u8* pSrcCbCr, int srcCbCrStep,
                                     u8* pDst, int dstStep, RoiSize roiSize, u8 alphaValue) {
    // As in the RGB version above, the size has to be tested before the helper looks at the
    // pointers.
    if (isEmpty(roiSize)) return SizeError;
    return fromTwoPlanes<Odd>({pSrcY, srcYStep}, {pSrcCbCr, srcCbCrStep},
                              viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize);
}

}  // namespace zmv
