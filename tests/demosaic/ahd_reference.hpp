// AHD one pixel at a time, and one rectangle of the region after another.
#pragma once

#include "mosaic.hpp"

namespace zmv::test {

// The constructor works out a horizontal and a vertical candidate colour for each pixel, then how
// much more even the horizontal one is around it. demosaic() only sums these differences and picks
// a candidate, so one object serves many regions of the same mosaic.
class AhdReference {
public:
    AhdReference(const GuardedPlane& mosaic, CfaGrid grid)
        : mosaic_(mosaic), grid_(grid), size_(sizeOf(mosaic)), top_((1 << 8 * mosaic.type().bytes) - 1) {
        // A vote on the border reads differences one pixel outside the image, and those compare
        // candidates one pixel further out, hence the margin of two. The differences need the
        // candidates, so this loop comes first.
        for (int y = -2; y < size_.height + 2; ++y) {
            for (int x = -2; x < size_.width + 2; ++x) {
                candidates_.push_back({candidate(x, y, 0), candidate(x, y, 1)});
            }
        }
        for (int y = -1; y <= size_.height; ++y) {
            for (int x = -1; x <= size_.width; ++x) differences_.push_back(homogeneityDifference(x, y));
        }
    }

    Image demosaic(RoiRect roi) const {
        Image result = destinationFor(mosaic_, roi, 3);
        // A negative start moves to 0 but leaves the width alone: {-3, 0, 10, 20} covers columns 0
        // to 9.
        const int left = std::max(roi.x, 0);
        const int top = std::max(roi.y, 0);
        for (const RoiRect& part : rectangles({left, top, std::min(roi.width, size_.width - left),
                                               std::min(roi.height, size_.height - top)})) {
            for (int y = part.y; y < part.y + part.height; ++y) {
                // Each row of each rectangle starts out horizontal, so the division into
                // rectangles decides how ties at a row's start come out.
                int carry = 1;
                for (int x = part.x; x < part.x + part.width; ++x) {
                    // A tied pixel takes the candidate of the last untied one to its left.
                    if (const int sum = vote(x, y); sum != 0) carry = sum;
                    for (int c = 0; c < 3; ++c) {
                        result[0].put(3 * (x - left) + c, y - top, colour(x, y, carry < 0)[c]);
                    }
                }
            }
        }
        return result;
    }

private:
    using Colour = std::array<int, 3>;

    // The interior and the top, bottom, left and right strips.
    std::vector<RoiRect> rectangles(RoiRect r) const {
        int x = std::max(r.x, 5);
        int y = std::max(r.y, 5);
        // These two steps move the corner to a red site. In an RGGB mosaic (5, 5) is blue and
        // column 5 has no red, so x becomes 6, and then y becomes 6.
        if (measuredChannel(grid_, x, y) != 0 && measuredChannel(grid_, x, y + 1) != 0) ++x;
        if (measuredChannel(grid_, x, y) != 0) ++y;
        // Only whole 2 x 2 cells count: 26 rows from y = 6 leave 26 - 5 - 6 = 15, rounded down to
        // 14.
        const int width = (std::min(r.x + r.width, size_.width - 5) - x) & ~1;
        const int height = (std::min(r.y + r.height, size_.height - 5) - y) & ~1;
        // Without an interior the region stays whole, and the carry runs across its full width.
        if (width < 1 || height < 1) return {r};
        return {{x, y, width, height},
                {r.x, r.y, r.width, y - r.y},
                {r.x, y + height, r.width, r.y + r.height - y - height},
                {r.x, y, x - r.x, height},
                {x + width, y, r.x + r.width - x - width, height}};
    }

    int raw(int x, int y) const {
        // Mirrors without repeating the border sample. It may take two turns: with 5 columns, -5
        // becomes 5 and then 3. Each side needs at least two samples, or the loop would not end.
        const auto fold = [](int i, int last) {
            while (i < 0 || i > last) i = i < 0 ? -i : 2 * last - i;
            return i;
        };
        return mosaic_.at<int>(fold(x, size_.width - 1), fold(y, size_.height - 1));
    }

    int green(int x, int y, int vertical) const {
        if (measuredChannel(grid_, x, y) == 1) return raw(x, y);
        const auto s = [&](int i) { return vertical ? raw(x, y + i) : raw(x + i, y); };
        const int b = s(-1);
        const int d = s(1);
        // The second difference sharpens the mean, and the clamp keeps it between the two
        // neighbours. For a site of 50 with neighbours 10 and 20 and outer samples 30 and 40, 7 +
        // 15 = 22 becomes 20.
        return std::clamp(((2 * s(0) - s(-2) - s(2)) >> 2) + ((b + d) >> 1), std::min(b, d), std::max(b, d));
    }

    // Red and blue come from the one, two or four sites of that colour among the 3 x 3.
    Colour candidate(int x, int y, int vertical) const {
        Colour sum{};
        Colour sites{};
        for (int i = 0; i < 9; ++i) {
            const int column = x + i % 3 - 1;
            const int row = y + i / 3 - 1;
            const int channel = measuredChannel(grid_, column, row);
            if (channel != 1) sum[channel] += raw(column, row) - green(column, row, vertical);
            ++sites[channel];
        }
        const int g = green(x, y, vertical);
        // Halving the count gives the shift: 1, 2 and 4 sites shift by 0, 1 and 2. At a red or
        // blue site its own colour comes out as measured, since the green cancels.
        return {std::clamp(g + (sum[0] >> sites[0] / 2), 0, top_), g,
                std::clamp(g + (sum[2] >> sites[2] / 2), 0, top_)};
    }

    const Colour& colour(int x, int y, int vertical) const {
        return candidates_[(y + 2) * (size_.width + 4) + x + 2][vertical];
    }

    // Constant offsets are left out, because only differences between pixels are used. A grey of
    // 100 gives 86, 0, 0.
    Colour yCbCr(int x, int y, int vertical) const {
        const auto [r, g, b] = colour(x, y, vertical);
        return {(66 * r + 129 * g + 25 * b + 128) >> 8, (-38 * r - 74 * g + 112 * b + 128) >> 8,
                (112 * r - 94 * g - 18 * b + 128) >> 8};
    }

    // Counts the neighbours that are close in both luma and chroma, plus one for the horizontal
    // candidate and minus one for the vertical, so the result lies between -4 and 4.
    int homogeneityDifference(int x, int y) const {
        // Left, right, up and down in the horizontal candidate, then in the vertical.
        i64 luma[8];
        i64 chroma[8];
        for (int i = 0; i < 8; ++i) {
            const Colour p = yCbCr(x, y, i / 4);
            const Colour n =
                yCbCr(x + std::array{-1, 1, 0, 0}[i % 4], y + std::array{0, 0, -1, 1}[i % 4], i / 4);
            luma[i] = std::abs(n[0] - p[0]);
            // With 16-bit samples a chroma difference can reach about 57000, whose square does not
            // fit a signed 32-bit integer.
            chroma[i] = i64{n[1] - p[1]} * (n[1] - p[1]) + i64{n[2] - p[2]} * (n[2] - p[2]);
        }
        const auto threshold = [](const i64* d) {
            // Each candidate is judged along its own direction: left and right of the horizontal
            // one, up and down of the vertical one. The stricter limit then holds for all eight
            // distances.
            return std::min(std::max(d[0], d[1]), std::max(d[6], d[7]));
        };
        int difference = 0;
        for (int i = 0; i < 8; ++i) {
            if (luma[i] <= threshold(luma) && chroma[i] <= threshold(chroma)) difference += i < 4 ? 1 : -1;
        }
        return difference;
    }

    int vote(int x, int y) const {
        int sum = 0;
        // The table starts at (-1, -1), so the index for (x, y) is already the upper left corner
        // of the 3 x 3 around that pixel.
        for (int i = 0; i < 9; ++i) sum += differences_[(y + i / 3) * (size_.width + 2) + x + i % 3];
        return sum;
    }

    // Held by reference, so the mosaic has to outlive this object.
    const GuardedPlane& mosaic_;
    CfaGrid grid_;
    RoiSize size_;
    int top_;
    std::vector<std::array<Colour, 2>> candidates_;  // from (-2, -2)
    std::vector<int> differences_;                   // from (-1, -1)
};

}  // namespace zmv::test
