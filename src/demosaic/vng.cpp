// Demosaicing by a variable number of gradients: the walk over the interior, scaling, and the frame.
#include "demosaic/vng.hpp"

#include <optional>

#include "demosaic/bayer.hpp"
#include "frame/copy.hpp"
#include "frame/implementations.hpp"
#include "pixel/walk.hpp"

namespace zmv {
namespace {

using vng::reach;

// The kernel puts blue first itself, so that the factors meet the channels in their own order.
template <class T>
using BgraView = Interleaved<T, 4, 3>;

// Splits the even columns from the odd ones, so that each vector holds one kind of site.
template <class T>
vng::Window<PairLanes<T>> readWindow(Plane<const T> row, Block block) {
    return arrayOf<2 * reach + 1>([&](int y) {
        const T* first = row.row(y - reach).origin + block.x - reach;
        return arrayOf<2 * reach + 2>([&](auto x) {
            const int start = x / 2 * 2;
            const i64 count = std::min<i64>(block.count + 2 * reach - start, laneCount<Vector<T>>);
            return columnsOf<x % 2>(loadFirst<Vector<T>>(first + start, count));
        });
    });
}

// A product that is NaN or does not fit 32 bits converts to INT32_MIN, and so ends as 0.
// Bytes are widened to words, and those once more.
template <class V>
V scaled(V samples, f32 factor) {
    const auto scaleWide = [&](V pairs) {
        if constexpr (OneOf<V, U8x64>) {
            return as<I16x32>(scaled(as<I16x32>(pairs), factor));
        } else {
            return roundToInt(toFloat(as<I32x16>(pairs)) * factor);
        }
    };
    return packSaturate<V>(scaleWide(interleaveLow(samples, V{})), scaleWide(interleaveHigh(samples, V{})));
}

using Factors = std::optional<Triple<f32>>;

// `GreenColumn` is the first one of the row that holds green, 0 or 1.
template <int GreenColumn, class T>
ZMV_KERNEL void convertRow(Plane<const T> source, BgraView<T> destination, i64 width, bool isRedRow,
                           Factors factors) {
    using V = PairLanes<T>;
    const Mask inRedRow = isRedRow ? allLanes : 0;
    forEachBlock<laneCount<Vector<T>>>({0, width}, [&](Block block) {
        // A block is so much work that the processor does not reach the next one's stores in time by itself.
        prefetch<4 * vectorBytes>(destination.origin + 4 * block.x, 16 * vectorBytes);
        const auto window = readWindow(source, block);
        const auto columns = arrayOf<2>([&](auto column) {
            constexpr auto kind = column == GreenColumn ? vng::Site::green : vng::Site::chroma;
            return vng::interpolate<kind, V>({window, column});
        });
        const auto [rowColour, green, otherColour] =
            arrayOf<3>([&](int i) { return packInTurn<T>(columns[0][i], columns[1][i]); });
        Triple<Vector<T>> bgr{select(inRedRow, otherColour, rowColour), green,
                              select(inRedRow, rowColour, otherColour)};
        if (factors) bgr = arrayOf<3>([&](int i) { return scaled(bgr[i], (*factors)[i]); });
        writePixels(destination, block, bgr);
    });
}

// The views and the grid begin at the interior's first pixel.
template <class T>
void q5_ownCFAToBGRA_VNG(Plane<const T> source, Size size, const f32* channelScale, BgraView<T> destination,
                         BayerGrid grid) {
    const Factors factors = channelScale == nullptr ? Factors{} : load<Triple<f32>>(channelScale);
    for (i64 y = 0; y < size.height; ++y) {
        const auto convert = grid.isGreen(0, y) ? convertRow<0, T> : convertRow<1, T>;
        convert(source.row(y), destination.row(y), size.width, grid.isRedRow(y), factors);
    }
}

// Fills the rest of the region with the nearest pixels of its interior, alpha included.
void replicateFrame(Plane<u8> destination, i64 pixelBytes, Region region, Region interior) {
    const auto at = [&](i64 x, i64 y) {
        return destination.row(y - region.y).origin + (x - region.x) * pixelBytes;
    };
    const auto copy = [&](const u8* from, u8* to, Size size) {
        q5_zmviCopy_8u_C1R_L(from, destination.step, to, destination.step,
                             {size.width * pixelBytes, size.height});
    };
    const auto copyColumn = [&](i64 from, i64 to) {
        copy(at(from, interior.y), at(to, interior.y), {1, interior.height});
    };
    const auto copyRow = [&](i64 from, i64 to) {
        copy(at(region.x, from), at(region.x, to), {region.width, 1});
    };
    for (i64 x = region.x; x < interior.x; ++x) copyColumn(interior.x, x);
    for (i64 x = interior.right(); x < region.right(); ++x) copyColumn(interior.right() - 1, x);
    for (i64 y = region.y; y < interior.y; ++y) copyRow(interior.y, y);
    for (i64 y = interior.bottom(); y < region.bottom(); ++y) copyRow(interior.bottom() - 1, y);
}

template <class T>
Status cfaToBgra(const T* pSrc, Region roi, Size image, i64 srcStep, const f32* channelScale, T* pDst,
                 i64 dstStep, CfaGrid grid) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (std::max({roi.width, roi.height, image.width, image.height}) > INT32_MAX) return SizeRangeError;
    if (isSmallerThan(image, {2 * reach + 1, 2 * reach + 1})) return SizeError;
    if (!isValidGrid(grid)) return GridValueError;
    if (isEmpty(roi.size())) return NoError;
    if (roi.x < 0 || roi.y < 0) return SizeError;
    const Region region = clipToImage(roi, image);
    if (isEmpty(region.size())) return NoError;
    const Region interior = interiorOf(region, image, reach);
    if (isEmpty(interior.size())) return SizeError;

    const auto source = viewC1(pSrc + interior.x, srcStep).row(interior.y);
    const auto destination = viewAC4(pDst + 4 * (interior.x - region.x), dstStep).row(interior.y - region.y);
    q5_ownCFAToBGRA_VNG(source, interior.size(), channelScale, destination,
                        BayerGrid(grid).from(interior.x, interior.y));
    replicateFrame(viewC1(reinterpret_cast<u8*>(pDst), dstStep), destination.pixelBytes, region, interior);
    return NoError;
}

}  // namespace

Status q5_zmviCFAToBGRA_VNG_8u_C1C4R(const u8* pSrc, RoiRect roi, RoiSize srcSize, int srcStep,
                                     const f32* channelScale, u8* pDst, int dstStep, CfaGrid grid) {
    return cfaToBgra(pSrc, roi, srcSize, srcStep, channelScale, pDst, dstStep, grid);
}

Status q5_zmviCFAToBGRA_VNG_8u_C1C4R_L(const u8* pSrc, RoiRectL roi, RoiSizeL srcSize, i64 srcStep,
                                       const f32* channelScale, u8* pDst, i64 dstStep, CfaGrid grid) {
    return cfaToBgra(pSrc, roi, srcSize, srcStep, channelScale, pDst, dstStep, grid);
}

Status q5_zmviCFAToBGRA_VNG_16u_C1C4R(const u16* pSrc, RoiRect roi, RoiSize srcSize, int srcStep,
                                      const f32* channelScale, u16* pDst, int dstStep, CfaGrid grid) {
    return cfaToBgra(pSrc, roi, srcSize, srcStep, channelScale, pDst, dstStep, grid);
}

Status q5_zmviCFAToBGRA_VNG_16u_C1C4R_L(const u16* pSrc, RoiRectL roi, RoiSizeL srcSize, i64 srcStep,
                                        const f32* channelScale, u16* pDst, i64 dstStep, CfaGrid grid) {
    return cfaToBgra(pSrc, roi, srcSize, srcStep, channelScale, pDst, dstStep, grid);
}

}  // namespace zmv
