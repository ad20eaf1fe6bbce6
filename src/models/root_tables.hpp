// The seeds of the cube roots, computed while building.
#pragma once

#include "pixel/precise.hpp"
#include "simd/simd.hpp"

namespace zmv::models {

namespace seeds {

constexpr f32 roundedToUnits(precise::Real value, f64 perOne) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is positive, and lround is not constexpr.
    return static_cast<f32>(static_cast<f64>(static_cast<i64>(value * perOne + 0.5)) / perOne);
}

}  // namespace seeds

// ---- Single precision

inline constexpr int seedCount = 128;

// Just below 128, so that 1 falls to the last entry.
inline constexpr f32 seedIndexScale = 128 - 1.0F / 512;

struct SeedTable {
    SplitFloats<seedCount> seed;
    SplitFloats<seedCount> inverseCube;
};

// Seeds have six decimals and lie just above their interval; the inverses of their cubes have seven digits.
inline constexpr SeedTable POW_LUV = [] {
    SeedTable table{};
    for (int i = 0; i < seedCount; ++i) {
        const f64 cube = (i + 1) / f64{seedIndexScale} + 0.0001;
        table.seed.set(i, seeds::roundedToUnits(precise::cubeRoot(cube), 1e6));
        table.inverseCube.set(i,
                              seeds::roundedToUnits(1 / cube, cube < 0.01 ? 1e4 : (cube < 0.1 ? 1e5 : 1e6)));
    }
    // Callers compare results bit for bit, so these entries keep their own last digits.
    constexpr std::pair<int, f32> inverseCubes[] = {
        {3, 31.8974419F},  {4, 25.5342426F},  {5, 21.2875957F},    {7, 15.9741974F},
        {8, 14.201807F},   {9, 12.7834415F},  {10, 11.6226616F},   {11, 10.655139F},
        {17, 7.10594893F}, {28, 4.41177797F}, {127, 0.999885023F},
    };
    for (const auto& [i, value] : inverseCubes) table.inverseCube.set(i, value);
    table.seed.set(16, 0.510337F);
    table.seed.set(18, 0.529599F);
    return table;
}();

// The form for 16-bit and floating-point LUV, whose last intervals end on multiples of 1/128. The last entry
// gives exactly 1 for 1, which therefore needs none of its own.
inline constexpr SeedTable finePowLuv = [] {
    constexpr f32 lastEntries[][2] = {
        {0.99216F, 1.023895F}, {0.994798F, 1.01577F}, {0.997423F, 1.007772F}, {1.000033F, 0.9999F}};
    SeedTable table = POW_LUV;
    for (int i = 0; i < 4; ++i) {
        table.seed.set(124 + i, lastEntries[i][0]);
        table.inverseCube.set(124 + i, lastEntries[i][1]);
    }
    return table;
}();

// ---- Double precision

namespace seeds {

// Entry 32k + j stands for 2^k times the middle of the jth of 32 intervals from 1 to 2.
constexpr f64 argument(int entry) {
    return (1 + (entry % 32 + 0.5) / 32) * (1 << entry / 32);
}

// An argument less the cube of `root` / 2^52, in units of 2^-156. For a close root this is small, so it can
// be formed modulo 2^128, where every argument is zero.
constexpr __int128 residual(u64 root) {
    return static_cast<__int128>(-(static_cast<unsigned __int128>(root) * root * root));
}

// In units of 2^-52, rounded down.
constexpr u64 rootOf(int entry) {
    u64 root = static_cast<u64>(precise::cubeRoot(argument(entry)) * 0x1p52) + 1;
    while (residual(root) < 0) --root;
    return root;
}

template <int Count, class Formula>
constexpr std::array<f64, Count> table(Formula formula) {
    std::array<f64, Count> entries{};
    for (int i = 0; i < Count; ++i) entries[i] = static_cast<f64>(formula(i));
    return entries;
}

}  // namespace seeds

inline constexpr auto s_dwRcp = seeds::table<32>([](int entry) { return -1 / seeds::argument(entry); });

inline constexpr auto s_dwCbrtHi =
    seeds::table<96>([](int entry) { return seeds::rootOf(entry) * 0x1p-52L; });

// What s_dwCbrtHi lacks. One of these lies within 2^-118 of halfway between two doubles, so the series is
// summed with 113 bits and rounded once.
inline constexpr auto s_dwCbrtLo = seeds::table<96>([](int entry) {
    const precise::Real root = s_dwCbrtHi[entry];
    const precise::Real step =
        seeds::residual(seeds::rootOf(entry)) * precise::Real{0x1p-156} / (3 * root * root);
    return step - step * step / root;
});

}  // namespace zmv::models
