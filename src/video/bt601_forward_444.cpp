#include "frame/implementations.hpp"
#include "pixel/walk.hpp"
#include "video/bt601_forward.hpp"

namespace zmv {
namespace {

// Callers compare frames bit for bit, so the pixels after the last whole 16 keep their own rounding.
template <class Source, class Destination>
ZMV_KERNEL void q5_t3RGBToYCbCr(Source source, Destination destination, Size size) {
    const i64 body = roundDown(size.width, 16);
    for (i64 y = 0; y < size.height; ++y) {
        convertSpan<I16x32>(source.row(y), destination.row(y), {0, body}, Bt601BlockForm{});
        convertSpan<I32x16>(source.row(y), destination.row(y), {body, size.width}, Bt601ReferenceForm{});
    }
}

}  // namespace

Status q5_zmviRGBToYCbCr_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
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
    if (anyNull(pSrc) || anyNullPlane(pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    q5_t3RGBToYCbCr(viewC3(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize);
    return NoError;
}

Status q5_zmviRGBToYCbCr_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3], int dstStep,
                                   RoiSize roiSize) {
    if (anyNull(pSrc) || anyNullPlane(pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    q5_t3RGBToYCbCr(viewAC4(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize);
    return NoError;
}

}  // namespace zmv
