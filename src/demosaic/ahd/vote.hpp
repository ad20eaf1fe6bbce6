// The choice between the candidates, by the homogeneity of the 3 x 3 pixels around each.
#pragma once

#include "demosaic/ahd/homogeneity.hpp"
#include "pixel/walk.hpp"

namespace zmv::ahd {

// A tied vote goes as the pixel to its left did, except at a restart, where it goes to the horizontal
// candidate. The restarts are columns of the tile's output, or lie outside it.
using Restarts = std::array<i64, 2>;

// The tied pixels whose run follows a vertical choice. Adding 1 at the start of a run clears all of it.
constexpr Mask tiesAfter(Mask chosen, bool chosenBefore, Mask tied) {
    return tied & ~(tied + (tied & (chosen << 1 | Mask{chosenBefore})));
}

// Writes `width` pixels. `carry` says whether the pixel before them took the vertical candidate; returns the
// same of the last. Needs the homogeneity of the rows above and below: q5_localAHD runs it a row behind
// countHomogeneity, from the row below the first that it counts whole.
template <class T>
ZMV_KERNEL bool voteAndWrite(Tile<T>& tile, int y, Interleaved<T, 3> destination, i64 width, bool carry,
                             Restarts restarts) {
    constexpr int columns = blockColumns<T>;
    constexpr auto tie = splat<Samples<T>>(9 * equalCounts);
    const auto voters = arrayOf<3>([&](int i) { return &tile.homogeneity[y + i - 1]; });
    const auto& rgb = tile.rgb[y];
    forEachBlock<columns>({0, width}, [&](Block pixels) {
        const auto at = [&](const Row<Samples<T>>& row, int offset = 0) {
            return row.shifted(0, pixels.x + tileMargin + offset);
        };
        Samples<T> sum{};
        unrolled<9>([&](int i) { sum += at(*voters[i / 3], i % 3 - 1); });

        Mask tied = equal(sum, tie);
        for (const i64 column : restarts) {
            if (const u64 lane = column - pixels.x; lane < columns) tied &= ~(Mask{1} << lane);
        }
        const Mask won = less(sum, tie);
        const Mask takesVertical = won | tiesAfter(won, carry, tied);
        carry = (takesVertical >> (pixels.count - 1) & 1) != 0;

        prefetch<3 * vectorBytes>(destination.origin + 3 * pixels.x, destination.step);
        writePixels(destination, pixels, arrayOf<3>([&](int channel) {
                        return select(takesVertical, at(rgb[vertical][channel]),
                                      at(rgb[horizontal][channel]));
                    }));
    });
    return carry;
}

}  // namespace zmv::ahd
