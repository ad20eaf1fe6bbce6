#include "tone/math/power_ha.hpp"

#include "pixel/precise.hpp"

namespace zmv {
namespace {

using precise::Real;

// A mantissa is reduced by a whole number from 512 to 1024, over 1024. Up to this number, about 1024 / sqrt
// 2, it is halved too, so that no logarithm near zero is a difference of large ones.
constexpr int lastHalving = 724;

consteval std::array<f64, 513> makeLogarithms() {
    std::array<f64, 513> table{};
    for (int r = 512; r <= 1024; ++r) {
        table[r - 512] = static_cast<f64>(-precise::ln(Real{1} * r / (r <= lastHalving ? 512 : 1024)));
    }
    return table;
}

// 2^(j/2048), a little low so as to centre the error of the straight line from one entry to the next.
consteval std::array<f64, 2048> makeExponentials() {
    std::array<f64, 2048> table{};
    const Real step = precise::power(2, 1, 2048);
    Real power = 1;
    for (f64& entry : table) {
        entry = 0.99999999283948049 * static_cast<f64>(power);
        power *= step;
    }
    table[1242] = 1.522503244086676;  // one unit in the last place above the rule, and part of the results
    return table;
}

struct Tables {
    std::array<f64, 513> logarithms;
    std::array<f64, 2048> exponentials;
};

constexpr Tables vspowx_data{makeLogarithms(), makeExponentials()};

// Adding it leaves the nearest integer in the low bits.
constexpr f64 shifter = 0x1.8p52;

// Stays inside the table whatever x is.
F64x8 logarithm(F64x8 x) {
    const auto bits = as<U64x8>(x);
    const auto mantissa = as<F64x8>((bits & 0x000FFFFFFFFFFFFF) | as<u64>(0x1p-10));
    const F64x8 shifted = reciprocalEstimate(mantissa) + shifter;
    const F64x8 reciprocal = shifted - shifter;
    const F64x8 u = fma(mantissa, reciprocal, splat<F64x8>(-1));
    const F64x8 series = u + fma(u, 0.33333333333308374, -0.49999999999988803) * (u * u);
    const F64x8 entry = gather(vspowx_data.logarithms.data(), as<U64x8>(shifted) - as<u64>(shifter + 512));
    const Mask halved = lessOrEqual(reciprocal, splat<F64x8>(lastHalving));
    const F64x8 exponent =
        convertLanes<F64x8>(bits >> 52) - select(halved, splat<F64x8>(1022), splat<F64x8>(1023));
    return (series + entry) + exponent * 0.69314718055994529;
}

F64x8 exponential(F64x8 power) {
    const F64x8 steps = power * 2954.639443740597;  // 2048 / ln 2
    const F64x8 shifted = (steps - 0.5) + shifter;
    const F64x8 growth = (steps - (shifted - shifter)) * 3.3850805268231294e-4;
    const auto wholeSteps = as<U64x8>(shifted);
    const F64x8 entry = gather(vspowx_data.exponentials.data(), wholeSteps & 2047);
    return as<F64x8>(as<U64x8>(fma(growth, entry, entry)) + (wholeSteps >> 11 << 52));
}

}  // namespace

// An exponent that is not finite makes every product, and so every lane, special.
ZMV_KERNEL MathLanes PowerHa::operator()(F32x16 x) const {
    constexpr f64 productLimit = 103.97210693359375;  // just over 150 ln 2
    using F32x8 = Vector<f32, 8>;
    auto halves = as<std::array<F32x8, 2>>(x);
    Mask covered = 0;
    unrolled<2>([&](int half) {
        const F64x8 product = logarithm(convertLanes<F64x8>(halves[half])) * f64{exponent};
        covered |= less(abs(product), splat<F64x8>(productLimit)) << (8 * half);
        halves[half] = convertLanes<F32x8>(exponential(product));
    });
    return {as<F32x16>(halves), specialBases(x) | (covered ^ firstLanes(16))};
}

}  // namespace zmv
