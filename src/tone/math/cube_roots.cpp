// x^(1/3), x^(-1/3) and x^(2/3): the exponent is cut into thirds, and the mantissa's power is a table entry
// with a linear correction.
#include "pixel/precise.hpp"
#include "tone/math/driver.hpp"
#include "tone/math/kernels.hpp"
#include "tone/math/scalar_cube_roots.hpp"

namespace zmv {
namespace {

struct ThirdsData {
    int thirds;                        // the power, times 3
    f32 slope;                         // of (1 + u)^power
    std::array<f32, 16> ofRemainder;   // 2^(i/3), or its reciprocal for a negative power
    std::array<f32, 32> ofReciprocal;  // (32 / (16 + k))^power
};

consteval ThirdsData makeData(int thirds, f32 slope) {
    ThirdsData data{thirds, slope, {}, {}};
    for (int i = 0; i < 3; ++i) {
        data.ofRemainder[i] = static_cast<f32>(precise::power(2, thirds < 0 ? -i : i, 3));
    }
    for (int k = 0; k <= 16; ++k) {
        data.ofReciprocal[k] = static_cast<f32>(precise::power(precise::Real{32} / (16 + k), thirds, 3));
    }
    return data;
}

constexpr ThirdsData vscbrt_data_avx512 = makeData(1, 0.333393872F);
constexpr ThirdsData vsinvcbrt_data = makeData(-1, -0.333466053F);
constexpr ThirdsData vspow2o3_data = makeData(2, 0.666751146F);

// The power of |x|. Zeros and infinities come out right: their quotient is infinite, and their remainder is a
// NaN that picks the first entry.
F32x16 powerOfMagnitude(F32x16 x, const ThirdsData& data) {
    // The float nearest 1/3 adds 1/8 to each quotient, which keeps it clear of the integers.
    constexpr f32 shifter = 0x1.8p23F;
    const F32x16 shiftedExponent = fma(exponentOf(x), data.thirds == 2 ? 2.0F : 1.0F, shifter);
    const F32x16 quotient = floor(fma(shiftedExponent, 0.333333343F, -shifter / 3));
    const auto remainder = as<U32x16>(fma(quotient, -3.0F, shiftedExponent));
    const F32x16 ofRemainder = permute(load<F32x16>(data.ofRemainder.data()), remainder);

    const F32x16 mantissa = mantissaOf(x);
    const F32x16 reciprocal = (reciprocalEstimate(mantissa) + shifter / 32) - shifter / 32;  // in 32nds
    const F32x16 u = fma(mantissa, reciprocal, splat<F32x16>(-1));
    const F32x16 ofReciprocal = permute(load<F32x16>(&data.ofReciprocal[0]),
                                        load<F32x16>(&data.ofReciprocal[16]), as<U32x16>(reciprocal) >> 19);
    return fma(ofRemainder * u, data.slope, ofRemainder) *
           timesPowerOfTwo(ofReciprocal, data.thirds < 0 ? -quotient : quotient);
}

F32x16 withSignOf(F32x16 x, F32x16 magnitude) {
    return as<F32x16>(as<U32x16>(magnitude) | (as<U32x16>(x) & 0x80000000));
}

struct CubeRoot {
    F32x16 operator()(F32x16 x) const { return withSignOf(x, powerOfMagnitude(x, vscbrt_data_avx512)); }
};

struct TwoThirdsPower {
    F32x16 operator()(F32x16 x) const { return powerOfMagnitude(x, vspow2o3_data); }
};

MathLanes inverseCubeRoot(F32x16 x) {
    return {withSignOf(x, powerOfMagnitude(x, vsinvcbrt_data)),
            isOfClass<float_class::zero | float_class::infinite | float_class::nan>(x)};
}

}  // namespace

Status own_zmvs_sCbrt_X8EPnnn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<CubeRoot>(pSrc, pDst, len);
}

Status own_zmvs_sInvCbrt_X8EPnnn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<inverseCubeRoot, vsinvcbrt_cout_rare>>(pSrc, pDst, len);
}

Status own_zmvs_sPow2o3_X8EPnnn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<TwoThirdsPower>(pSrc, pDst, len);
}

}  // namespace zmv
