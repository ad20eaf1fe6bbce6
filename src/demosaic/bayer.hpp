// What every demosaic works on: the colours of a Bayer mosaic, and a region of it.
#pragma once

#include <algorithm>

#include "pixel/geometry.hpp"
#include "zmvcc/demosaic.h"

namespace zmv {

constexpr bool isValidGrid(CfaGrid grid) {
    return grid >= CfaBGGR && grid <= CfaGRBG;
}

// The cell that begins at pixel (x, y) of each grid, at index x % 2 + 2 * (y % 2).
inline constexpr CfaGrid tblGrid[4][4] = {{CfaBGGR, CfaGBRG, CfaGRBG, CfaRGGB},
                                          {CfaRGGB, CfaGRBG, CfaGBRG, CfaBGGR},
                                          {CfaGBRG, CfaBGGR, CfaRGGB, CfaGRBG},
                                          {CfaGRBG, CfaRGGB, CfaBGGR, CfaGBRG}};

// The colours of a mosaic's sites. Coordinates may be negative.
class BayerGrid {
public:
    constexpr explicit BayerGrid(CfaGrid grid) : grid_(grid) {}

    // The same mosaic with pixel (x, y) as its origin.
    constexpr BayerGrid from(i64 x, i64 y) const { return BayerGrid(tblGrid[grid_][(x & 1) + 2 * (y & 1)]); }

    // The others hold blue.
    constexpr bool isRedRow(i64 y) const { return (y & 1) == (grid_ == CfaBGGR || grid_ == CfaGBRG); }
    constexpr bool isRedColumn(i64 x) const { return (x & 1) == (grid_ == CfaBGGR || grid_ == CfaGRBG); }

    constexpr bool isGreen(i64 x, i64 y) const { return isRedColumn(x) != isRedRow(y); }

private:
    CfaGrid grid_;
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
