// RGB to CIE Lab and back.
#include "frame/implementations.hpp"
#include "models/cube_root.hpp"
#include "models/lightness.hpp"
#include "models/matrices.hpp"
#include "models/rows.hpp"

namespace zmv {
using namespace models;
namespace {

// The white point in the two other roundings that conversions divide by, and which their results keep.
// Doubles divide by x and z as printed to nine digits, the fewest that give back the floats; integers by X
// and Z on a scale of 255, to three decimals. The inverse of integers multiplies by the same.
namespace white {
inline constexpr f64 xToNineDigits = 0.950456023;
inline constexpr f64 zToNineDigits = 1.08875394;
inline constexpr f32 xOf255 = 242.366F;
inline constexpr f32 zOf255 = 277.632F;

constexpr f64 distance(f64 a, f64 b) {
    return a < b ? b - a : a - b;
}

// Within half a unit of their last digit.
static_assert(distance(xToNineDigits, d65::x) < 5e-10 && distance(zToNineDigits, d65::z) < 5e-9);
// Widening d65 first keeps the products from being rounded to floats. 255 * 0.950456 is 242.36628,
// within 0.0003 of xOf255.
static_assert(distance(xOf255, 255 * f64{d65::x}) < 5e-4 && distance(zOf255, 255 * f64{d65::z}) < 5e-4);
}  // namespace white

// The floating-point type in which samples of type T are converted.
template <class T>
using Real = std::conditional_t<OneOf<T, f64>, f64, f32>;

// ---- To Lab. T is the type of the Lab samples; integers of either size come from 8-bit RGB.

// X, Y and Z as fractions of white's.
template <class T>
auto relativeXyz(const Pixels<T>& rgb) {
    if constexpr (OneOf<T, f64>) {
        const auto [x, y, z] = product(RgbToXyzMatrix, rgb);
        return Triple<F64x8>{x * (1 / white::xToNineDigits), y, z * (1 / white::zToNineDigits)};
    } else if constexpr (OneOf<T, f32>) {
        const auto [x, y, z] = product(RgbToXyzMatrix, rgb);
        // The limit comes after the matrix, so it cuts only sums beyond white's: (2, 2, 2) gives
        // three ones, while (2, 0, 0) keeps its X of 2 * 0.412453 / 0.950456, about 0.868. The
        // seeds of the roots end at 1.
        return Triple<F32x32>{min(1, x * (1 / d65::x)), min(1, y), min(1, z * (1 / d65::z))};
    } else {
        const auto [x, y, z] = product(RgbToXyzMatrix, floatsOf(rgb));
        return Triple<F32x32>{x * (1 / white::xOf255), y * (1.0F / 255), z * (1 / white::zOf255)};
    }
}

template <class T, class V>
Triple<V> cubeRoots(const Triple<V>& xyz) {
    if constexpr (OneOf<T, f64>) {
        // Lanes at or below the threshold get the root of the threshold itself. q5_innerRGBToLab
        // replaces it by the straight line, so this changes no result and keeps zero and negative
        // values out of the root.
        return arrayOf<3>(
            [&](int i) { return q5_my512_cbrt53_pd(max(xyz[i], splat<V>(LabLinearThreshold))); });
    } else {
        // All look-ups come first, so that their waits overlap.
        const auto starts = arrayOf<3>([&](int i) { return startRoot(xyz[i]); });
        return arrayOf<3>([&](int i) {
            // T leaves just one of these returns. It must be named by the caller, since u8, u16
            // and f32 all arrive in the same lanes.
            if constexpr (OneOf<T, u8>) return rootOfFourTerms(starts[i]);
            if constexpr (OneOf<T, u16>) return rootOfEightTerms(starts[i], 0.0190012F, -0.0158343F);
            if constexpr (OneOf<T, f32>) return rootOfEightTerms(starts[i]);
        });
    }
}

template <class T>
Pixels<T> q5_innerRGBToLab(const Pixels<T>& rgb) {
    const auto xyz = relativeXyz<T>(rgb);
    const auto roots = cubeRoots<T>(xyz);
    // Both forms are computed in every lane. At the threshold each gives about 0.20689. The offset
    // is divided in the precision of T, but the slope is a float even for doubles.
    const auto [fx, fy, fz] = arrayOf<3>(
        [&](int i) { return select(takesRoot(xyz[i]), roots[i], fma(xyz[i], 7.787F, Real<T>{16} / 116)); });
    // A y of 1 has the root 1 and gives 100. Dark lanes ignore fy and use y alone: 0.001 gives
    // 0.9033.
    const auto l = lightness(takesRoot(xyz[1]), xyz[1], fy);
    if constexpr (std::is_floating_point_v<T>) {
        return {l, (fx - fy) * 500, (fy - fz) * 200};
    } else {
        const F32x32 a = fma(fx - fy, 500, 128);
        const F32x32 b = fma(fy - fz, 200, 128);
        // L from 0 to 100 fills the code range, as 2.55 is 255 / 100 and 655.35 is 65535 / 100. In
        // 16 bits a and b are scaled by 255, not 257, so neutral is 128 * 255 = 32640;
        // q5_innerLabToRGB must divide by the same 255.
        if constexpr (OneOf<T, u8>) return rounded<T>({l * 2.55F, a, b});
        return rounded<T>({l * 655.35F, a * 255, b * 255});
    }
}

// ---- From Lab

// There is no straight segment on the way back, so black returns as a very dark gray.
template <class Scalar, class V>
Triple<V> rgbOfLab(V lPlus16, V a, V b, const Triple<Scalar>& white) {
    // The caller adds the 16, which lets integers fuse it with their scaling. It also names
    // Scalar, which a braced white cannot deduce. For black, fy is 16 / 116 and its cube 0.00262;
    // on a scale of 255 that is 0.67, which round-to-nearest turns into code 1.
    const V fy = lPlus16 * (Scalar{1} / 116);
    // These two undo a = 500 * (fx - fy) and b = 200 * (fy - fz), hence the minus sign for b.
    const V fx = fma(a, Scalar{1} / 500, fy);
    const V fz = fma(b, Scalar{-1} / 200, fy);
    // The scale of white sets that of the result: 1 for RGB from 0 to 1, 255 for 8-bit codes.
    // Colours outside the gamut leave that range.
    return product(XyzToRgbMatrix, Triple<V>{cube(fx) * white[0], cube(fy) * white[1], cube(fz) * white[2]});
}

template <class T>
Pixels<T> q5_innerLabToRGB(const Pixels<T>& lab) {
    if constexpr (std::is_floating_point_v<T>) {
        // Results are not limited, so they may be negative or above 1. Doubles take the float
        // white point here, not the nine-digit one of the way forward.
        return rgbOfLab<T>(lab[0] + 16, lab[1], lab[2], {d65::x, 1, d65::z});
    } else {
        // Undoes the scale and offset of the codes: in 16 bits, 32640 becomes 128 and then 0.
        const auto centred = [](F32x32 code) {
            return OneOf<T, u8> ? code - 128 : fma(code, 1.0F / 255, -128);
        };
        const auto [l, a, b] = floatsOf(lab);
        // RGB is rounded to 8 bits for 16-bit Lab too. The return type allows it, because
        // Pixels<u8> and Pixels<u16> are both made of words.
        return rounded<u8>(rgbOfLab<f32>(fma(l, 100 / fullScale<T>, 16), centred(a), centred(b),
                                         {white::xOf255, 255, white::zOf255}));
    }
}

// ---- Planes

template <auto Convert, class T>
Status convertPlanes(const T* const pSrc[3], const i64 srcStep[3], T* const pDst[3], const i64 dstStep[3],
                     Size size) {
    if (anyNullPlane(pSrc) || anyNullPlane(pDst) || anyNull(srcStep, dstStep)) return NullPointerError;
    if (isEmpty(size)) return SizeError;
    // Planes without gaps are one long row.
    const auto isTight = [&](i64 step) { return step % bytesOf<T> == 0 && step / bytesOf<T> == size.width; };
    // All six planes must be tight, as they share one size. Floats at 640 x 480 with steps of 2560
    // bytes become one row of 307200 pixels. The remainder test matters, since 2562 / 4 is also
    // 640. After merging, only row 0 is visited and the steps no longer count.
    if (std::all_of(srcStep, srcStep + 3, isTight) && std::all_of(dstStep, dstStep + 3, isTight)) {
        size = {size.width * size.height, 1};
    }
    convertRows<Convert>(viewPlanes(pSrc, srcStep), viewPlanes(pDst, dstStep), size);
    return NoError;
}

template <auto LongForm, class T>
Status callLongForm(const T* const pSrc[3], const int srcStep[3], T* const pDst[3], const int dstStep[3],
                    RoiSize roiSize) {
    // The steps are read here, before LongForm can test them. The planes and the size are left to
    // LongForm.
    if (anyNull(srcStep, dstStep)) return NullPointerError;
    const i64 srcSteps[] = {srcStep[0], srcStep[1], srcStep[2]};
    const i64 dstSteps[] = {dstStep[0], dstStep[1], dstStep[2]};
    return LongForm(pSrc, srcSteps, pDst, dstSteps, {roiSize.width, roiSize.height});
}

}  // namespace

Status q5_zmviRGBToLab_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerRGBToLab<u8>>(viewC3(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

// Bgr marks the source alone, so the result keeps the order L, a, b.
Status q5_zmviBGRToLab_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerRGBToLab<u8>>(viewC3<Bgr>(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

// The model is chosen by the type of the Lab samples, not of the source. With u8 it would store
// codes up to 255 in a 16-bit image.
Status q5_zmviBGRToLab_8u16u_C3R(const u8* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerRGBToLab<u16>>(viewC3<Bgr>(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviRGBToLab_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerRGBToLab<f32>>(viewC3(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviBGRToLab_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerRGBToLab<f32>>(viewC3<Bgr>(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviLabToRGB_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerLabToRGB<u8>>(viewC3(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviLabToBGR_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerLabToRGB<u8>>(viewC3(pSrc, srcStep), viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviLabToBGR_16u8u_C3R(const u16* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerLabToRGB<u16>>(viewC3(pSrc, srcStep), viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviLabToRGB_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerLabToRGB<f32>>(viewC3(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviLabToBGR_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<q5_innerLabToRGB<f32>>(viewC3(pSrc, srcStep), viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviRGBToLab_32f_P3R(const f32* const pSrc[3], const int srcStep[3], f32* const pDst[3],
                               const int dstStep[3], RoiSize roiSize) {
    // The long form is defined further down, so naming it here relies on its declaration in an
    // included header.
    return callLongForm<q5_zmviRGBToLab_32f_P3R_L>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToLab_32f_P3R_L(const f32* const pSrc[3], const i64 srcStep[3], f32* const pDst[3],
                                 const i64 dstStep[3], RoiSizeL roiSize) {
    return convertPlanes<q5_innerRGBToLab<f32>>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToLab_64f_P3R(const f64* const pSrc[3], const int srcStep[3], f64* const pDst[3],
                               const int dstStep[3], RoiSize roiSize) {
    return callLongForm<q5_zmviRGBToLab_64f_P3R_L>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// Unlike floats, doubles are not cut at white, so L can exceed 100.
Status q5_zmviRGBToLab_64f_P3R_L(const f64* const pSrc[3], const i64 srcStep[3], f64* const pDst[3],
                                 const i64 dstStep[3], RoiSizeL roiSize) {
    return convertPlanes<q5_innerRGBToLab<f64>>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviLabToRGB_32f_P3R(const f32* const pSrc[3], const int srcStep[3], f32* const pDst[3],
                               const int dstStep[3], RoiSize roiSize) {
    return callLongForm<q5_zmviLabToRGB_32f_P3R_L>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviLabToRGB_32f_P3R_L(const f32* const pSrc[3], const i64 srcStep[3], f32* const pDst[3],
                                 const i64 dstStep[3], RoiSizeL roiSize) {
    return convertPlanes<q5_innerLabToRGB<f32>>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviLabToRGB_64f_P3R(const f64* const pSrc[3], const int srcStep[3], f64* const pDst[3],
                               const int dstStep[3], RoiSize roiSize) {
    return callLongForm<q5_zmviLabToRGB_64f_P3R_L>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The matrices are floats with six decimals, widened, so a round trip in doubles agrees only to
// about that many digits, and less closely for dark colours.
Status q5_zmviLabToRGB_64f_P3R_L(const f64* const pSrc[3], const i64 srcStep[3], f64* const pDst[3],
                                 const i64 dstStep[3], RoiSizeL roiSize) {
    return convertPlanes<q5_innerLabToRGB<f64>>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace zmv
