// Where an operation keeps its samples, read from its name alone, and the ways in which rows are split.
#pragma once

#include "support/expectations.hpp"

namespace zmv::test {

// R, G and B, or Y, Cb and Cr.
using Three = std::array<int, 3>;

inline bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

class Format {
public:
    explicit Format(const std::string& label)
        : unit{contains(label, "411") ? 4 : (contains(label, "42") ? 2 : 1), contains(label, "420") ? 2 : 1},
          isForward(label.starts_with("RGB") || label.starts_with("BGR")),
          blueFirst_(contains(label, "BGR")),
          crFirst_(contains(label, "YCrCb")),
          chromaFirst_(contains(label, "CbYCr")),
          coded_(isForward ? operation(label).destination : operation(label).source),
          rgbStride_((isForward ? operation(label).source : operation(label).destination).stride) {}

    const RoiSize unit;
    const bool isForward;

    bool isPacked() const { return coded_.stride == 2; }

    // Channel 3 is alpha.
    u8& rgb(Call& call, int channel, i64 x, i64 y) const {
        Image& image = isForward ? call.source : call.destination;
        if (rgbStride_ == 1) return image[channel].row(y)[x];
        return image[0].row(y)[x * rgbStride_ + (blueFirst_ && channel < 3 ? 2 - channel : channel)];
    }

    // The Y (0), Cb (1) or Cr (2) that belongs to a pixel, or null if the image has no room for it.
    u8* coded(Call& call, int component, i64 x, i64 y) const {
        Image& image = isForward ? call.destination : call.source;
        const auto at = [&](int plane, i64 i, i64 row) {
            return i < image[plane].samples() && row < image[plane].rows() ? image[plane].row(row) + i
                                                                           : nullptr;
        };
        if (coded_.stride > 2) return at(0, x * coded_.stride + component, y);
        if (component == 0) return at(0, isPacked() ? 2 * x + chromaFirst_ : x, y);
        const int second = (component == 2) != crFirst_;
        if (isPacked()) return at(0, x / 2 * 4 + 2 * second + !chromaFirst_, y);
        if (coded_.planes.size() == 2) return at(1, x / 2 * 2 + second, y / 2);
        return at(1 + second, x / unit.width, y / unit.height);
    }

    u8* input(Call& call, int channel, i64 x, i64 y) const {
        return isForward ? &rgb(call, channel, x, y) : coded(call, channel, x, y);
    }

    Three source(Call& call, i64 x, i64 y) const {
        return {rgb(call, 0, x, y), rgb(call, 1, x, y), rgb(call, 2, x, y)};
    }

private:
    bool blueFirst_;
    bool crFirst_;
    bool chromaFirst_;
    Layout coded_;
    int rgbStride_;
};

// How many pixels of a row of some width make its body.
using BodyWidth = int (*)(int);

template <int Unit>
int whole(int width) {
    return width / Unit * Unit;
}

// The forms that convert a row: one for its first `bodyWidth` pixels, one for the rest, and one for an odd
// last pixel. Without that one, the forward forms leave such a pixel as it was, and the inverse ones take the
// tail's.
template <class Form>
struct Split {
    std::vector<const char*> labels;
    Form body;
    BodyWidth bodyWidth = whole<1>;
    Form tail{};
    Form oddPixel{};
};

// Whether a whole 4:2:2 image is taken as a single row.
inline bool isMerged(const Call& call) {
    return call.operation.contract.contiguous && contains(call.operation.name, "422") &&
           call.size.width % 2 == 0 && call.size.width * call.size.height >= 256;
}

inline bool inBody(const Call& call, BodyWidth body, int x, int y) {
    const auto [width, height] = call.size;
    return isMerged(call) ? y * width + x < body(width * height) : x < body(width);
}

// Forms differ for few colours, so a tall image follows to tell those of the tail apart. The last two lie on
// both sides of the size from which rows are merged.
inline std::vector<RoiSize> videoSizes() {
    std::vector<RoiSize> sizes = sizesAroundBlocks(9);
    sizes.insert(sizes.end(), {{8, 1}, {15, 400}, {2, 127}, {2, 128}});
    return sizes;
}

// Gives each row of the source the flat colour of `valueOf(channel, y)`.
void paint(Call& call, auto valueOf) {
    const Format format(call.operation.label());
    for (int y = 0; y < call.size.height; ++y) {
        for (int x = 0; x < call.size.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                if (u8* const sample = format.input(call, c, x, y)) *sample = static_cast<u8>(valueOf(c, y));
            }
        }
    }
}

// The corners of the colour cube take sums to the ends of their ranges, as random samples never would.
inline void paintCorners(Call& call) {
    paint(call, [](int channel, int y) { return (y / 2 >> channel & 1) * 255; });
}

inline void expectMatchesOnAnyColour(const char* label, const Reference& reference,
                                     const Comparison& comparison = {.sizes = videoSizes()}) {
    expectMatches(operation(label), reference, comparison);
    expectMatches(operation(label), reference,
                  {.sizes = {{39, 16}}, .placement = comparison.placement, .prepare = paintCorners});
}

// What an operation makes at column x of two rows of one colour.
inline Three convertedColour(const std::string& label, Three colour, int width, int x) {
    const Format format(label);
    Call call(operation(label), {width, 2}, {.padding = 3});
    paint(call, [&](int channel, int) { return colour[channel]; });
    EXPECT_GE(call.run(), NoError) << label;
    return arrayOf<3>([&](int i) {
        const u8* const sample = format.isForward ? format.coded(call, i, x, 0) : &format.rgb(call, i, x, 0);
        return sample != nullptr ? int{*sample} : -1;
    });
}

// One colour, and what the first and the last pixel of a row make of it. A missing sample is -1.
struct WorkedColour {
    const char* label;
    int width;
    Three colour;
    Three first;
    Three last;
};

inline void expectWorked(std::initializer_list<WorkedColour> cases) {
    for (const auto& [label, width, colour, first, last] : cases) {
        const std::string name = std::string(label) + " of " + testing::PrintToString(colour) + " at width " +
                                 std::to_string(width);
        EXPECT_EQ(convertedColour(label, colour, width, 0), first) << name << ", first pixel";
        EXPECT_EQ(convertedColour(label, colour, width, width - 1), last) << name << ", last pixel";
    }
}

}  // namespace zmv::test
