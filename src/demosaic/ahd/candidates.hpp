// The two candidates for each pixel: their green, their red and blue, and their luma and chroma.
//
// `Site` is the parity of the columns in which a row has its red or blue samples. Every shift floors.
#pragma once

#include "demosaic/ahd/tile.hpp"

namespace zmv::ahd {

// For each pair of a block, the sample `Column` to the right of the pair's first.
template <int Column, class V>
PairLanes<Lane<V>> samplesAt(const Row<V>& row, int block) {
    return columnsOf<Column & 1>(row.shifted(block, Column & ~1));
}

// ---- Green

// The green at the middle of five samples in a line: the mean of its neighbours, corrected by the curvature
// of its own colour, but never outside their range.
template <class V>
V greenBetween(const std::array<V, 5>& line) {
    const auto [a, b, c, d, e] = line;
    return min(max(((c + c - a - e) >> 2) + ((b + d) >> 1), min(b, d)), max(b, d));
}

// Needs the mosaic from two rows above to two below: q5_localAHD runs it two rows behind the fetch.
template <int Site, class T>
ZMV_KERNEL void interpolateGreen(Tile<T>& tile, int y) {
    const auto rows = arrayOf<5>([&](int i) { return &tile.mosaic[y + i - greenReach]; });
    auto& excess = tile.excess[y];
    for (int block = 0, blocks = tile.blocks; block < blocks; ++block) {
        const auto across =
            arrayOf<5>([&](auto i) { return samplesAt<Site + i - greenReach>(*rows[greenReach], block); });
        const auto down = arrayOf<5>([&](int i) { return samplesAt<Site>(*rows[i], block); });
        excess[horizontal][block] = across[greenReach] - greenBetween(across);
        excess[vertical][block] = down[greenReach] - greenBetween(down);
    }
}

// ---- Luma and chroma

// The sum of each pair of samples times their weights. 16-bit samples count from the middle of their range.
template <class T>
PairLanes<T> weighPairs(Samples<T> pairs, int evenWeight, int oddWeight) {
    using Weights = Vector<std::make_signed_t<T>>;
    const auto weights = tabulate<Weights>([=](int i) { return i % 2 == 0 ? evenWeight : oddWeight; });
    if constexpr (sizeof(T) == 1) {
        return multiplyAddPairs(pairs, weights);
    } else {
        return multiplyAddPairs(as<I16x32>(pairs ^ 0x8000), weights);
    }
}

// At both depths, with red and blue saturated first:
//     Y  = ( 66 R + 129 G +  25 B + 128) >> 8
//     Cb = (-38 R -  74 G + 112 B + 128) >> 8
//     Cr = (112 R -  94 G -  18 B + 128) >> 8
// The 16-bit Y comes out off by a constant, which no distance sees.
template <class T>
Triple<PairLanes<T>> toYCbCr(const Triple<PairLanes<T>>& rgb) {
    // Green's partner is a 2, whose weight of 64 makes the rounding term.
    constexpr u32 two = (sizeof(T) == 1 ? 2 : 0x8002U) << sampleBits<T>;
    const auto greenAndTwo = as<Samples<T>>(as<UnsignedPairLanes<T>>(rgb[1]) | two);
    const Samples<T> redAndBlue = packInTurn<T>(rgb[0], rgb[2]);
    const auto component = [&](int red, int green, int blue) {
        return (weighPairs<T>(redAndBlue, red, blue) + weighPairs<T>(greenAndTwo, green, 64)) >> 8;
    };
    // Taking a whole G out of the luma keeps its weight in a signed byte and its sum in a signed word.
    return {component(66, 129 - 256, 25) + rgb[1], component(-38, -74, 112), component(112, -94, -18)};
}

// ---- Red and blue

// A missing colour lies as far above green as it does, on average, at the nearest sites that measure it.
// Needs the green of the rows above and below: q5_localAHD runs it a row behind interpolateGreen.
template <int Site, bool RedRow, class T>
ZMV_KERNEL void completeCandidates(Tile<T>& tile, int y) {
    // The next pair on the side of a green site; a red or blue site has its next pair on the other.
    constexpr int aside = Site == 0 ? 1 : -1;
    const auto toRgb = [](PairLanes<T> own, PairLanes<T> green, PairLanes<T> other) {
        return RedRow ? Triple<PairLanes<T>>{own, green, other} : Triple<PairLanes<T>>{other, green, own};
    };
    const auto& mosaic = tile.mosaic[y];
    const auto& above = tile.excess[y - 1];
    const auto& level = tile.excess[y];
    const auto& below = tile.excess[y + 1];
    auto& rgb = tile.rgb[y];
    auto& yCbCr = tile.yCbCr[y];
    for (int block = 0, blocks = tile.blocks; block < blocks; ++block) {
        const PairLanes<T> own = samplesAt<Site>(mosaic, block);
        const PairLanes<T> green = samplesAt<1 - Site>(mosaic, block);
        unrolled<2>([&](auto candidate) {
            const PairLanes<T> estimate = own - level[candidate][block];
            const PairLanes<T> inRow = level[candidate][block] + level[candidate].shifted(block, aside);
            const PairLanes<T> inColumn = above[candidate][block] + below[candidate][block];
            const PairLanes<T> diagonal =
                inColumn + above[candidate].shifted(block, -aside) + below[candidate].shifted(block, -aside);
            const auto atSite = toRgb(own, estimate, estimate + (diagonal >> 2));
            const auto atGreen = toRgb(green + (inRow >> 1), green, green + (inColumn >> 1));
            const auto& even = Site == 0 ? atSite : atGreen;
            const auto& odd = Site == 0 ? atGreen : atSite;
            const PerParity<Triple<PairLanes<T>>> converted{toYCbCr<T>(even), toYCbCr<T>(odd)};
            unrolled<3>([&](auto channel) {
                rgb[candidate][channel][block] = packInTurn<T>(even[channel], odd[channel]);
                yCbCr[candidate][0][channel][block] = converted[0][channel];
                yCbCr[candidate][1][channel][block] = converted[1][channel];
            });
        });
    }
}

}  // namespace zmv::ahd
