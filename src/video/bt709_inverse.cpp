// BT.709 YCbCr to BGR, from studio range and from full-range luma.
#include "frame/implementations.hpp"
#include "video/check_orders.hpp"
#include "video/decode420.hpp"

namespace zmv {
namespace {

using namespace video;

// Three-channel and four-channel output from full-resolution planes share this helper, so both use
// the same checks and the same split.
template <class Destination>
Status fromCscPlanes(const u8* const pSrc[3], int srcStep, Destination destination, Size size) {
    // Planes are tested before size, and any size of at least one pixel each way is accepted.
    if (const Status failure = checkPlanesThenSize(pSrc, originOf(destination), size, {1, 1})) return failure;
    // At width 40 the Q13 form decodes 32 columns and the Q16 form the last 8.
    decode<Bt709CscInverseQ13, Bt709CscInverseQ16>(viewPlanes(pSrc, srcStep), destination, size,
                                                   roundDown(size.width, 16));
    return NoError;
}

// The source order is fixed to CbYCrY; only the destination layout varies between callers.
template <class Destination>
Status fromPackedHdtv(const u8* pSrc, int srcStep, Destination destination, Size size) {
    // A null pointer is reported even when the size is empty too.
    if (anyNull(pSrc, originOf(destination))) return NullPointerError;
    if (isEmpty(size)) return SizeError;
    // The body unit is 8 here, not 16 as for the planes above: a width of 20 splits into 16 and 4.
    decode<Bt709HdtvInverseQ13, Bt709HdtvInverseQ16>(viewPacked422<CbYCrY>(pSrc, srcStep), destination, size,
                                                     roundDown(size.width, 8));
    return NoError;
}

}  // namespace

Status q5_zmviYCbCrToBGR_709CSC_8u_P3C3R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                         RoiSize roiSize) {
    return fromCscPlanes(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCrToBGR_709CSC_8u_P3C4R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                         RoiSize roiSize, u8 alphaValue) {
    // The alpha value is bound to the view, so the helper stays unaware of it.
    return fromCscPlanes(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize);
}

Status q5_zmviYCbCr420ToBGR_709CSC_8u_P3C3R(const u8* const pSrc[3], const int srcStep[3], u8* pDst,
                                            int dstStep, RoiSize roiSize) {
    // The body uses the truncated variant of the Q13 form, unlike the full-resolution conversion
    // above, so equal samples need not give equal pixels in both. The tail form is the same.
    return decodeThreePlanes420<Bt709CscInverseQ13Truncated, Bt709CscInverseQ16, 16>(
        pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviCbYCr422ToBGR_709HDTV_8u_C2C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep,
                                             RoiSize roiSize) {
    return fromPackedHdtv(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviCbYCr422ToBGR_709HDTV_8u_C2C4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep,
                                             RoiSize roiSize, u8 alphaValue) {
    return fromPackedHdtv(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize);
}

Status q5_zmviYCbCr420ToBGR_709HDTV_8u_P3C4R(const u8* const pSrc[3], const int srcStep[3], u8* pDst,
                                             int dstStep, RoiSize roiSize, u8 alphaValue) {
    // These are the forms of the packed conversions, but the body advances in sixteens instead of
    // eights. At width 24 the last 8 columns go to the Q16 form here and to the Q13 form there.
    return decodeThreePlanes420<Bt709HdtvInverseQ13, Bt709HdtvInverseQ16, 16>(
        pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize);
}

}  // namespace zmv
