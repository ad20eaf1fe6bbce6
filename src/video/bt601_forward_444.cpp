// RGB to BT.601 YCbCr with chroma for every pixel.
#include "frame/implementations.hpp"
#include "video/check_orders.hpp"
#include "video/encode.hpp"

namespace zmv {
namespace {

using namespace video;

// The four entry points with interleaved input share this split; their views carry the pixel
// layout, so the arithmetic is chosen once here. Nothing is checked at this point, so callers must
// have ruled out null pointers and an empty size.
template <class Source, class Destination>
void q5_t3RGBToYCbCr(Source source, Destination destination, Size size) {
    // A width of 50 gives 48 columns to Bt601BlockForm and the last 2 to Bt601ForwardQ16. Below 16
    // the body is empty.
    encode<Bt601BlockForm, Bt601ForwardQ16>(source, destination, size, roundDown(size.width, 16));
}

}  // namespace

Status q5_zmviRGBToYCbCr_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    // Pointers are tested first, so a null pointer with an empty size reports NullPointerError.
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    q5_t3RGBToYCbCr(viewC3(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
    return NoError;
}

Status q5_zmviRGBToYCbCr_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    q5_t3RGBToYCbCr(viewAC4(pSrc, srcStep), viewAC4(pDst, dstStep), roiSize);
    return NoError;
}

Status q5_zmviRGBToYCbCr_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], int dstStep,
                                  RoiSize roiSize) {
    if (const Status failure = checkPlanesThenSize(pSrc, pDst, roiSize, {1, 1})) return failure;
    q5_t3RGBToYCbCr(viewC3(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize);
    return NoError;
}

Status q5_zmviRGBToYCbCr_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3], int dstStep,
                                   RoiSize roiSize) {
    if (const Status failure = checkPlanesThenSize(pSrc, pDst, roiSize, {1, 1})) return failure;
    q5_t3RGBToYCbCr(viewAC4(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize);
    return NoError;
}

Status q5_zmviRGBToYCbCr_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3], int dstStep,
                                RoiSize roiSize) {
    // Size is tested first here, unlike in the entry points above, so an empty size wins over a
    // null plane.
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    // The body has its own form and advances in eights: at width 24 it covers every column, where
    // the interleaved inputs stop at 16.
    encode<Bt601ForwardQ8, Bt601ForwardQ16>(viewPlanes(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize,
                                            roundDown(roiSize.width, 8));
    return NoError;
}

}  // namespace zmv
