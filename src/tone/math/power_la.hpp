// x^b as e^(b ln x) in single precision: the formula of the LA power kernel, for other loops to inline.
// It expects a MathEnvironment, whose settings the sanitized builds check as a PowerLa is made. It is not
// correctly rounded, and every step that rounds shows in the results.
#pragma once

#include "pixel/precise.hpp"
#include "tone/math/environment.hpp"
#include "tone/math/power_formula.hpp"

namespace zmv {

namespace power_la {

// Entry 63 - i serves the mantissas near 1 + i/64. Those near 2 are halved, and served as 1.
struct LogarithmTable {
    SplitFloats<64> reciprocal;   // of 8 bits, so its lower words are zero
    SplitFloats<64> highLessOne;  // -ln(reciprocal) cut to 14 binary places, less 1
    SplitFloats<64> low;          // what the cut took away
};

consteval LogarithmTable makeLogarithmTable() {
    LogarithmTable table{};
    for (int i = 0; i < 64; ++i) {
        const precise::Real reciprocal = precise::rounded(precise::Real{64} / (64 + i), 8);
        const precise::Real logarithm = precise::ln(1 / reciprocal);
        const auto [high, low] = precise::split<f32>(logarithm, precise::truncated(logarithm, 14));
        table.reciprocal.set(63 - i, static_cast<f32>(reciprocal));
        table.highLessOne.set(63 - i, high - 1);
        table.low.set(63 - i, low);
    }
    return table;
}

inline constexpr LogarithmTable logarithmTable = makeLogarithmTable();

inline constexpr f32 ln2High = 0.693115234375F;
inline constexpr f32 ln2Low = 3.19461833e-05F;

// Multiplying by it helps to cut a float into halves of 12 bits.
inline constexpr f32 splitter = 4097;

// A number as the sum of two.
struct Sum {
    F32x16 high;
    F32x16 low;
};

// x = mantissa / 2^shift, and the table's entry for that mantissa.
struct Reduced {
    F32x16 x;
    F32x16 shift;
    F32x16 mantissa;
    F32x16 reciprocal;
    F32x16 highLessOne;
    F32x16 low;
};

// For x up to 2^126. Counting the bits of x down from a constant rounds the mantissa to 64ths and negates the
// exponent at once; that is why the table runs backwards.
inline Reduced reduce(F32x16 x) {
    constexpr Mask upperWords = 0xAAAAAAAA;
    const auto lookUp = [](Mask words, const u16* table, U16x32 index) {
        return permuteWhere(words, load<U16x32>(table), load<U16x32>(table + 32), index);
    };
    const U32x16 mirrored = 0x7F7EFFFF - as<U32x16>(x);
    const U16x32 inUpperWord = mulHigh(as<U16x32>(mirrored), as<U16x32>(splat<U32x16>(0x80000000)));
    const auto inBothWords =
        as<U16x32>(shuffleBytes(as<U8x64>(inUpperWord), tabulate<U8x64>([](int i) { return i % 16 | 2; })));
    const auto entryOf = [&](const SplitFloats<64>& table) {
        return as<F32x16>(lookUp(upperWords >> 1, table.lower, lookUp(upperWords, table.upper, inBothWords)));
    };
    const F32x16 shift = exponentOf(as<F32x16>(mirrored));
    return {x,
            shift,
            timesPowerOfTwo(x, shift),
            as<F32x16>(lookUp(upperWords, logarithmTable.reciprocal.upper, inUpperWord)),
            entryOf(logarithmTable.highLessOne),
            entryOf(logarithmTable.low)};
}

// ln x, given the sum of the low parts of its exponent's and its entry's logarithms. The high part is exact:
// it takes 9 binary places of the mantissa, or all of them where x is near 1.
inline Sum logarithm(const Reduced& reduced, F32x16 lowParts) {
    const auto& [x, shift, mantissa, reciprocal, highLessOne, low] = reduced;
    const auto bits = as<U32x16>(mantissa);
    const auto leading = as<F32x16>(select(bitsOutside(x, 0x3F7E0000, 0x3F81FFFF), bits & 0xFFFFC000, bits));
    const F32x16 t = fma(mantissa, reciprocal, splat<F32x16>(-1));
    const F32x16 curvature = polynomial(t, -0.25F, 0.333333343F, -0.5F) * (t * t);
    return {fma(leading, reciprocal, fma(shift, -ln2High, highLessOne)),
            fma(mantissa - leading, reciprocal, curvature + lowParts)};
}

inline Sum product(Sum a, Sum b) {
    const F32x16 whole = a.high + a.low;
    const F32x16 scaled = whole * splitter;
    const F32x16 high = (whole + scaled) - scaled;
    const F32x16 low = a.low + (a.high - high);
    return {high * b.high, fma(low, b.high, fma(high, b.low, low * b.low))};
}

inline F32x16 exponential(Sum power) {
    const F32x16 doublings = nearestDoublings(power.high);
    const F32x16 s = fma(doublings, -1.42860677e-06F, fma(doublings, -0.693145752F, power.high)) + power.low;
    return timesPowerOfTwo(
        polynomial(s, 0.00829171948F, 0.0418735221F, 0.166674316F, 0.49999392F, 0.999999881F, 1.0F),
        doublings);
}

}  // namespace power_la

class PowerLa : public PowerFormula {
public:
    explicit PowerLa(f32 b) : PowerFormula{b} {
        if constexpr (checked) expect(hasMathSettings());
        const f32 scaled = exponent * power_la::splitter;
        const f32 high = scaled - (scaled - exponent);
        halves_ = {splat<F32x16>(high), splat<F32x16>(exponent - high)};
    }

    // For any bases. An exponent that is not finite has NaN for halves, which makes every lane special.
    MathLanes operator()(F32x16 x) const {
        using namespace power_la;
        // The largest bases are reduced at a sixteenth of their size.
        const F32x16 headStart = select(less(splat<F32x16>(0x1p120F), x), splat<F32x16>(-4), F32x16{});
        Reduced reduced = reduce(timesPowerOfTwo(x, headStart));
        reduced.shift += headStart;
        // The ln 2 of a halved mantissa is added after the exponent's has been rounded.
        const F32x16 binaryExponent = exponentOf(x);
        const F32x16 low = select(equal(binaryExponent, -reduced.shift), reduced.low, splat<F32x16>(ln2Low));
        const Sum power = product(logarithm(reduced, binaryExponent * ln2Low + low), halves_);
        return {exponential(power), specialBases(x) | beyond(power.high, 64.810546875F)};
    }

    // The kernel's results in the `wanted` lanes, special or not.
    [[gnu::noinline]] F32x16 ofAny(F32x16 x, Mask wanted, MathEnvironment& environment) const {
        auto [value, special] = (*this)(x);
        for (special &= wanted; special != 0; special &= special - 1) {
            environment.maskX87Exceptions();
            const int lane = std::countr_zero(special);
            const f32 base = x[lane];
            f32 result = 0;
            handle(&base, &result);
            value[lane] = result;
        }
        return value;
    }

    // Bases from 2^-8 up to this, with an exponent from -10 to 10, are moderate: none of them is special, and
    // their binary exponents times ln2Low are exact.
    static constexpr f32 moderateLimit = 256;

    // The same results, sooner. Any other base is harmless but gives nonsense.
    F32x16 ofModerate(F32x16 x) const { return ofModerate(std::array{x})[0]; }

    // One power is a long chain of steps. Several that advance together keep the processor busy: eight take a
    // quarter less time each than one.
    template <std::size_t Count>
    std::array<F32x16, Count> ofModerate(const std::array<F32x16, Count>& x) const {
        using namespace power_la;
        const auto logarithms = arrayOf<Count>([&](int i) {
            const Reduced reduced = reduce(x[i]);
            return logarithm(reduced, fma(reduced.shift, -ln2Low, reduced.low));
        });
        const auto powers = arrayOf<Count>([&](int i) { return product(logarithms[i], halves_); });
        return arrayOf<Count>([&](int i) { return exponential(powers[i]); });
    }

private:
    power_la::Sum halves_;
};

}  // namespace zmv
