/*
 * Splits packed pixels of three or four channels into separate Y, Co and Cg planes. Each exported
 * function picks the transform, the view that orders the source's channels, the sample types and
 * the status for an empty region. The shared template then checks the arguments, chooses a lane
 * width and gives convertPixels a lambda that transforms one Triple of lanes. Lossy rounds bits
 * away while Lifting can be undone exactly, so planes have to return through the inverse of the
 * same transform.
 */
#include "frame/implementations.hpp"
#include "pixel/walk.hpp"
#include "ycocg/transforms.hpp"

namespace zmv {
namespace {

using namespace ycocg;

// Serves RGB sources too, as the view orders them. `ifEmpty` is the status for a width or height below 1:
// some of the operations have never minded one.
template <class Transform, class Source, class PlaneSample>
Status q5_myBGRToYCoCg(Source source, PlaneSample* const pDst[3], int dstStep, RoiSize roiSize,
                       Status ifEmpty) {
    // Pointers come before the size, so a null pointer with an empty region gives NullPointerError
    // and not `ifEmpty`.
    if (anyNull(source.origin) || anyNullPlane(pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return ifEmpty;
    // Lossy adds up to four samples: for bytes that is at most 4 * 255 + 2 = 1022, which 16-bit
    // lanes hold, but 16-bit samples can reach 131070. Lifting may wrap, so it widens only when
    // the planes themselves have 32 bits.
    constexpr bool wide =
        sizeof(PlaneSample) == 4 || (sizeof(*source.origin) == 2 && Transform::needsHeadroom);
    using V = std::conditional_t<wide, I32x16, I16x32>;
    convertPixels<V>(source, viewPlanes(pDst, dstStep), roiSize, [](const Triple<V>& rgb) {
        using U = BitsOf<V>;
        constexpr int zero = chromaZero<PlaneSample>;
        // By Lossy, r = 0, g = 0, b = 255 gives y = 257 >> 2 = 64, co = -254 >> 1 = -127 and cg =
        // -253 >> 2 = -64. Unsigned planes then store 64, 1 and 64.
        const auto [y, co, cg] = Transform::forward(as<U>(rgb[0]), as<U>(rgb[1]), as<U>(rgb[2]));
        return Triple<V>{as<V>(y), as<V>(co + zero), as<V>(cg + zero)};
    });
    return NoError;
}

}  // namespace

Status q5_zmviBGRToYCoCg_8u16s_C3P3R(const u8* pSrc, int srcStep, i16* const pDst[3], int dstStep,
                                     RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lossy>(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, SizeError);
}

// The fourth channel takes no part in the result, as the transform receives a Triple.
Status q5_zmviBGRToYCoCg_8u16s_C4P3R(const u8* pSrc, int srcStep, i16* const pDst[3], int dstStep,
                                     RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lossy>(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, SizeError);
}

// The samples have 16 bits and Lossy needs headroom, so this runs in 32-bit lanes although the
// planes have 16.
Status q5_zmviSBGRToYCoCg_16s_C3P3R(const i16* pSrc, int srcStep, i16* const pDst[3], int dstStep,
                                    RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lossy>(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, SizeError);
}

Status q5_zmviSBGRToYCoCg_16s_C4P3R(const i16* pSrc, int srcStep, i16* const pDst[3], int dstStep,
                                    RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lossy>(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, SizeError);
}

Status q5_zmviSBGRToYCoCg_16s32s_C3P3R(const i16* pSrc, int srcStep, i32* const pDst[3], int dstStep,
                                       RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lossy>(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, SizeError);
}

// Unlike its three-channel counterpart, this reports success for an empty region.
Status q5_zmviSBGRToYCoCg_16s32s_C4P3R(const i16* pSrc, int srcStep, i32* const pDst[3], int dstStep,
                                       RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lossy>(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, NoError);
}

// The planes are unsigned, so both chroma values are stored 128 higher.
Status q5_zmviRGBToYCoCg_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], int dstStep,
                                  RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lossy>(viewC3(pSrc, srcStep), pDst, dstStep, roiSize, SizeError);
}

Status q5_zmviBGRToYCoCg_Rev_8u16s_C3P3R(const u8* pSrc, int srcStep, i16* const pDst[3], int dstStep,
                                         RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lifting>(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, SizeError);
}

Status q5_zmviBGRToYCoCg_Rev_8u16s_C4P3R(const u8* pSrc, int srcStep, i16* const pDst[3], int dstStep,
                                         RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lifting>(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, SizeError);
}

// Co and Cg wrap in 16-bit lanes: r = 32767 and b = -1 differ by 32768, which is stored as -32768.
// The 16-bit inverse wraps back.
Status q5_zmviSBGRToYCoCg_Rev_16s_C3P3R(const i16* pSrc, int srcStep, i16* const pDst[3], int dstStep,
                                        RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lifting>(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, NoError);
}

Status q5_zmviSBGRToYCoCg_Rev_16s_C4P3R(const i16* pSrc, int srcStep, i16* const pDst[3], int dstStep,
                                        RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lifting>(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, NoError);
}

// The wide planes bring 32-bit lanes, where even the largest difference, 65535, keeps its true
// value.
Status q5_zmviSBGRToYCoCg_Rev_16s32s_C3P3R(const i16* pSrc, int srcStep, i32* const pDst[3], int dstStep,
                                           RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lifting>(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, SizeError);
}

Status q5_zmviSBGRToYCoCg_Rev_16s32s_C4P3R(const i16* pSrc, int srcStep, i32* const pDst[3], int dstStep,
                                           RoiSize roiSize) {
    return q5_myBGRToYCoCg<Lifting>(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize, NoError);
}

}  // namespace zmv
