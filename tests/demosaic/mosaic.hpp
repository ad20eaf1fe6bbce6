// Mosaics, regions of them, and calls of a demosaic on a region.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

#include "support/expectations.hpp"

namespace zmv::test {

inline constexpr std::array<CfaGrid, 4> everyGrid{CfaBGGR, CfaRGGB, CfaGBRG, CfaGRBG};

// The colour that pixel (x, y) measures: 0 red, 1 green, 2 blue.
inline int measuredChannel(CfaGrid grid, i64 x, i64 y) {
    constexpr std::string_view cells[] = {"BGGR", "RGGB", "GBRG", "GRBG"};
    return static_cast<int>(std::string_view("RGB").find(cells[grid][2 * (y & 1) + (x & 1)]));
}

inline RoiRect wholeOf(const GuardedPlane& mosaic) {
    return {0, 0, sizeOf(mosaic).width, sizeOf(mosaic).height};
}

// A mosaic whose sample at (x, y) is `formula(x, y)`.
template <class T, class Formula>
GuardedPlane mosaicOf(RoiSize size, Formula formula, Placement placement = {}) {
    GuardedPlane mosaic(sampleType<T>, size.width, size.height, placement);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) mosaic.put(x, y, formula(x, y));
    }
    return mosaic;
}

// Patches of three kinds: any samples; only the extremes, which saturate; and nearly equal ones, which tie.
inline GuardedPlane roughMosaic(SampleType type, RoiSize size, Edge edge = Edge::end) {
    const int largest = (1 << 8 * type.bytes) - 1;
    GuardedPlane mosaic(type, size.width, size.height, {.edge = edge});
    Random random(size.width);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int any = random.between(0, largest);
            const int kinds[] = {any, any % 2 * largest, largest - any % 3 / 2};
            mosaic.put(x, y, kinds[(x / 9 + y / 9) % 3]);
        }
    }
    return mosaic;
}

// R, G and B of a picture whose channels lie far apart and change by under 1% of the range a pixel.
template <class T>
Pixel smoothColour(i64 x, i64 y) {
    const auto wave = [](double mean, double phase) {
        return std::round(std::numeric_limits<T>::max() * (mean + 0.12 * std::sin(phase)));
    };
    return {wave(0.8, 0.07 * x + 0.02 * y), wave(0.5, 0.04 * x - 0.06 * y),
            wave(0.2, 1 + 0.03 * x + 0.07 * y)};
}

// A region of that picture.
template <class T>
Image smoothPicture(RoiRect roi) {
    Image picture(c3<T>(), {roi.width, roi.height});
    for (int y = 0; y < roi.height; ++y) {
        for (int x = 0; x < roi.width; ++x) picture.setPixel(x, y, smoothColour<T>(roi.x + x, roi.y + y));
    }
    return picture;
}

// What a sensor records of that picture.
template <class T>
GuardedPlane smoothMosaic(RoiSize size, CfaGrid grid) {
    return mosaicOf<T>(size,
                       [=](int x, int y) { return smoothColour<T>(x, y)[measuredChannel(grid, x, y)]; });
}

// The whole image; regions that stop 1 to `depth` pixels short of each border in turn, and of all four, which
// gives origins of each parity; and one that runs far past the right and bottom edges.
inline std::vector<RoiRect> regionsOnEachBorder(RoiSize image, int depth = 3) {
    const auto [width, height] = image;
    std::vector<RoiRect> regions{{0, 0, width, height}, {1, 1, INT32_MAX, INT32_MAX}};
    for (int gap = 1; gap <= depth; ++gap) {
        regions.insert(regions.end(), {{gap, 0, width - gap, height},
                                       {0, gap, width, height - gap},
                                       {0, 0, width - gap, height},
                                       {0, 0, width, height - gap},
                                       {gap, gap, width - 2 * gap, height - 2 * gap}});
    }
    std::erase_if(regions, [](RoiRect roi) { return roi.width < 1 || roi.height < 1; });
    return regions;
}

// For SCOPED_TRACE.
inline testing::Message describe(const GuardedPlane& mosaic, RoiRect roi, CfaGrid grid) {
    return testing::Message() << 8 * mosaic.type().bytes << " bits, grid " << grid << ", " << roi.width << 'x'
                              << roi.height << " at (" << roi.x << ", " << roi.y << ") of "
                              << mosaic.samples() << 'x' << mosaic.rows();
}

// Random pixels, the same each time, for exactly what is left of `roi` at the right and bottom edges.
inline Image destinationFor(const GuardedPlane& mosaic, RoiRect roi, int channels) {
    const RoiSize clipped{std::min(roi.width, sizeOf(mosaic).width - std::max(roi.x, 0)),
                          std::min(roi.height, sizeOf(mosaic).height - std::max(roi.y, 0))};
    Image destination(interleaved(mosaic.type(), channels), clipped, {.padding = 6});
    destination.randomise(5);
    return destination;
}

// What `demosaic(pSrc, roi, srcSize, srcStep, pDst, dstStep, grid)` makes of such a destination. It must
// return `status`, and write nothing if that is an error.
template <class T, class Demosaic>
Image demosaiced(Demosaic demosaic, const GuardedPlane& mosaic, RoiRect roi, CfaGrid grid, int channels = 3,
                 ZmvStatus status = NoError) {
    Image result = destinationFor(mosaic, roi, channels);
    const std::vector<u8> before = result.bytes();
    EXPECT_EQ(demosaic(mosaic.row<const T>(), roi, sizeOf(mosaic), mosaic.step(), result[0].row<T>(),
                       result[0].step(), grid),
              status);
    EXPECT_TRUE(result[0].canariesIntact());
    EXPECT_TRUE(status == NoError || result.bytes() == before) << "the call failed, yet wrote";
    return result;
}

}  // namespace zmv::test
