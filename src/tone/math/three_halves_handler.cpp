#include "tone/math/three_halves_handler.hpp"

#include <cmath>

#include "pixel/precise.hpp"
#include "tone/math/special_lanes.hpp"

namespace zmv {
namespace {

struct Table {
    std::array<f32, 32> reciprocals;                           // of the centres
    std::array<std::array<precise::Pair<f32>, 32>, 2> powers;  // of the centres, then of their doubles
};

consteval Table makeTable() {
    Table table{};
    for (u32 j = 0; j < 32; ++j) {
        const precise::Real power = precise::power(mantissaCentre(j), 3, 2);
        table.reciprocals[j] = 1 / mantissaCentre(j);
        table.powers[0][j] = precise::split<f32>(power);
        table.powers[1][j] = precise::split<f32>(power * precise::power(2, 3, 2));
    }
    return table;
}

constexpr Table _zrxsPow3o2SHATab = makeTable();

// For an x with a normal result. The two highest coefficients are not the series' own, but their terms are
// tiny.
f32 byTable(f32 x) {
    const auto bits = as<u32>(x);
    const u32 interval = mantissaInterval(x);
    const u32 exponent = (bits >> 23) - 1;  // with an even bias
    const auto mantissa = as<f32>((bits & 0x007FFFFF) | 0x3F800000);
    const f32 u = (mantissa - mantissaCentre(interval)) * _zrxsPow3o2SHATab.reciprocals[interval];
    const f32 growth = u * (1.5F + u * (0.375F + u * (-0.0625F + u * (0.02343912F + u * -1.5001341F))));
    const auto [high, low] = _zrxsPow3o2SHATab.powers[exponent % 2][interval];
    return (high + (high * growth + low)) * as<f32>((3 * (exponent / 2) - 62) << 23);
}

f32 threeHalvesPower(f32 x) {
    constexpr auto largestWithFiniteResult = std::bit_cast<f32>(0x6A214517);
    // The square underflows or overflows as the power does, and makes a NaN quiet.
    if (std::isnan(x) || x < 0x1p-101F || x > largestWithFiniteResult) return x * x;
    return as<u32>(x) < ThreeHalvesRangeLow ? byTable(x * 0x1p60F) * 0x1p-90F : byTable(x);
}

}  // namespace

Status vspow3o2_cout_rare(const f32* x, f32* result) {
    const bool negative = *x < 0;
    *result = negative ? defaultNan : threeHalvesPower(*x);
    return negative ? MathDomainCode : NoError;
}

}  // namespace zmv
