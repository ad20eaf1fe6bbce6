// RGB to BT.601 YCbCr with a chroma sample for four pixels: 4:2:0 and 4:1:1.
#include "frame/implementations.hpp"
#include "video/check_orders.hpp"
#include "video/encode420.hpp"

namespace zmv {
namespace {

using namespace video;

// Serves RGB sources too: the view says which channel comes first.
template <class Source>
Status q5_ownBGRToYCbCr420(Source source, u8* const pDst[3], const int dstStep[3], Size size,
                           PlaneOrder order) {
    // The block form and the Q18 form can round differently, so the 16 here is part of the result
    // and not just a matter of speed.
    return encodeThreePlanes420<Bt601BlockForm, Bt601ForwardQ18, 16>(source, pDst, dstStep, size, order);
}

// 4:1:1 output, where four neighbouring pixels of a row share one chroma sample. The width
// therefore counts in fours, while any height of at least one row will do.
template <class Source>
Status q5_ownBGRToYCbCr411(Source source, u8* const pDst[3], const int dstStep[3], Size size) {
    // Any nonzero status ends the call before a byte is written. A width below 4 fails here, as it
    // has no complete group.
    if (const Status failure = checkPlanesThenSize(source.origin, pDst, size, {4, 1}, dstStep)) {
        return failure;
    }
    // Only complete groups of four are encoded. For a width of 39, 36 columns are written: the
    // first 32 through the block form and the other 4 through the Q18 form. The last 3 columns of
    // the destination are left as they were.
    encode<Bt601BlockForm, Bt601ForwardQ18>(source, Planar411<u8>{viewPlanes(pDst, dstStep)},
                                            roundDown(size, {4, 1}), roundDown(size.width, 16));
    // The warning comes after the work, so a caller that gets it still has the complete groups
    // encoded.
    return warnUnlessMultipleOf(size, {4, 1});
}

}  // namespace

Status q5_zmviBGRToYCbCr420_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                     RoiSize roiSize) {
    return q5_ownBGRToYCbCr420(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, cbFirst);
}

// Differs from the `YCbCr` variant only in `crFirst`, the order of the two chroma planes.
Status q5_zmviBGRToYCrCb420_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                     RoiSize roiSize) {
    return q5_ownBGRToYCbCr420(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, crFirst);
}

Status q5_zmviBGRToYCbCr420_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                      RoiSize roiSize) {
    return q5_ownBGRToYCbCr420(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, cbFirst);
}

Status q5_zmviBGRToYCrCb420_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                      RoiSize roiSize) {
    return q5_ownBGRToYCbCr420(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, crFirst);
}

// The view has no `Bgr` tag, which is all that sets an RGB source apart from a BGR one here.
Status q5_zmviRGBToYCrCb420_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                      RoiSize roiSize) {
    return q5_ownBGRToYCbCr420(viewAC4(pSrc, srcStep), pDst, dstStep, roiSize, crFirst);
}

// Does not go through `q5_ownBGRToYCbCr420`: it has its own order of checks and accepts any size
// from 1x1.
Status q5_zmviRGBToYCbCr420_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                     RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, dstStep)) return failure;
    // Gets the full size, not one rounded down to even numbers. A width of 38 sends 32 columns to
    // the block form and leaves the last 6 to the Q18 form.
    encodePairs<Bt601BlockForm, Bt601ForwardQ18>(viewC3(pSrc, srcStep),
                                                 Planar420<u8>{viewPlanes(pDst, dstStep)}, roiSize,
                                                 roundDown(roiSize.width, 16));
    // An odd width or height is reported only once the image has been encoded.
    return warnUnlessMultipleOf(roiSize, {2, 2});
}

// The two-plane variants pair the Q18 form with the Q6 form instead of `Bt601BlockForm`, so their
// bytes need not equal those of the three-plane variants.
Status q5_zmviBGRToYCbCr420_8u_C3P2R(const u8* pSrc, int srcStep, u8* pDstY, int dstYStep, u8* pDstCbCr,
                                     int dstCbCrStep, RoiSize roiSize) {
    return encodeTwoPlanes420<Bt601ForwardQ6, Bt601ForwardQ18, 16>(
        viewC3<Bgr>(pSrc, srcStep), {{pDstY, dstYStep}, {pDstCbCr, dstCbCrStep}}, roiSize, {1, 1});
}

// The four-byte sources pass 8 where the three-byte BGR source passes 16. Such constants affect
// which form a pixel gets, so they should not be unified.
Status q5_zmviBGRToYCbCr420_8u_AC4P2R(const u8* pSrc, int srcStep, u8* pDstY, int dstYStep, u8* pDstCbCr,
                                      int dstCbCrStep, RoiSize roiSize) {
    return encodeTwoPlanes420<Bt601ForwardQ6, Bt601ForwardQ18, 8>(
        viewAC4<Bgr>(pSrc, srcStep), {{pDstY, dstYStep}, {pDstCbCr, dstCbCrStep}}, roiSize, {1, 1});
}

Status q5_zmviRGBToYCbCr420_8u_C4P2R(const u8* pSrc, int srcStep, u8* pDstY, int dstYStep, u8* pDstCbCr,
                                     int dstCbCrStep, RoiSize roiSize) {
    return encodeTwoPlanes420<Bt601ForwardQ6, Bt601ForwardQ18, 8>(
        viewAC4(pSrc, srcStep), {{pDstY, dstYStep}, {pDstCbCr, dstCbCrStep}}, roiSize, {1, 1});
}

// Uses the Q14 form alone, so no column marks a change of form within a row.
Status q5_zmviRGBToYCbCr420_8u_C3P2R(const u8* pSrc, int srcStep, u8* pDstY, int dstYStep, u8* pDstCbCr,
                                     int dstCbCrStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDstY, pDstCbCr)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    // The span stops at an even column while the height is passed whole. A width of 7 encodes
    // columns 0 to 5, and a width of 1 gives an empty span; either way the caller gets the warning
    // below.
    encodeColumns<Bt601ForwardQ14>(viewC3(pSrc, srcStep),
                                   TwoPlanes420<u8>{{pDstY, dstYStep}, {pDstCbCr, dstCbCrStep}},
                                   Span{0, roundDown(roiSize.width, 2)}, roiSize.height);
    return warnUnlessMultipleOf(roiSize, {2, 2});
}

Status q5_zmviBGRToYCbCr411_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                     RoiSize roiSize) {
    return q5_ownBGRToYCbCr411(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize);
}

Status q5_zmviBGRToYCbCr411_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                      RoiSize roiSize) {
    return q5_ownBGRToYCbCr411(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize);
}

}  // namespace zmv
