// What every demosaic works on: the colours of a Bayer mosaic, and a region of it.
#pragma once

#include <algorithm>

#include "pixel/geometry.hpp"
#include "zmvcc/demosaic.h"

namespace zmv {

constexpr bool isValidGrid(CfaGrid grid) {
    return grid >= CfaBGGR && grid <= CfaGRBG;
}

// Numbered as the channels of an RGB pixel.
enum class SiteColour { red, green, blue };

// A mosaic, by where red lies in the 2 x 2 cell at its origin. Blue lies diagonally opposite.
// Coordinates may be negative.
class BayerGrid {
public:
    constexpr explicit BayerGrid(CfaGrid grid)
        : redX_(grid == CfaBGGR || grid == CfaGRBG), redY_(grid == CfaBGGR || grid == CfaGBRG) {}

    // The same mosaic with pixel (x, y) as its origin.
    constexpr BayerGrid from(i64 x, i64 y) const { return {!isRedColumn(x), !isRedRow(y)}; }

    // The others hold blue.
    constexpr bool isRedRow(i64 y) const { return (y & 1) == redY_; }
    constexpr bool isRedColumn(i64 x) const { return (x & 1) == redX_; }

    constexpr bool isGreen(i64 x, i64 y) const { return isRedColumn(x) != isRedRow(y); }

    constexpr SiteColour colour(i64 x, i64 y) const {
        if (isGreen(x, y)) return SiteColour::green;
        return isRedRow(y) ? SiteColour::red : SiteColour::blue;
    }

private:
    constexpr BayerGrid(int redX, int redY) : redX_(redX), redY_(redY) {}

    int redX_;
    int redY_;
};

// A rectangle of an image.
struct Region {
    i64 x;
    i64 y;
    i64 width;
    i64 height;

    constexpr Region(i64 left, i64 top, i64 columns, i64 rows)
        : x(left), y(top), width(columns), height(rows) {}
    constexpr Region(RoiRect roi) : Region(roi.x, roi.y, roi.width, roi.height) {}
    constexpr Region(RoiRectL roi) : Region(roi.x, roi.y, roi.width, roi.height) {}

    constexpr Size size() const { return {width, height}; }

    // The first column and row past it.
    constexpr i64 right() const { return x + width; }
    constexpr i64 bottom() const { return y + height; }
};

// Cuts a region off at the right and bottom edges, which may leave it empty. Its origin is not negative.
constexpr Region clipToImage(Region region, Size image) {
    return {region.x, region.y, std::min(region.width, image.width - region.x),
            std::min(region.height, image.height - region.y)};
}

// The part of a clipped region that lies at least `margin` pixels from every edge. It may be empty.
constexpr Region interiorOf(Region region, Size image, i64 margin) {
    const i64 x = std::max(region.x, margin);
    const i64 y = std::max(region.y, margin);
    return {x, y, std::min(region.right(), image.width - margin) - x,
            std::min(region.bottom(), image.height - margin) - y};
}

}  // namespace zmv
