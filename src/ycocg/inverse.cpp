/*
 * Joins Y, Co and Cg planes into packed pixels of three or four channels. Each exported function
 * chooses the transform, the view that orders the destination's channels, an alpha value where
 * there is a fourth channel, and the status for an empty region. The shared template checks the
 * arguments, takes the chroma offset off, runs the transform's inverse and wraps each channel to
 * 16 bits before the view stores it. The planes must come from the forward step of the same
 * transform, since Lossy and Lifting scale their chroma differently.
 */
#include "frame/implementations.hpp"
#include "pixel/walk.hpp"
#include "ycocg/transforms.hpp"

namespace zmv {
namespace {

using namespace ycocg;

// Every result wraps to a signed 16-bit value, which the writer then clamps if the destination is narrower.
template <class V>
V wrapToWord(BitsOf<V> lanes) {
    // This is 16 for 32-bit lanes and 0 for 16-bit lanes, which pass through unchanged.
    constexpr int spareBits = 8 * bytesOf<Lane<V>> - 16;
    // The left shift drops the upper half while the lanes are unsigned, and the signed right shift
    // then copies the new sign bit down. In a 32-bit lane 40000 becomes -25536, just what a 16-bit
    // lane would hold.
    return as<V>(lanes << spareBits) >> spareBits;
}

// Serves RGB destinations too, as the view orders them. `ifEmpty` is the status for a width or height below
// 1: most of the operations have never minded one.
template <class Transform, class PlaneSample, class Destination>
Status q5_myYCoCgToBGR(const PlaneSample* const pSrc[3], int srcStep, Destination destination,
                       RoiSize roiSize, Status ifEmpty) {
    // A null pointer is reported even if the region is empty too.
    if (anyNullPlane(pSrc) || anyNull(originOf(destination))) return NullPointerError;
    if (isEmpty(roiSize)) return ifEmpty;
    using V = std::conditional_t<sizeof(PlaneSample) == 4, I32x16, I16x32>;
    // The planes alone decide the lane width. Lossy needs no headroom here, because its inverse
    // only adds and subtracts, and the low 16 bits of a sum do not depend on the lane width.
    convertPixels<V>(viewPlanes(pSrc, srcStep), destination, roiSize, [](const Triple<V>& planes) {
        using U = BitsOf<V>;
        constexpr int zero = chromaZero<PlaneSample>;
        // Stored bytes 64, 1 and 64 become y = 64, co = -127 and cg = -64. By Lossy, sides = 128,
        // so r = 1, g = 0 and b = 255. The source had r = 0, which shows the rounding loss.
        const auto [r, g, b] =
            Transform::inverse(as<U>(planes[0]), as<U>(planes[1]) - zero, as<U>(planes[2]) - zero);
        return Triple<V>{wrapToWord<V>(r), wrapToWord<V>(g), wrapToWord<V>(b)};
    });
    return NoError;
}

}  // namespace

Status q5_zmviYCoCgToBGR_16s8u_P3C3R(const i16* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                     RoiSize roiSize) {
    return q5_myYCoCgToBGR<Lossy>(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize, NoError);
}

// The cast keeps the low eight bits of the alpha value and does not clamp it: 256 becomes 0 and -1
// becomes 255.
Status q5_zmviYCoCgToBGR_16s8u_P3C4R(const i16* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                     RoiSize roiSize, i16 alphaValue) {
    return q5_myYCoCgToBGR<Lossy>(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, static_cast<u8>(alphaValue)),
                                  roiSize, NoError);
}

Status q5_zmviYCoCgToSBGR_16s_P3C3R(const i16* const pSrc[3], int srcStep, i16* pDst, int dstStep,
                                    RoiSize roiSize) {
    return q5_myYCoCgToBGR<Lossy>(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize, NoError);
}

// Alpha already has the destination's type and needs no cast.
Status q5_zmviYCoCgToSBGR_16s_P3C4R(const i16* const pSrc[3], int srcStep, i16* pDst, int dstStep,
                                    RoiSize roiSize, i16 alphaValue) {
    return q5_myYCoCgToBGR<Lossy>(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize, SizeError);
}

Status q5_zmviYCoCgToSBGR_32s16s_P3C3R(const i32* const pSrc[3], int srcStep, i16* pDst, int dstStep,
                                       RoiSize roiSize) {
    return q5_myYCoCgToBGR<Lossy>(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize, SizeError);
}

Status q5_zmviYCoCgToSBGR_32s16s_P3C4R(const i32* const pSrc[3], int srcStep, i16* pDst, int dstStep,
                                       RoiSize roiSize, i16 alphaValue) {
    return q5_myYCoCgToBGR<Lossy>(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize, SizeError);
}

// The planes are unsigned, so 128 is taken from Co and Cg before the inverse.
Status q5_zmviYCoCgToRGB_8u_P3C3R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                  RoiSize roiSize) {
    return q5_myYCoCgToBGR<Lossy>(pSrc, srcStep, viewC3(pDst, dstStep), roiSize, NoError);
}

Status q5_zmviYCoCgToBGR_Rev_16s8u_P3C3R(const i16* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                         RoiSize roiSize) {
    return q5_myYCoCgToBGR<Lifting>(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize, NoError);
}

Status q5_zmviYCoCgToBGR_Rev_16s8u_P3C4R(const i16* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                         RoiSize roiSize, i16 alphaValue) {
    return q5_myYCoCgToBGR<Lifting>(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, static_cast<u8>(alphaValue)),
                                    roiSize, NoError);
}

// The lanes are as wide as those of the 16-bit forward step, so its wraps cancel. With b = -1 and
// a stored Co of -32768, r is -32769, which wraps to 32767.
Status q5_zmviYCoCgToSBGR_Rev_16s_P3C3R(const i16* const pSrc[3], int srcStep, i16* pDst, int dstStep,
                                        RoiSize roiSize) {
    return q5_myYCoCgToBGR<Lifting>(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize, NoError);
}

Status q5_zmviYCoCgToSBGR_Rev_16s_P3C4R(const i16* const pSrc[3], int srcStep, i16* pDst, int dstStep,
                                        RoiSize roiSize, i16 alphaValue) {
    return q5_myYCoCgToBGR<Lifting>(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize, NoError);
}

// The planes hold unwrapped differences, so halving them needs 32-bit lanes. The channels are cut
// to 16 bits only at the end.
Status q5_zmviYCoCgToSBGR_Rev_32s16s_P3C3R(const i32* const pSrc[3], int srcStep, i16* pDst, int dstStep,
                                           RoiSize roiSize) {
    return q5_myYCoCgToBGR<Lifting>(pSrc, srcStep, viewC3<Bgr>(pDst, dstStep), roiSize, NoError);
}

Status q5_zmviYCoCgToSBGR_Rev_32s16s_P3C4R(const i32* const pSrc[3], int srcStep, i16* pDst, int dstStep,
                                           RoiSize roiSize, i16 alphaValue) {
    return q5_myYCoCgToBGR<Lifting>(pSrc, srcStep, viewC4<Bgr>(pDst, dstStep, alphaValue), roiSize, NoError);
}

}  // namespace zmv
