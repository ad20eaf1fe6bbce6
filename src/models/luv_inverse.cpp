// CIE LUV to RGB. This divides: far outside the gamut v' is near zero, where an estimate could flip its sign.
#include "frame/implementations.hpp"
#include "models/lightness.hpp"
#include "models/matrices.hpp"
#include "models/rows.hpp"

namespace zmv {
using namespace models;
namespace {

// A lightness below this is black. It is also what moves v' away from zero.
constexpr f32 tiny = 9e-5F;

// value * factor / divisor. What stems from the codes of an integer type T is finite and never comes so near
// to a tie that the 48 bits of a ratio in two parts would round otherwise, which spares the slow divider.
template <class T>
F32x32 timesRatio(F32x32 value, f32 factor, f32 divisor) {
    if constexpr (std::is_integral_v<T>) {
        const f64 ratio = f64{factor} / divisor;
        const auto head = static_cast<f32>(ratio);
        return fma(value, head, value * static_cast<f32>(ratio - head));
    } else {
        return value * factor / divisor;
    }
}

// In units of the codes of T, for a lightness that is 0 or at least `tiny`.
template <class T>
Triple<F32x32> xyzOfLuv(F32x32 l, F32x32 u, F32x32 v) {
    F32x32 y = select(less(l, 7.99962473F), timesRatio<T>(l, 1, darkLightnessSlope),
                      cube(timesRatio<T>(l + 16, 1, 116)));
    if constexpr (std::is_integral_v<T>) y = y * fullScale<T>;

    constexpr f32 nearZero = std::is_integral_v<T> ? 100 * 0x1p-23F : 0x1p-23F;
    const F32x32 scale = max(l, tiny) * 13;
    const F32x32 uPrime = u / scale + d65::u;
    F32x32 vPrime = v / scale + d65::v;
    // No 8-bit code comes that near.
    if constexpr (!OneOf<T, u8>) vPrime = select(less(abs(vPrime), nearZero), vPrime + tiny, vPrime);

    const F32x32 s = y / vPrime;
    const F32x32 x = uPrime * 2.25F * s;
    const F32x32 third = timesRatio<T>(x, 1, 3);
    return {x, y, OneOf<T, u8> ? fma(y, -5, fma(s, 3, -third)) : fma(s, 3, -fma(y, 5, third))};
}

template <class T>
Pixels<T> q5_innerLUVToRGB(const Pixels<T>& luv) {
    constexpr f32 full = fullScale<T>;
    const auto [l, u, v] = floatsOf(luv);
    const auto [x, y, z] = xyzOfLuv<T>(timesRatio<T>(l, 100, full), timesRatio<T>(u, 354, full) - 134,
                                       timesRatio<T>(v, 262, full) - 140);

    // Each sum starts from the half that rounds it, and that of blue ends in double precision.
    const auto& [red, green, blue] = XyzToRgbMatrix;
    const F32x32 r = fma(z, red[2], fma(x, red[0], fma(y, red[1], 0.5F)));
    const F32x32 g = fma(z, green[2], fma(y, green[1], fma(x, green[0], 0.5F)));
    const F32x32 partOfB = fma(x, blue[0], y * blue[1]);
    const auto finish = [](F64x8 part, F64x8 last) { return clamp(part + 0.5 + last * 1.057311, 0, full); };
    const I32x32 b{inDoubles<I32x16>(finish, partOfB.low, z.low),
                   inDoubles<I32x16>(finish, partOfB.high, z.high)};
    return {codesOf<T>(truncateToInt(min(r, full))), codesOf<T>(truncateToInt(min(g, full))), codesOf<T>(b)};
}

template <>
Pixels<f32> q5_innerLUVToRGB<f32>(const Pixels<f32>& luv) {
    const auto xyz = xyzOfLuv<f32>(select(lessOrEqual(tiny, luv[0]), luv[0], 0), luv[1], luv[2]);
    const auto& [red, green, blue] = XyzToRgbMatrix;
    const F32x32 g = fma(xyz[2], green[2], fma(xyz[1], green[1], xyz[0] * green[0]));
    return {clamp(weightedSum(red, xyz), 0, 1), clamp(g, 0, 1), clamp(weightedSum(blue, xyz), 0, 1)};
}

}  // namespace

Status q5_zmviLUVToRGB_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerLUVToRGB<u8>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviLUVToRGB_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerLUVToRGB<u8>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviLUVToBGR_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerLUVToRGB<u8>>(viewC3(pSrc, srcStep), viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviLUVToRGB_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerLUVToRGB<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviLUVToRGB_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerLUVToRGB<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviLUVToRGB_16s_C3R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerLUVToRGB<u16>, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviLUVToRGB_16s_AC4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerLUVToRGB<u16>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviLUVToRGB_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerLUVToRGB<f32>>(viewC3(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviLUVToRGB_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertClassic<q5_innerLUVToRGB<f32>, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviLUVToBGR_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerLUVToRGB<f32>>(viewC3(pSrc, srcStep), viewC3<Bgr>(pDst, dstStep), roiSize);
}

}  // namespace zmv
