// The cube roots behind Lab and LUV: a seed from a table, times a few terms of the series of (1 + e)^(1/3).
#pragma once

#include "models/float_pair.hpp"
#include "models/root_tables.hpp"

namespace zmv::models {

// The coefficient of e^k.
inline constexpr std::array<f64, 9> rootSeries{
    1.0, 1.0 / 3, -1.0 / 9, 5.0 / 81, -10.0 / 243, 22.0 / 729, -154.0 / 6561, 374.0 / 19683, -935.0 / 59049};

template <int Power>
inline constexpr f32 rootTerm = static_cast<f32>(rootSeries[Power]);

// ---- Single precision, for arguments from LabLinearThreshold to 1

// cbrt(t) = seed * (1 + e)^(1/3)
struct RootStart {
    F32x32 seed;
    F32x32 e;
};

// Permutes of words serve 32 lanes at once, much faster than gathers, and no index can leave the table.
inline F32x32 lookUp(const SplitFloats<seedCount>& table, U16x32 index) {
    const Mask early = less(index, splat<U16x32>(64));
    const Mask late = less(splat<U16x32>(63), index);
    const auto words = [&](const u16* entries) {
        const auto part = [&](int i) { return load<U16x32>(entries + 32 * i); };
        return permuteWhere(late, part(2), part(3), permuteWhere(early, part(0), part(1), index));
    };
    const I32x32 bits = joinWords(words(table.lower), words(table.upper));
    return {as<F32x16>(bits.low), as<F32x16>(bits.high)};
}

// Starts from the entry at the whole part of `position`, or from the last one.
inline RootStart startRoot(F32x32 t, const SeedTable& table, F32x32 position) {
    const U16x32 index = min(narrow<u16>(truncateToInt(position)), splat<U16x32>(seedCount - 1));
    const F32x32 seed = lookUp(table.seed, index);
    return {seed, lookUp(table.inverseCube, index) * fma(seed * seed, -seed, t)};
}

inline RootStart startRoot(F32x32 t, const SeedTable& table = POW_LUV) {
    return startRoot(t, table, t * seedIndexScale);
}

// Up to 9e-4 too high just above the threshold, which 8-bit results keep.
inline F32x32 rootOfFourTerms(RootStart start) {
    const auto [seed, e] = start;
    return seed * fma(fma(fma(fma(rootTerm<4>, e, rootTerm<3>), e, rootTerm<2>), e, rootTerm<1>), e, 1);
}

inline F32x32 rootOfSixTerms(RootStart start) {
    const auto [seed, e] = start;
    const F32x32 e2 = e * e, e3 = e2 * e, e4 = e3 * e, e5 = e4 * e, e6 = e5 * e;
    const F32x32 odd = fma(e5, rootTerm<5>, fma(e, rootTerm<1>, e3 * rootTerm<3>));
    const F32x32 even = fma(e2, -rootTerm<2>, fma(e4, -rootTerm<4>, fma(e6, -rootTerm<6>, -1)));
    return seed * (odd - even);
}

inline F32x32 rootOfEightTerms(RootStart start, f32 seventh = rootTerm<7>, f32 eighth = rootTerm<8>) {
    const auto [seed, e] = start;
    const F32x32 e2 = e * e, e3 = e2 * e, e4 = e3 * e, e5 = e4 * e, e6 = e5 * e, e7 = e6 * e, e8 = e7 * e;
    const F32x32 early = fma(e, rootTerm<1>, e3 * rootTerm<3>) - fma(e2, -rootTerm<2>, e4 * -rootTerm<4>);
    const F32x32 late = fma(e5, rootTerm<5>, fma(e7, seventh, 1)) - fma(e6, -rootTerm<6>, e8 * -eighth);
    return seed * (late + early);
}

// ---- Double precision

// Within 0.51 of the last place, for normal and infinite arguments of either sign.
inline F64x8 q5_my512_cbrt53_pd(F64x8 x) {
    constexpr u64 one = u64{1023} << 52;
    constexpr u64 fraction = (u64{1} << 52) - 1;
    constexpr u64 intervalBits = u64{31} << 47;
    const auto bits = as<U64x8>(x);

    // The mantissa is (1 + e) times the middle of one of 32 intervals.
    const U64x8 interval = bits >> 47 & 31;
    const auto mantissa = as<F64x8>((bits & fraction) | one);
    const auto middle = as<F64x8>((bits & intervalBits) | one | u64{1} << 46);
    const F64x8 e = gather(s_dwRcp.data(), interval) * (middle - mantissa);

    // A third of the exponent goes into the scale, and its remainder into the seed.
    const U64x8 exponent = bits >> 52 & 2047;
    const U64x8 third = exponent * 5462 >> 14;
    const auto scale = as<F64x8>((bits & u64{1} << 63) | (third + 682) << 52);
    const U64x8 entry = (exponent - 3 * third) * 32 + interval;
    const F64x8 seed = gather(s_dwCbrtHi.data(), entry);

    const auto& c = rootSeries;
    const F64x8 series = polynomial(e, c[8], c[7], c[6], c[5], c[4], c[3], c[2], c[1]);
    const F64x8 root = fma(fma(series, e * seed, gather(s_dwCbrtLo.data(), entry)), scale, scale * seed);
    return select(equal(exponent, splat<U64x8>(2047)), x, root);
}

}  // namespace zmv::models
