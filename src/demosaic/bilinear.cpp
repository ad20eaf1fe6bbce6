// Bilinear demosaicing with edge-directed green. One kernel serves the interior and the image's frame.
//
// All of it works in lanes no wider than the samples. That makes it cheaper to compute both kinds of site in
// every lane and select than to split the columns.
#include "demosaic/bayer.hpp"
#include "frame/implementations.hpp"
#include "pixel/walk.hpp"

namespace zmv {
namespace {

// Gradients reach this far, so green follows none in the image's frame of this width.
constexpr int frameWidth = 2;

template <class V>
V distance(V a, V b) {
    return max(a, b) - min(a, b);
}

// Samples on opposite sides of a pixel.
template <class V>
struct Opposites {
    V first;
    V second;

    V mean() const { return average(first, second); }
};

// (sum + 2) >> 2. The mean of the means is 1 too high where it rounds up and one of them did as well.
template <class V>
V meanOfFour(Opposites<V> a, Opposites<V> b) {
    const V eitherRounded = (a.first ^ a.second) | (b.first ^ b.second);
    return average(a.mean(), b.mean()) - (eitherRounded & (a.mean() ^ b.mean()) & 1);
}

// Rows y - 2 to y + 2. A missing neighbour is reflected; the outer two do not matter where one is missing.
template <class T>
std::array<const T*, 5> rowsAround(Plane<const T> source, i64 y, i64 height) {
    return arrayOf<5>([&](int i) {
        const i64 row = y + i - 2;
        return source.row(row < 0 ? 1 : (row < height ? row : height - 2)).origin;
    });
}

// The samples around a block that keeps clear of the frame's columns.
template <class T>
struct InnerWindow {
    std::array<const T*, 5> rows;
    i64 x;

    Vector<T> at(int dy, int dx) const { return inRegister(load<Vector<T>>(rows[2 + dy] + x + dx)); }

    Opposites<Vector<T>> beside(int dy) const { return {at(dy, -1), at(dy, 1)}; }

    Mask interior() const { return allLanes; }
};

// A block at either end of the region's rows. It may be empty. Its masks serve every row.
struct EdgeBlock {
    Block block;
    std::array<Mask, 5> readable;  // the bytes inside the image, from 2 columns to the left to 2 to the right
    Mask hasLeft;
    Mask hasRight;
    Mask interior;
};

template <class T>
EdgeBlock edgeBlock(Span columns, i64 imageWidth) {
    const i64 x = columns.begin;
    const i64 count = std::clamp<i64>(columns.end - x, 0, laneCount<Vector<T>>);
    const auto within = [&](i64 begin, i64 end, int bitsEach = 1) {
        return firstLanes(std::min(end - x, count) * bitsEach) & ~firstLanes((begin - x) * bitsEach);
    };
    return {.block = {x, static_cast<int>(count)},
            .readable = arrayOf<5>([&](int i) { return within(2 - i, imageWidth + 2 - i, bytesOf<T>); }),
            .hasLeft = within(1, imageWidth),
            .hasRight = within(0, imageWidth - 1),
            .interior = within(frameWidth, imageWidth - frameWidth)};
}

// The samples around such a block.
template <class T>
struct EdgeWindow {
    std::array<const T*, 5> rows;
    const EdgeBlock& edge;

    Vector<T> at(int dy, int dx) const {
        return as<Vector<T>>(loadBytes<vectorBytes>(rows[2 + dy] + edge.block.x + dx, edge.readable[2 + dx]));
    }

    // The image's first and last columns take their one neighbour twice.
    Opposites<Vector<T>> beside(int dy) const {
        const Vector<T> left = at(dy, -1);
        const Vector<T> right = at(dy, 1);
        return {select(edge.hasLeft, left, right), select(edge.hasRight, right, left)};
    }

    Mask interior() const { return edge.interior; }
};

// What the blocks of a row have in common, as sets of lanes.
struct RowSites {
    Mask green;
    Mask inRedRow;
    Mask inInteriorRow;
};

template <class Window>
auto interpolate(const Window& window, RowSites sites) {
    using V = decltype(window.at(0, 0));
    const V own = window.at(0, 0);
    const Opposites<V> inRow = window.beside(0);
    const Opposites<V> inColumn{window.at(-1, 0), window.at(1, 0)};

    const Mask directed = sites.inInteriorRow & window.interior();
    const V alongRow = distance(window.at(0, -2), window.at(0, 2));
    const V alongColumn = distance(window.at(-2, 0), window.at(2, 0));
    V green = meanOfFour(inRow, inColumn);
    green = select(directed & less(alongRow, alongColumn), inRow.mean(), green);
    green = select(directed & less(alongColumn, alongRow), inColumn.mean(), green);

    const V rowColour = select(sites.green, inRow.mean(), own);
    const V otherColour =
        select(sites.green, inColumn.mean(), meanOfFour(window.beside(-1), window.beside(1)));
    return Triple<V>{select(sites.inRedRow, rowColour, otherColour), select(sites.green, own, green),
                     select(sites.inRedRow, otherColour, rowColour)};
}

// The bilinear demosaic of a rectangle of the mosaic.
template <class T>
ZMV_KERNEL void q5_owncnBayerRect(Plane<const T> source, Size image, Region region,
                                  Interleaved<T, 3> destination, BayerGrid grid) {
    constexpr int lanes = laneCount<Vector<T>>;
    constexpr Mask evenLanes = lanesWhere([](int i) { return i % 2 == 0; });
    // The frame's two columns on the right can lie in different blocks.
    const i64 clearOfFrame = std::min(region.right(), image.width - frameWidth) - region.x;
    const Span inner{region.x + lanes, region.x + std::max<i64>(roundDown(clearOfFrame, lanes), lanes)};
    const std::array edges{edgeBlock<T>({region.x, region.right()}, image.width),
                           edgeBlock<T>({inner.end, region.right()}, image.width),
                           edgeBlock<T>({inner.end + lanes, region.right()}, image.width)};

    for (i64 y = region.y; y < region.bottom(); ++y) {
        const auto rows = rowsAround(source, y, image.height);
        const auto to = destination.row(y - region.y);
        const RowSites sites{
            .green = grid.isGreen(region.x, y) ? evenLanes : ~evenLanes,
            .inRedRow = grid.isRedRow(y) ? allLanes : 0,
            .inInteriorRow = y >= frameWidth && y < image.height - frameWidth ? allLanes : 0};
        for (i64 x = inner.begin; x < inner.end; x += lanes) {
            writePixels(to, {x - region.x, lanes}, interpolate(InnerWindow<T>{rows, x}, sites));
        }
        for (const EdgeBlock& edge : edges) {
            const Block block{edge.block.x - region.x, edge.block.count};
            if (block.count > 0) writePixels(to, block, interpolate(EdgeWindow<T>{rows, edge}, sites));
        }
    }
}

template <class T>
Status cfaToRgb(const T* pSrc, RoiRect roi, Size image, i64 srcStep, T* pDst, i64 dstStep, CfaGrid grid) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isSmallerThan(image, {2, 2})) return SizeError;
    if (!isValidGrid(grid)) return GridValueError;
    const Region region = clipToImage(roi, image);
    if (isEmpty(region.size())) return NoError;
    if (region.x < 0 || region.y < 0) return SizeError;
    q5_owncnBayerRect(viewC1(pSrc, wholeSamples<T>(srcStep)), image, region,
                      viewC3(pDst, wholeSamples<T>(dstStep)), BayerGrid(grid));
    return NoError;
}

}  // namespace

Status q5_zmviCFAToRGB_8u_C1C3R(const u8* pSrc, RoiRect roi, RoiSize srcSize, int srcStep, u8* pDst,
                                int dstStep, CfaGrid grid) {
    return cfaToRgb(pSrc, roi, srcSize, srcStep, pDst, dstStep, grid);
}

Status q5_zmviCFAToRGB_16u_C1C3R(const u16* pSrc, RoiRect roi, RoiSize srcSize, int srcStep, u16* pDst,
                                 int dstStep, CfaGrid grid) {
    return cfaToRgb(pSrc, roi, srcSize, srcStep, pDst, dstStep, grid);
}

}  // namespace zmv
