// The BT.709 transfer curve and its inverse as tables, computed while the library is built, and the lookup of
// a vector of bytes in such a table.
#pragma once

#include <limits>

#include "simd/simd.hpp"

namespace zmv {

// slope * x below the knee; from there on gain * ((x + shift) / (1 + shift))^exponent - (gain - 1).
// The two segments do not quite meet, and the tables keep the step between them.
struct GammaCurve {
    f64 knee;
    f64 slope;
    f64 gain;
    f64 shift;
    f64 exponent;
};

inline constexpr GammaCurve forwardGamma{
    .knee = 0.018, .slope = 4.5, .gain = 1.099, .shift = 0, .exponent = 0.45};
inline constexpr GammaCurve inverseGamma{
    .knee = 0.0812, .slope = 1 / 4.5, .gain = 1, .shift = 0.099, .exponent = 1 / 0.45};

// (1 + small)^exponent, by as many terms of the binomial series as there are indices.
template <int... I>
constexpr f64 powerNearOne(f64 small, f64 exponent, std::integer_sequence<int, I...>) {
    f64 term = 1;
    f64 sum = 1;
    return ((sum += term *= small * (exponent - I) / (I + 1)), ...);
}

template <class T>
using GammaTable = std::array<T, std::numeric_limits<T>::max() + 1>;

// Each entry is rounded to single precision first, and then to a whole number with ties to even.
//
// Compilers limit the steps of a constant expression, so each power comes from its neighbour's, down from 1.
template <OneOf<u8, u16> T>
consteval GammaTable<T> makeGammaTable(GammaCurve curve) {
    constexpr int top = std::numeric_limits<T>::max();
    constexpr std::make_integer_sequence<int, sizeof(T) == 1 ? 24 : 4> terms;
    constexpr f32 rounder = 0x1p23F;
    GammaTable<T> table{};
    T* const entries = table.data();
    entries[0] = 0;  // GCC 12 folds a vector load to zeros if it starts at an entry that was never assigned
    f64 power = 1;
    for (int i = top; i > 0; --i) {
        const f64 value = i < curve.knee * top ? curve.slope * i : top * (curve.gain * (power - 1) + 1);
        entries[i] = static_cast<T>(static_cast<f32>(value) + rounder - rounder);
        power *= powerNearOne(-1 / (i + curve.shift * top), curve.exponent, terms);
    }
    return table;
}

alignas(vectorBytes) inline constexpr GammaTable<u8> tableFwd8u = makeGammaTable<u8>(forwardGamma);
alignas(vectorBytes) inline constexpr GammaTable<u8> tableInv8u = makeGammaTable<u8>(inverseGamma);

// Byte i is table[index[i]]. Permutes of words fetch each entry with its neighbour, so this needs no VBMI.
inline U8x64 lookUpBytes(const std::array<u8, 256>& table, U8x64 index) {
    const auto quarter = [&](int i) { return load<U16x32>(&table[i * vectorBytes]); };
    const auto pairsAt = [&](U16x32 pair, Mask inUpperHalf) {
        const U16x32 pairs =
            select(inUpperHalf, permute(quarter(2), quarter(3), pair), permute(quarter(0), quarter(1), pair));
        const U8x64 wordStart = tabulate<U8x64>([](int i) { return i % quarterBytes / 2 * 2; });
        return shuffleBytes(as<U8x64>(pairs), wordStart | (index & 1));
    };
    constexpr Mask oddBytes = lanesWhere([](int i) { return i % 2 == 1; });
    const auto words = as<U16x32>(index);
    return select(oddBytes, pairsAt(words >> 9, less(as<I16x32>(words), I16x32{})),
                  pairsAt(words >> 1, less(as<I16x32>(words << 8), I16x32{})));
}

// The same in a third of the instructions. Only for code that runs behind hasVbmi(), which CI holds to on a
// processor without VBMI, as it does for rearrangeWithVbmi().
inline U8x64 lookUpBytesWithVbmi(const std::array<u8, 256>& table, U8x64 index) {
    const auto quarter = [&](int i) { return load<U8x64>(&table[i * vectorBytes]); };
    return select(less(as<I8x64>(index), I8x64{}), permute(quarter(2), quarter(3), index),
                  permute(quarter(0), quarter(1), index));
}

}  // namespace zmv
