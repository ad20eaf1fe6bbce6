// BT.601 YCbCr 4:2:2 and 4:1:1 to RGB.
#include "frame/implementations.hpp"
#include "video/check_orders.hpp"
#include "video/decode.hpp"

namespace zmv {
namespace {

using namespace video;

// Order fixes where Y, Cb and Cr sit in the packed source. The defaults suit most callers; those
// that need another body unit or form name it explicitly. BodyForm is a reference to a constant
// object rather than a type, so an argument must have static storage.
template <PairOrder Order, int BodyUnit = 16, const InverseForm& BodyForm = V12, class Destination>
Status packedToInterleaved(const u8* pSrc, int srcStep, Destination destination, Size size,
                           int smallestWidth = 1) {
    if (anyNull(pSrc, originOf(destination))) return NullPointerError;
    // With the default of 1 this refuses just empty sizes. A caller that passes 2 also turns away
    // a picture one pixel wide.
    if (isSmallerThan(size, {smallestWidth, 1})) return SizeError;
    // At width 50 and the default unit, V12 decodes 48 columns and QA the last 2.
    decode<BodyForm, QA>(viewPacked422<Order>(pSrc, srcStep), destination, size,
                         roundDown(size.width, BodyUnit));
    return NoError;
}

// Planar output has its own pair of forms and a body unit of 4, so its rounding need not match
// that of the interleaved outputs for the same source.
template <PairOrder Order>
Status q5_myYCbCr422ToRGB(const u8* pSrc, int srcStep, u8* const pDst[3], int dstStep, Size size) {
    // Size comes before the planes here, whereas packedToInterleaved tests its pointers first.
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, size, {1, 1})) return failure;
    // A width of 10 splits into 8 columns for V13T and 2 for QF.
    decode<V13T, QF>(viewPacked422<Order>(pSrc, srcStep), viewPlanes(pDst, dstStep), size,
                     roundDown(size.width, 4));
    return NoError;
}

// An odd last column has no chroma, and is left as it was without a warning.
template <int BodyUnit, class Destination>
Status q5_ownYCbCr422ToRGB(const u8* const pSrc[3], const int srcStep[3], Destination destination,
                           Size size) {
    // The smallest width is 2, one whole chroma pair; a width of 1 is a SizeError rather than a
    // success that writes nothing. Reading destination.origin directly ties this helper to views
    // that have such a member.
    if (const Status failure = checkPlanesThenSize(pSrc, destination.origin, size, {2, 1}, srcStep)) {
        return failure;
    }
    // At width 51 with a unit of 32, V12 takes 32 columns, QF takes 18, and column 50 stays
    // untouched. With a unit of 16 the split is 48 and 2, with the same column left over.
    decodePairs<V12, QF>(Planar422<const u8>{viewPlanes(pSrc, srcStep)}, destination, size,
                         roundDown(size.width, BodyUnit));
    return NoError;
}

// In 4:1:1 one Cb and one Cr serve four neighbouring pixels, which is why the smallest width and
// the body unit are both 4.
template <class Destination>
Status q5_myYCbCr411ToBGR(const u8* const pSrc[3], const int srcStep[3], Destination destination, Size size) {
    // originOf is used because this helper receives four-channel destinations as well as
    // three-channel ones.
    if (const Status failure = checkPlanesThenSize(pSrc, originOf(destination), size, {4, 1}, srcStep)) {
        return failure;
    }
    // The body ends on a whole group of four, so the tail starts with a fresh chroma sample. At
    // width 10 the body is 8, and Q411 decodes the last 2 columns from the third sample.
    decode<V12, Q411>(Planar411<const u8>{viewPlanes(pSrc, srcStep)}, destination, size,
                      roundDown(size.width, 4));
    return NoError;
}

}  // namespace

Status q5_zmviYCbCr422ToRGB_8u_C2C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return packedToInterleaved<YCbYCr>(pSrc, srcStep, viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCr422ToBGR_8u_C2C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    // This is the one packed conversion that asks for a width of at least 2; its RGB twin accepts
    // 1.
    return packedToInterleaved<YCbYCr>(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize, 2);
}

Status q5_zmviYCrCb422ToRGB_8u_C2C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return packedToInterleaved<YCrYCb>(pSrc, srcStep, viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviYCrCb422ToBGR_8u_C2C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return packedToInterleaved<YCrYCb>(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviCbYCr422ToRGB_8u_C2C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    // The unit of 32 moves the switch to QA: at width 48 the last 16 columns belong to the tail,
    // where the default unit would leave none.
    return packedToInterleaved<CbYCrY, 32>(pSrc, srcStep, viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCr422ToRGB_8u_C2C4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                     u8 alphaValue) {
    return packedToInterleaved<YCbYCr>(pSrc, srcStep, viewC4(pDst, dstStep, alphaValue), roiSize);
}

Status q5_zmviYCbCr422ToBGR_8u_C2C4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                     u8 alphaValue) {
    return packedToInterleaved<YCbYCr>(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize);
}

Status q5_zmviYCrCb422ToRGB_8u_C2C4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                     u8 alphaValue) {
    return packedToInterleaved<YCrYCb>(pSrc, srcStep, viewC4(pDst, dstStep, alphaValue), roiSize);
}

Status q5_zmviYCrCb422ToBGR_8u_C2C4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                     u8 alphaValue) {
    return packedToInterleaved<YCrYCb>(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize);
}

Status q5_zmviCbYCr422ToBGR_8u_C2C4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                     u8 alphaValue) {
    // The body uses V13 in steps of 8, unlike the other packed conversions. The unit has to be
    // spelled out because the form follows it in the template's parameter list.
    return packedToInterleaved<CbYCrY, 8, V13>(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue),
                                               roiSize);
}

Status q5_zmviYCbCr422ToRGB_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3], int dstStep,
                                     RoiSize roiSize) {
    return q5_myYCbCr422ToRGB<YCbYCr>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYCrCb422ToRGB_8u_C2P3R(const u8* pSrc, int srcStep, u8* const pDst[3], int dstStep,
                                     RoiSize roiSize) {
    return q5_myYCbCr422ToRGB<YCrYCb>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviYCbCr422ToRGB_8u_P3C3R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                     RoiSize roiSize) {
    // RGB uses a unit of 32 and BGR below uses 16, so at some widths, 48 for one, the same column
    // is decoded by different forms in the two.
    return q5_ownYCbCr422ToRGB<32>(pSrc, srcStep, viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCr422ToBGR_8u_P3C3R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                     RoiSize roiSize) {
    return q5_ownYCbCr422ToRGB<16>(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCr411ToBGR_8u_P3C3R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                     RoiSize roiSize) {
    return q5_myYCbCr411ToBGR(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviYCbCr411ToBGR_8u_P3C4R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                     RoiSize roiSize, u8 alphaValue) {
    // The alpha value goes into the view, so the shared helper needs no parameter for it.
    return q5_myYCbCr411ToBGR(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize);
}

}  // namespace zmv
