// Reading v210.
#include <algorithm>
#include <cfenv>
#include <cmath>

#include "support/expectations.hpp"

namespace zmv::test {
namespace {

// The word and the first bit of the Y, Cb and Cr of each pixel of a group.
constexpr int fields[6][3][2] = {
    {{0, 10}, {0, 0}, {0, 20}}, {{1, 0}, {0, 0}, {0, 20}},  {{1, 20}, {1, 10}, {2, 0}},
    {{2, 10}, {1, 10}, {2, 0}}, {{3, 0}, {2, 20}, {3, 10}}, {{3, 20}, {2, 20}, {3, 10}},
};

// `convert` is given a function that fetches the pixel's Y (0), Cb (1) or Cr (2).
Reference eachSample(auto convert) {
    return [=](Call& call) {
        for (int y = 0; y < call.size.height; ++y) {
            for (int x = 0; x < call.size.width; ++x) {
                call.destination[0].put(
                    x, y, convert([&](int component) {
                        const auto [word, bit] = fields[x % 6][component];
                        // Six pixels fill four words. Pixel 7 is the second of its group, so its Y
                        // is in word 4 + 1 = 5, from bit 0.
                        return static_cast<int>(call.source[0].at<u32>(x / 6 * 4 + word, y) >> bit & 1023);
                    }));
            }
        }
    };
}

Reference to565(int redShift, int blueShift) {
    return eachSample([=](auto field) {
        const auto y = static_cast<float>(field(0));
        const auto cb = static_cast<float>(field(1) - 512);
        const auto cr = static_cast<float>(field(2) - 512);
        const auto top = [](float value, int bits) {
            // lrint follows the current rounding mode, and the low bits are then dropped without
            // rounding. The clamp comes last, so negative values end at 0.
            return std::clamp(static_cast<int>(std::lrint(value)) >> (10 - bits), 0, (1 << bits) - 1);
        };
        return top(std::fma(cr, 1.54F, y), 5) << redShift |
               top(std::fma(cb, -0.183F, std::fma(cr, -0.459F, y)), 6) << 5 |
               top(std::fma(cb, 1.816F, y), 5) << blueShift;
    });
}

TEST(V210, GivesTheLumaOfEachPixel) {
    expectMatches(operation("YUV422v210ToGray_709HDTV_32u16u_C3C1"),
                  eachSample([](auto field) { return field(0); }));
}

TEST(V210, GivesTheTopBitsOfEachColourInTheCallersRoundingMode) {
    // FE_TONEAREST, the default mode, comes last, so later tests run in it.
    for (const int mode : {FE_UPWARD, FE_TONEAREST}) {
        std::fesetround(mode);
        expectMatches(operation("YUV422v210ToBGR_709HDTV_32u16u_C3"), to565(11, 0));
        expectMatches(operation("YUV422v210ToRGB_709HDTV_32u16u_C3"), to565(0, 11));
    }
}

TEST(V210, KeepsMidGreyAndCountsStepsInElements) {
    // With a step of 2, the second row starts at words[2]. Its Cr of 1023 gives red 1.54 * 511 =
    // 787, and 787 >> 5 = 24; green and blue fall below 0. In the first row 512 gives 16, 32 and
    // 16, which is 0x8410. The two pixels between the rows must keep their 1.
    const u32 words[] = {512 | 512 << 10 | 512 << 20, 0, 0 | 0 << 10 | 1023 << 20};
    std::array<u16, 4> pixels{1, 1, 1, 1};
    ASSERT_EQ(zmviYUV422v210ToBGR_709HDTV_32u16u_C3(words, 2, pixels.data(), 3, {1, 2}), NoError);
    EXPECT_EQ(pixels, (std::array<u16, 4>{0x8410, 1, 1, 24 << 11}));
}

}  // namespace
}  // namespace zmv::test
