// The integer forms of RGB to analogue YUV. Most take U from B - Y and V from R - Y, and each rounds the luma
// in its own way first. U and V stand where the other forms have Cb and Cr.
#pragma once

#include "video/forward_forms.hpp"

namespace zmv::video {

// ---- Forms with a weight for each of R, G and B

// Luma times 2^16, chroma times 2^15.
inline constexpr Matrix AnalogYuvMatrix{{19595, 38469, 7471}, {-4816, -9469, 14286}, {20152, -16875, -3276}};

struct YuvForwardQ15 : MatrixForm<AnalogYuvMatrix, exactly(0, 16), exactly(128 << 15, 15)> {};
struct YuvFlooredTerms : MatrixForm<AnalogYuvMatrix, Rounding{Products::floored, 8, 0, 8},
                                    Rounding{Products::floored, 9, 128 << 6, 6}> {};

// ---- Differences from a 32-bit luma

struct LumaAndDifferences {
    Weights weights;
    int shift;
    int uFactor;  // these two are times 2^16
    int vFactor;
};

inline constexpr LumaAndDifferences yuvQ16{{19595, 38470, 7471}, 16, 32244, 57475};
inline constexpr LumaAndDifferences yuvQ15{{9798, 19235, 3736}, 15, 2 * 16121, 2 * 28737};
inline constexpr LumaAndDifferences yuvQ14{{4899, 9617, 1868}, 14, 4 * 8061, 4 * 14369};

// The addends are those of the luma, and of the two differences summed over all pixels of a sample.
template <const LumaAndDifferences& Set, int LumaAddend, int UAddend, int VAddend = UAddend>
struct YuvDifferenceForm {
    static I16x32 luma(const auto& pixels) {
        return weigh<Set.weights, exactly(LumaAddend, Set.shift)>(pixels);
    }

    template <int Channel, int Addend, int Factor, class Pixels>
    static I16x32 scaledDifference(const Pixels& pixels) {
        constexpr WeightedSum<3> lessLuma{
            {-Set.weights[0], -Set.weights[1], -Set.weights[2]}, Addend, Set.shift};
        const I16x32 difference = pixels.values()[Channel] + exactSum<lessLuma>(pixels.values());
        return exactSum<WeightedSum<1>{{Factor}, 0, 16 + Pixels::countBits}>(std::array{difference}) + 128;
    }

    static Chroma chroma(const auto& pixels) {
        return {scaledDifference<2, UAddend, Set.uFactor>(pixels),
                scaledDifference<0, VAddend, Set.vFactor>(pixels)};
    }
};

using YuvQ16Rounded = YuvDifferenceForm<yuvQ16, 0x8000, 0x8000>;
using YuvQ16Truncated = YuvDifferenceForm<yuvQ16, 0, 0x7FFF>;
using YuvPairQ16Truncated = YuvDifferenceForm<yuvQ16, 0, 0xFFFF>;
using YuvBlockQ16 = YuvDifferenceForm<yuvQ16, 0, 0x1FFFF>;

template <int LumaAddend>
using YuvBlockQ14 = YuvDifferenceForm<yuvQ14, LumaAddend, 0>;

template <int UAddend, int VAddend>
using YuvOddPixelQ15 = YuvDifferenceForm<yuvQ15, 0, UAddend, VAddend>;

// ---- Differences from a 16-bit luma

// U and V from 2^Bits times B - Y and R - Y.
template <int Bits>
Chroma chromaOfDifferences(I16x32 blue, I16x32 red) {
    return {(mulHigh(blue, 16121) >> (Bits - 1)) + 128, (mulHigh(red, 28737) >> (Bits - 1)) + 128};
}

// Twice the luma, each product floored. Single pixels round it, and 2 x 2 blocks do not.
template <int LumaAddend>
struct YuvDoubledLuma {
    static I16x32 doubled(const auto& pixels) {
        return weigh<yuvQ15.weights, Rounding{Products::floored, 14}>(pixels) + LumaAddend;
    }

    static I16x32 luma(const auto& pixels) { return doubled(pixels) >> 1; }

    template <Parity Which>
    static Chroma chroma(const Colour<Samples<Which>>& pixels) {
        return chromaOfDifferences<1>(pixels.b.template times<2>() - doubled(pixels),
                                      pixels.r.template times<2>() - doubled(pixels));
    }

    static Chroma chroma(const Colour<PairSums<2>>& sums) {
        const I16x32 mean =
            as<I16x32>(sumOverPixels(sums, [](const auto& each) { return doubled(each); }) >> 2);
        return chromaOfDifferences<1>((sums.b.times<1>() >> 1) - mean, (sums.r.times<1>() >> 1) - mean);
    }
};

// Twice the luma, with R and G under one floor and B under another.
template <int LumaAddend>
struct YuvPairQ14 {
    static I16x32 doubled(const auto& pixels) {
        constexpr Weights weights = yuvQ15.weights;
        return weigh<Weights{weights[0], weights[1], 0}, exactly(0, 14)>(pixels) +
               product<weights[2], 14>(pixels.b) + LumaAddend;
    }

    static I16x32 luma(const auto& pixels) { return doubled(pixels) >> 1; }

    static Chroma chroma(const Colour<PairSums<1>>& sums) {
        const I16x32 mean =
            as<I16x32>(sumOverPixels(sums, [](const auto& each) { return doubled(each); }) >> 1);
        return chromaOfDifferences<1>(sums.b.times<1>() - mean, sums.r.times<1>() - mean);
    }
};

// Twice the luma, from samples that are first stretched to 10 bits.
struct YuvPairQuarter {
    static I16x32 stretched(const auto& samples) { return product<4 * 257, 8>(samples); }

    static I16x32 doubled(const auto& pixels) {
        return mulHigh(stretched(pixels.r), yuvQ15.weights[0]) +
               mulHigh(stretched(pixels.g), yuvQ15.weights[1]) +
               mulHigh(stretched(pixels.b), yuvQ15.weights[2]);
    }

    static I16x32 luma(const auto& pixels) { return doubled(pixels) >> 1; }

    static Chroma chroma(const Colour<PairSums<1>>& sums) {
        const auto sum = [&](auto valueOf) { return as<I16x32>(sumOverPixels(sums, valueOf)); };
        const I16x32 lumas = sum([](const auto& each) { return doubled(each); });
        return chromaOfDifferences<2>((sum([](const auto& each) { return stretched(each.b); }) >> 1) - lumas,
                                      (sum([](const auto& each) { return stretched(each.r); }) >> 1) - lumas);
    }
};

// Luma in units of 1/64, each product rounded.
struct YuvRoundedTerms {
    static I16x32 fine(const auto& pixels) {
        return weigh<yuvQ14.weights, Rounding{Products::roundedMagnitude, 8}>(pixels);
    }

    static I16x32 luma(const auto& pixels) { return fine(pixels) >> 6; }

    template <int Rows>
    static Chroma chroma(const Colour<PairSums<Rows>>& sums) {
        // Four lumas reach 65284, so they are halved while still unsigned.
        const U16x32 lumas = sumOverPixels(sums, [](const auto& each) { return fine(each); }) >> (Rows - 1);
        const auto scaled = [&](const PairSums<Rows>& channel, i16 factor) {
            const I16x32 difference = channel.template times<64 / Rows>() - as<I16x32>(lumas);
            return (mulHighRounded(difference, splat<I16x32>(factor)) >> 6) + 128;
        };
        return {scaled(sums.b, yuvQ14.uFactor / 4), scaled(sums.r, yuvQ14.vFactor / 4)};
    }
};

}  // namespace zmv::video
