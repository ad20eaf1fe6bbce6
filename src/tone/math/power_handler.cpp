// The power of one element: the special values, and for the rest 2^(b log2 |x|) with doubles in pairs.
#include <cmath>
#include <limits>

#include "pixel/precise.hpp"
#include "tone/math/power_formula.hpp"

namespace zmv {
namespace {

using precise::Real;
using Pair = precise::Pair<f64>;

// 1 / ln 2, cut short.
constexpr f64 inverseLn2 = 1.442694902420044;

// A factor that brings a mantissa nearer to its target, and the logarithm of what it divides by. The three
// factors of a reduction have 53 bits between them, so their product is exact.
struct Reduction {
    f64 factor;
    Pair log2;
};

// The high parts end at 2^-42, so that they add up exactly with any exponent.
consteval Reduction reduction(Real factor, Real divisor) {
    const Real log2 = precise::ln(divisor) / precise::ln2;
    return {static_cast<f64>(factor), precise::split<f64>(log2, precise::truncated(log2, 42))};
}

struct Tables {
    std::array<Reduction, 33> coarse;
    std::array<Reduction, 33> medium;  // from here on, the upper half serves values below 1
    std::array<Reduction, 129> fine;   // brings them to inverseLn2
    std::array<Pair, 128> powersOfTwo;
};

consteval Tables makeTables() {
    Tables tables{};
    for (int j = 0; j <= 32; ++j) {
        const Real coarse = precise::rounded(Real{32} / (32 + j), 15);
        tables.coarse[j] = reduction(coarse, (j < 16 ? 1 : 0.5) / coarse);
        const Real medium = j < 16 ? precise::rounded(Real{512} / (512 + j), 15)
                                   : precise::rounded(Real{1024} / (1024 - 32 + j), 14);
        tables.medium[j] = reduction(medium, 1 / medium);
    }
    for (int j = 0; j <= 128; ++j) {
        const Real target = j < 64 ? 1 + Real{1} * j / 32768 : 1 - Real{1} * (128 - j) / 65536;
        const Real fine = precise::rounded(inverseLn2 / target, 22);
        tables.fine[j] = reduction(fine, inverseLn2 / fine);
    }
    for (int j = 0; j < 128; ++j) {
        tables.powersOfTwo[j] = precise::split<f64>(precise::exp(precise::ln2 * j / 128));
    }
    return tables;
}

constexpr Tables __internal_CoutTab = makeTables();  // NOLINT(bugprone-reserved-identifier)

constexpr f64 infinity = std::numeric_limits<f64>::infinity();
constexpr int bias = 1023;
constexpr int fractionBits = 52;

u32 highWord(f64 value) {
    return static_cast<u32>(as<u64>(value) >> 32);
}

int biasedExponent(f64 value) {
    return static_cast<int>(as<u64>(value) >> fractionBits & 0x7FF);
}

f64 withExponent(f64 value, int exponent) {
    const u64 fraction = as<u64>(value) & ((u64{1} << fractionBits) - 1);
    return as<f64>(fraction | static_cast<u64>(exponent + bias) << fractionBits);
}

// Halves whose products are exact, after Dekker.
Pair halves(f64 value) {
    const f64 scaled = value * (0x1p27 + 1);
    const f64 high = scaled - (scaled - value);
    return {high, value - high};
}

// The rounded sum, and its error if a is the larger.
Pair sum(f64 a, f64 b) {
    const f64 high = a + b;
    return {high, (a - high) + b};
}

Pair log2Of(f64 magnitude) {
    const f64 mantissa = withExponent(magnitude, 0);
    const u32 coarseIndex = ((highWord(mantissa) & 0xFC000) + 0x4000) >> 15;
    const int exponent = biasedExponent(magnitude) - bias + (coarseIndex >= 16 ? 1 : 0);
    const Reduction& coarse = __internal_CoutTab.coarse[coarseIndex];
    const f64 onceReduced = coarse.factor * mantissa;
    const Reduction& medium = __internal_CoutTab.medium[((highWord(onceReduced) & 0xFC00) + 0x400) >> 11];
    const f64 twiceReduced = medium.factor * onceReduced;
    const Reduction& fine = __internal_CoutTab.fine[((highWord(twiceReduced) & 0xFF0) + 0x10) >> 5];
    const f64 reduced = fine.factor * twiceReduced;

    const Pair m = halves(mantissa);
    const Pair r = halves(coarse.factor * medium.factor * fine.factor);
    const f64 error = (m.high * r.high - reduced) + r.high * m.low + m.high * r.low + m.low * r.low;

    const f64 offset = reduced - inverseLn2;
    const Pair linear = sum(exponent + coarse.log2.high + medium.log2.high + fine.log2.high, offset);
    const f64 u = offset + error;
    const f64 series = (((-0.08325619496470027 * u + 0.16015105075870564) * u - 0.3465736568077919) * u +
                        9.597935033233503e-08) *
                       u;
    const Pair curved = sum(linear.high, series);
    const Pair total =
        sum(curved.high, (medium.log2.low + fine.log2.low + coarse.log2.low) + (error + linear.low));
    return {total.high, total.low + curved.low};
}

// For finite arguments other than zero. Whatever lies beyond the range of a double is infinite or zero.
f64 finitePower(f64 magnitude, f64 exponent) {
    const Pair log2 = log2Of(magnitude);
    const int productSize = biasedExponent(log2.high) + biasedExponent(exponent) - 2 * bias;
    if (productSize >= 11) return (log2.high < 0) == (exponent < 0) ? infinity : 0;
    if (productSize <= -62) return 1;

    // The product is cut into 128ths, which the table serves, and a remainder v.
    constexpr f64 shifter = 0x1.8p45;
    const Pair l = halves(log2.high);
    const Pair y = halves(exponent);
    const f64 shifted = y.high * l.high + shifter;
    const auto steps = static_cast<i32>(as<u64>(shifted));
    const f64 v = (log2.low * exponent + (y.low * l.low + y.high * l.low + l.high * y.low)) +
                  (y.high * l.high - (shifted - shifter));
    const f64 series = ((((0.0013333558146428443 * v + 0.009618129107628477) * v + 0.05550410866482158) * v +
                         0.24022650695910072) *
                            v +
                        0.6931471805599453) *
                       v;
    const Pair& step = __internal_CoutTab.powersOfTwo[steps & 127];
    const f64 mantissa = step.high + (series * step.high + step.low);

    const int scale = (steps >> 7) + biasedExponent(mantissa) - bias;
    if (scale > bias) return infinity;
    return scale > -bias ? withExponent(mantissa, scale) : 0;
}

// For an exponent other than zero, and no NaN.
f64 magnitudeOfPower(f64 magnitude, f64 exponent) {
    if (magnitude == 1) return 1;
    if (magnitude == 0 || std::isinf(magnitude) || std::isinf(exponent)) {
        return (magnitude > 1) == (exponent > 0) ? infinity : 0;
    }
    return finitePower(magnitude, exponent);
}

enum class Parity { even, odd, fractional };

// Infinities count as even.
Parity parityOf(f32 value) {
    if (std::abs(value) >= 0x1p24F) return Parity::even;
    const auto whole = static_cast<i32>(value);
    if (static_cast<f32>(whole) != value) return Parity::fractional;
    return whole % 2 == 0 ? Parity::even : Parity::odd;
}

}  // namespace

Status vspowx_cout_rare(const f32* x, const f32* b, f32* result) {
    const f32 base = *x;
    const f32 exponent = *b;
    if (exponent == 0 || base == 1) {
        *result = 1;
        return NoError;
    }
    if (std::isnan(base) || std::isnan(exponent)) {
        *result = base + (std::isnan(base) ? base : exponent);  // of two NaNs, the base's payload
        return NoError;
    }
    const Parity parity = parityOf(exponent);
    if (base < 0 && std::isfinite(base) && parity == Parity::fractional) {
        *result = defaultNan;
        return MathDomainCode;
    }
    const auto magnitude = static_cast<f32>(magnitudeOfPower(std::abs(base), exponent));
    *result = std::signbit(base) && parity == Parity::odd ? -magnitude : magnitude;
    return base == 0 && exponent < 0 ? MathDomainCode : NoError;
}

}  // namespace zmv
