// Adaptive homogeneity-directed demosaicing: the checks, and the walk of each tile through the stages.
#include <cstdlib>

#include "demosaic/ahd/candidates.hpp"
#include "demosaic/ahd/vote.hpp"
#include "demosaic/bayer.hpp"
#include "frame/implementations.hpp"

namespace zmv {
namespace ahd {
namespace {

// How far from a pixel the samples lie that decide it.
constexpr int reach = tileMargin + greenReach;

// For each row of a tile, whether the tile to its left ended on the vertical candidate.
using Carries = std::array<bool, tileOutputRows>;

// Reflects about the first and last index without repeating them, which keeps each sample's colour. In an
// image of five pixels, the reach takes two reflections.
i64 mirrorIndex(i64 index, i64 last) {
    return std::abs(last - std::abs(last - std::abs(index)));
}

// The whole RGGB cells of a region whose reach stays inside the image. The region counts as five rectangles,
// this and the strips around it, and the carry restarts at the left edge of each. Callers compare images bit
// for bit, so that is kept although nothing else tells the rectangles apart.
constexpr Region interiorRectangle(Region region, Size image, BayerGrid grid) {
    const Region inside = interiorOf(region, image, reach);
    const i64 x = inside.x + (grid.isRedColumn(inside.x) ? 0 : 1);
    const i64 y = inside.y + (grid.isRedRow(inside.y) ? 0 : 1);
    const Size size = roundDown(Size{inside.right() - x, inside.bottom() - y}, {2, 2});
    return isEmpty(size) ? Region{0, 0, 0, 0} : Region{x, y, size.width, size.height};
}

template <class T>
struct Mosaic {
    Plane<const T> samples;
    Size size;
    BayerGrid grid;
};

// Copies `columns` of row y to `to`, mirrored where they lie outside the image. A tile leaves each row before
// the processor has learnt to fetch ahead, so this and the writer ask for their next rows themselves.
template <class T>
ZMV_KERNEL void fetchRow(const Mosaic<T>& mosaic, i64 y, Span columns, T* to) {
    const Plane<const T> row = mosaic.samples.row(mirrorIndex(y, mosaic.size.height - 1));
    const i64 width = mosaic.size.width;
    const Span inside{std::max<i64>(columns.begin, 0), std::min(columns.end, width)};
    forEachBlock<blockColumns<T>>(inside, [&](Block block) {
        prefetch<vectorBytes>(row.origin + block.x, 2 * row.step);
        storeFirst(to + (block.x - columns.begin), readPixels<Samples<T>>(row, block), block.count);
    });
    const auto mirror = [&](i64 x) {
        store(to + (x - columns.begin), load<T>(row.origin + mirrorIndex(x, width - 1)));
    };
    for (i64 x = columns.begin; x < 0; ++x) mirror(x);
    for (i64 x = width; x < columns.end; ++x) mirror(x);
}

// Row y of the tile is row `output.y - reach + y` of the image. Each stage runs as many rows behind the one
// before as it looks down, and starts as many rows in; the count starts one early, to measure upward.
template <class T>
void q5_localAHD(const Mosaic<T>& mosaic, Region output, Region interior, Interleaved<T, 3> destination,
                 Tile<T>& tile, Carries& carries) {
    const BayerGrid grid = mosaic.grid.from(output.x - tileMargin, output.y - reach);
    tile.blocks = static_cast<int>(roundUp(output.width + 2 * tileMargin, blockColumns<T>) / blockColumns<T>);
    for (int newest = 0; newest < output.height + 2 * reach; ++newest) {
        fetchRow(mosaic, output.y - reach + newest, {output.x - reach, output.right() + reach},
                 tile.mosaic[newest].lanes() - greenReach);
        if (const int y = newest - 2; y >= 2) {
            grid.isGreen(0, y) ? interpolateGreen<1>(tile, y) : interpolateGreen<0>(tile, y);
        }
        if (const int y = newest - 3; y >= 3) {
            if (grid.isRedRow(y)) {
                grid.isGreen(0, y) ? completeCandidates<1, true>(tile, y)
                                   : completeCandidates<0, true>(tile, y);
            } else {
                grid.isGreen(0, y) ? completeCandidates<1, false>(tile, y)
                                   : completeCandidates<0, false>(tile, y);
            }
        }
        if (const int y = newest - 4; y >= 3) countHomogeneity(tile, y);
        if (const int y = newest - 5; y >= 5) {
            const int row = y - reach;
            const bool split = output.y + row >= interior.y && output.y + row < interior.bottom();
            const Restarts restarts =
                split ? Restarts{interior.x - output.x, interior.right() - output.x} : Restarts{-1, -1};
            carries[row] = voteAndWrite(tile, y, destination.row(row), output.width, carries[row], restarts);
        }
    }
}

template <class T>
void q5_ownAHD(const Mosaic<T>& mosaic, Region region, Interleaved<T, 3> destination) {
    static_assert(sizeof(Tile<T>) < 48 * 1024);
    const Region interior = interiorRectangle(region, mosaic.size, mosaic.grid);
    // Cleared, so that the lanes which no result uses still hold numbers in their range.
    Tile<T> tile{};
    for (i64 y = 0; y < region.height; y += tileOutputRows) {
        Carries carries{};
        for (i64 x = 0; x < region.width; x += tileOutputColumns<T>) {
            const Region output{region.x + x, region.y + y,
                                std::min<i64>(region.width - x, tileOutputColumns<T>),
                                std::min<i64>(region.height - y, tileOutputRows)};
            q5_localAHD(mosaic, output, interior, viewC3(destination.row(y).origin + 3 * x, destination.step),
                        tile, carries);
        }
    }
}

// The work rows are on the stack, where they stay in the cache, so the caller's are only checked.
template <class T>
Status checkedDemosaic(const T* pSrc, RoiRect roi, RoiSize srcSize, int srcStep, T* pDst, int dstStep,
                       CfaGrid grid, const T* scratchBuffer) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isSmallerThan(srcSize, {5, 5})) return SizeError;
    if (!isValidGrid(grid)) return GridValueError;
    // A negative origin moves the region without shortening it.
    const Region region =
        clipToImage({std::max(roi.x, 0), std::max(roi.y, 0), roi.width, roi.height}, srcSize);
    if (isEmpty(region.size())) return NoError;
    if (anyNull(scratchBuffer)) return NullPointerError;
    q5_ownAHD<T>({viewC1(pSrc, srcStep), srcSize, BayerGrid(grid)}, region, viewC3(pDst, dstStep));
    return NoError;
}

}  // namespace
}  // namespace ahd

Status q5_zmviDemosaicAHD_8u_C1C3R(const u8* pSrc, RoiRect roi, RoiSize srcSize, int srcStep, u8* pDst,
                                   int dstStep, CfaGrid grid, u8* scratchBuffer, int /*scratchStep*/) {
    return ahd::checkedDemosaic(pSrc, roi, srcSize, srcStep, pDst, dstStep, grid, scratchBuffer);
}

Status q5_zmviDemosaicAHD_16u_C1C3R(const u16* pSrc, RoiRect roi, RoiSize srcSize, int srcStep, u16* pDst,
                                    int dstStep, CfaGrid grid, u16* scratchBuffer, int /*scratchStep*/) {
    return ahd::checkedDemosaic(pSrc, roi, srcSize, srcStep, pDst, dstStep, grid, scratchBuffer);
}

}  // namespace zmv
