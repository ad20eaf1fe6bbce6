// The two ways in which a form weighs its samples: product by product in 16 bits, or as one 32-bit sum.
#pragma once

#include "video/samples.hpp"

namespace zmv::video {

// What becomes of each product before the sum.
enum class Products {
    exact,
    floored,           // floor(w x), also where the weight is negative
    flooredMagnitude,  // a negative weight gives -floor(|w| x)
    roundedMagnitude,  // the same, but each is rounded half up
};

// Weight * sample / 2^Shift, made whole as `Rule` says.
template <int Weight, int Shift, Products Rule = Products::floored, class Channel>
I16x32 product(const Channel& samples) {
    constexpr bool rounded = Rule == Products::roundedMagnitude;
    constexpr int scale = 1 << ((rounded ? 15 : 16) - Shift);
    const auto multiply = [](I16x32 scaled, i16 factor) {
        return rounded ? mulHighRounded(scaled, splat<I16x32>(factor)) : mulHigh(scaled, factor);
    };
    if constexpr (Weight % (1 << Shift) == 0) {
        return samples.template times<(Weight >> Shift)>();
    } else if constexpr (Weight < 0 && Rule != Products::floored) {
        return -product<-Weight, Shift, Rule>(samples);
    } else if constexpr (scale < 128) {
        return multiply(samples.template times<scale>(), i16{Weight});
    } else if constexpr (Weight * (scale / 128) <= 32768) {
        // A signed byte can scale by -128 but not by 128.
        return multiply(samples.template times<-128>(), i16{-Weight * (scale / 128)});
    } else {
        static_assert(scale == 256 && !rounded);
        return as<I16x32>(mulHigh(as<U16x32>(samples.template times<256>()), u16{Weight}));
    }
}

template <std::size_t Terms>
struct WeightedSum {
    std::array<int, Terms> weights;
    int addend;
    int shift;
};

// A weight as a whole multiple of 2^16 and a rest that fits a 16-bit multiplier.
constexpr int wholeOf(int weight) {
    return (weight + 0x8000) >> 16;
}

constexpr i16 restOf(int weight) {
    return static_cast<i16>(weight);
}

// The terms of a sum that need a multiplication.
template <std::size_t Terms>
struct Multiplied {
    int count = 0;
    std::array<int, Terms> index{};

    constexpr explicit Multiplied(const WeightedSum<Terms>& sum) {
        for (int i = 0; i < int{Terms}; ++i) {
            if (restOf(sum.weights[i]) != 0) index[count++] = i;
        }
    }
};

// The rests of the weights times their values, plus the addend, shifted right: two terms to a multiply-add.
template <auto Sum, int Shift, std::size_t Terms>
I16x32 sumOfRests(const std::array<I16x32, Terms>& values) {
    constexpr Multiplied<Terms> terms(Sum);
    // Where a term has no partner, the addend takes that place if it can.
    constexpr int unit = 2048;
    constexpr int partner = terms.count % 2 == 1 && Sum.addend % unit == 0 ? Sum.addend / unit : 0;
    I32x16 low = splat<I32x16>(Sum.addend - partner * unit);
    I32x16 high = low;
    unrolled<(terms.count + 1) / 2>([&](auto pair) {
        constexpr bool alone = 2 * pair + 1 == terms.count;
        constexpr int first = terms.index[2 * pair];
        constexpr int second = terms.index[alone ? 0 : 2 * pair + 1];
        constexpr I16x32 factors = tabulate<I16x32>([](int i) {
            return i % 2 == 0 ? restOf(Sum.weights[first])
                              : (alone ? i16{partner} : restOf(Sum.weights[second]));
        });
        const I16x32 other = alone ? splat<I16x32>(unit) : values[second];
        low += multiplyAddPairs(interleaveLow(values[first], other), factors);
        high += multiplyAddPairs(interleaveHigh(values[first], other), factors);
    });
    return packSaturate<I16x32>(low >> Shift, high >> Shift);
}

// (weights[0] * values[0] + ... + addend) >> shift, as 32-bit arithmetic gives it. A weight beyond 16 bits
// needs a shift of at least 16. The first value is added last, so sums that differ only there share the rest.
template <auto Sum, std::size_t Terms>
I16x32 exactSum(const std::array<I16x32, Terms>& values) {
    constexpr Multiplied<Terms> terms(Sum);
    constexpr bool split = std::any_of(Sum.weights.begin(), Sum.weights.end(), wholeOf);
    static_assert(!split || Sum.shift >= 16);
    constexpr bool oneProduct = terms.count == 1 && Sum.addend == 0 && Sum.shift >= 16;
    constexpr int firstShift = split || oneProduct ? 16 : Sum.shift;
    I16x32 total;
    if constexpr (oneProduct) {
        total = mulHigh(values[terms.index[0]], restOf(Sum.weights[terms.index[0]]));
    } else {
        total = sumOfRests<Sum, firstShift>(values);
    }
    unrolled<Terms>([&](auto i) {
        constexpr i16 whole = wholeOf(Sum.weights[Terms - 1 - i]);
        total += values[Terms - 1 - i] * whole;
    });
    return total >> (Sum.shift - firstShift);
}

}  // namespace zmv::video
