// For each pixel, how many more of its four neighbours resemble it in one candidate than in the other.
#pragma once

#include "demosaic/ahd/tile.hpp"

namespace zmv::ahd {

// A homogeneity row holds the horizontal candidate's count less the vertical one's, plus this: 0 to 8.
inline constexpr int equalCounts = 4;

template <class V>
Distance<BitsOf<V>> distanceBetween(const Triple<V>& a, const Triple<V>& b) {
    const auto cb = as<BitsOf<V>>(a[1] - b[1]);
    const auto cr = as<BitsOf<V>>(a[2] - b[2]);
    return {as<BitsOf<V>>(abs(a[0] - b[0])), cb * cb + cr * cr};
}

// The distances of the pairs one further left, the first of which is the last of the block before.
template <class V>
Distance<V> onePairLeft(Distance<V> blockBefore, Distance<V> block) {
    constexpr ByteMap map = laneMap<Lane<V>>([](int i) { return laneCount<V> - 1 + i; });
    return {rearrange<map>(blockBefore.luma, block.luma), rearrange<map>(blockBefore.chroma, block.chroma)};
}

template <class V>
struct Neighbours {
    Distance<V> left;
    Distance<V> right;
    Distance<V> up;
    Distance<V> down;
};

// Each candidate is at its best along its own direction. A neighbour resembles the pixel if it lies no
// further off than those of the smoother candidate do there.
template <class V>
V homogeneityDifference(const Neighbours<V>& h, const Neighbours<V>& v) {
    const V epsY = min(max(h.left.luma, h.right.luma), max(v.up.luma, v.down.luma));
    const V epsC = min(max(h.left.chroma, h.right.chroma), max(v.up.chroma, v.down.chroma));
    V count = splat<V>(equalCounts);
    const auto tally = [&](const Distance<V>& inH, const Distance<V>& inV) {
        count = select(lessOrEqual(inH.luma, epsY) & lessOrEqual(inH.chroma, epsC), count + 1, count);
        count = select(lessOrEqual(inV.luma, epsY) & lessOrEqual(inV.chroma, epsC), count - 1, count);
    };
    tally(h.left, v.left);
    tally(h.right, v.right);
    tally(h.up, v.up);
    tally(h.down, v.down);
    return count;
}

// Needs the candidates of the row below: q5_localAHD runs it a row behind completeCandidates. The distances
// to the row above are those that the call for that row left, so the first row that a tile counts only
// prepares the second.
template <class T>
ZMV_KERNEL void countHomogeneity(Tile<T>& tile, int y) {
    using V = UnsignedPairLanes<T>;
    const auto& level = tile.yCbCr[y];
    const auto& below = tile.yCbCr[y + 1];
    auto& homogeneity = tile.homogeneity[y];
    PerCandidate<Distance<V>> toNextPair{};
    for (int block = 0, blocks = tile.blocks; block < blocks; ++block) {
        const auto colour = [&](const Triple<Row<PairLanes<T>>>& rows, int offset = 0) {
            return arrayOf<3>([&](int channel) { return rows[channel].shifted(block, offset); });
        };
        // Both columns of a pair name the same distances; the compiler forms each once.
        const auto neighbours = [&](int candidate, int parity) {
            const auto& rows = level[candidate];
            const Distance<V> within = distanceBetween(colour(rows[0]), colour(rows[1]));
            const Distance<V> beyond = distanceBetween(colour(rows[1]), colour(rows[0], 1));
            const Distance<V> down = distanceBetween(colour(rows[parity]), colour(below[candidate][parity]));
            const Distance<V> up = std::exchange(tile.upward[block][candidate][parity], down);
            if (parity == 1) return Neighbours<V>{within, beyond, up, down};
            return Neighbours<V>{onePairLeft(std::exchange(toNextPair[candidate], beyond), beyond), within,
                                 up, down};
        };
        const V even = homogeneityDifference(neighbours(horizontal, 0), neighbours(vertical, 0));
        const V odd = homogeneityDifference(neighbours(horizontal, 1), neighbours(vertical, 1));
        homogeneity[block] = as<Samples<T>>(even | odd << sampleBits<T>);
    }
}

}  // namespace zmv::ahd
