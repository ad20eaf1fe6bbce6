/*
 * Computes three powers, in thirds, of a single float. The handlers settle signs, zeros,
 * infinities and NaNs, and pass the rest to one shared routine. It splits |x| into exponent and
 * mantissa, takes the power of the nearest interval centre from a table, corrects it with a series
 * and scales by the exponent's share. The tables are built at compile time and differ only in the
 * power.
 */
#include "tone/math/scalar_cube_roots.hpp"

#include <cmath>

#include "pixel/precise.hpp"
#include "tone/math/special_lanes.hpp"

namespace zmv {
namespace {

struct Table {
    int thirds;                                 // the power, times 3
    std::array<std::array<f64, 32>, 3> powers;  // of the centres, times 2^(0/3), 2^(1/3) and 2^(2/3)
};

consteval Table makeTable(int thirds) {
    Table table{thirds, {}};
    for (u32 j = 0; j < 32; ++j) {
        const precise::Real power = precise::power(mantissaCentre(j), thirds, 3);
        for (int i = 0; i < 3; ++i) table.powers[i][j] = static_cast<f64>(power * precise::power(2, i, 3));
    }
    return table;
}

constexpr Table __internal_vscbrt_ha_cout_data = makeTable(1);  // NOLINT(bugprone-reserved-identifier)
constexpr Table __internal__zrxdInvCbrtHATab = makeTable(-1);   // NOLINT(bugprone-reserved-identifier)
constexpr Table _zrxsPow2o3HATab = makeTable(2);

// The power of |x|, for a finite x other than zero.
f32 byTable(f32 x, const Table& table) {
    // ilogb sees through subnormals, so the mantissa is a normal number from 1 to 2, as
    // mantissaInterval needs.
    const int exponent = std::ilogb(x);
    const f32 mantissa = std::scalbn(std::abs(x), -exponent);
    const u32 interval = mantissaInterval(mantissa);
    const f64 u = f64{mantissa} / mantissaCentre(interval) - 1;

    // The binomial series of (1 + u)^power. With |u| at most 1/65, a ninth term would not show.
    f64 series = 1;
    // Runs from the innermost term outward; each factor turns term n - 1 of the series into term
    // n.
    for (int n = 8; n > 0; --n) series = 1 + series * u * (table.thirds / 3.0 - (n - 1)) / n;

    const int thirdsOfExponent = exponent * table.thirds;
    // The remainder of a negative number is negative in C++, so this brings it to 0, 1 or 2. For a
    // cube root with exponent -4: -4 % 3 is -1, the remainder becomes 2, and (-4 - 2) / 3 = -2, so
    // 2^(-4/3) is 2^(2/3) * 2^-2.
    const int remainder = (thirdsOfExponent % 3 + 3) % 3;
    return static_cast<f32>(
        std::scalbn(table.powers[remainder][interval] * series, (thirdsOfExponent - remainder) / 3));
}

bool isOrdinary(f32 x) {
    return x != 0 && std::isfinite(x);
}

}  // namespace

Status vsinvcbrt_cout_rare(const f32* x, f32* result) {
    *result = isOrdinary(*x) ? std::copysign(byTable(*x, __internal__zrxdInvCbrtHATab), *x) : 1 / *x;
    return *x == 0 ? MathSingularityCode : NoError;
}

// Adding x to itself keeps signed zeros and infinities and makes a NaN quiet.
Status vscbrt_cout_rare(const f32* x, f32* result) {
    *result = isOrdinary(*x) ? std::copysign(byTable(*x, __internal_vscbrt_ha_cout_data), *x) : *x + *x;
    return NoError;
}

// The power is even, so no sign is copied back, and squaring makes -0 and negative infinity
// positive.
Status vspow2o3_cout_rare(const f32* x, f32* result) {
    *result = isOrdinary(*x) ? byTable(*x, _zrxsPow2o3HATab) : *x * *x;
    return NoError;
}

}  // namespace zmv
