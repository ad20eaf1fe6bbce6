/*
 * Checks four packed RGB to YCbCr conversions against two fixed-point formulas. A row's whole
 * blocks of 16 follow blockForm, which floors the products before adding them, and the pixels
 * after those follow referenceForm, which floors once at the end. One test pins worked colours on
 * both sides of the seam in a 17-pixel row; the other compares whole images.
 */
#include <cmath>

#include "support/expectations.hpp"

namespace zmv::test {
namespace {

constexpr std::array labels{"RGBToYCbCr_8u_C3R", "RGBToYCbCr_8u_AC4R", "RGBToYCbCr_8u_C3P3R",
                            "RGBToYCbCr_8u_AC4P3R"};

Pixel referenceForm(double r, double g, double b) {
    // 0x108000 is 16.5 * 65536 and 0x808000 is 128.5 * 65536: the offset plus a half, so that
    // floor rounds to nearest.
    return {std::floor((16843 * r + 33030 * g + 6423 * b + 0x108000) / 65536),
            std::floor((-9699 * r - 19071 * g + 28770 * b + 0x808000) / 65536),
            std::floor((28770 * r - 24117 * g - 4653 * b + 0x808000) / 65536)};
}

Pixel blockForm(double r, double g, double b) {
    using std::floor;
    // Terms are in units of 1/128, so 2112 stands for 16.5 and 16448 for 128.5. Grey 39 gives 1283
    // + 2515 + 489 + 2112 = 6399, just under 50 * 128, hence 49 where referenceForm gives 50.
    return {floor((floor(8422 * r / 256) + floor(16515 * g / 256) + floor(3212 * b / 256) + 2112) / 128),
            floor((floor(-9699 * r / 512) + floor(-19071 * g / 512) + floor(28770 * b / 512) + 16448) / 128),
            floor((floor(28770 * r / 512) + floor(-24117 * g / 512) + floor(-4653 * b / 512) + 16448) / 128)};
}

TEST(Bt601Forward444, GivesTheWorkedColoursInBodyAndTail) {
    const struct {
        Pixel rgb, body, tail;
    } cases[] = {
        {{0, 0, 0}, {16, 128, 128}, {16, 128, 128}},    {{255, 255, 255}, {235, 128, 128}, {235, 128, 128}},
        {{255, 0, 0}, {82, 90, 240}, {82, 90, 240}},    {{0, 255, 0}, {145, 54, 34}, {145, 54, 34}},
        {{0, 0, 255}, {41, 240, 110}, {41, 240, 110}},  {{100, 150, 200}, {137, 157, 102}, {137, 157, 103}},
        {{39, 39, 39}, {49, 128, 128}, {50, 128, 128}},
    };
    for (const char* label : labels) {
        for (const auto& [rgb, body, tail] : cases) {
            EXPECT_EQ(converted(operation(label), rgb, 17, 15), body) << label;
            EXPECT_EQ(converted(operation(label), rgb, 17, 16), tail) << label;
        }
    }
}

TEST(Bt601Forward444, SplitsEachRowAfterItsLastWhole16) {
    const auto reference = [](Call& call) {
        for (int y = 0; y < call.size.height; ++y) {
            for (int x = 0; x < call.size.width; ++x) {
                const Pixel rgb = call.source.pixel(x, y);
                const auto form = x < call.size.width / 16 * 16 ? blockForm : referenceForm;
                call.destination.setPixel(x, y, form(rgb[0], rgb[1], rgb[2]));
            }
        }
    };
    // The forms differ for one colour in fifty, so it takes many rows to tell them apart in a single column.
    for (const char* label : labels)
        expectMatches(operation(label), reference, {.sizes = sizesAroundBlocks(60)});
}

}  // namespace
}  // namespace zmv::test
