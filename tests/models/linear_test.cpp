// XYZ and YCC.
#include <cfenv>

#include "model_checks.hpp"

namespace zmv::test {
namespace {

using std::floor;
using std::fma;

// NaN comes through unchanged, because both comparisons in the clamp are false for it. The worked
// colours of XYZToRGB_32f expect just that.
Pixel unitRange(Colour c) {
    for (f32& value : c) value = std::clamp(value, 0.0F, 1.0F);
    return exact(c);
}

TEST(Xyz, GivesTheWorkedColours) {
    expectColours(
        {"RGBToXYZ_8u"},
        {{{255, 255, 255}, {242, 255, 255}}, {{128, 64, 32}, {81, 75, 40}}, {{0, 35, 124}, {34, 33, 122}}});
    // The gray 100 gives a Y of 99: the rounded sum ends just short of 100 and is then cut.
    expectColours({"RGBToXYZ_16"},
                  {{{65535, 65535, 65535}, {62288, 65535, 65535}}, {{100, 100, 100}, {95, 99, 108}}});
    expectColours({"RGBToXYZ_32f"}, {{{1, 1, 1}, {0.950456023, 1, 1}},
                                     {{-1, 0, 0}, {-0.412452996, -0.212670997, 0}},
                                     {{NAN, 0, 0}, {NAN, NAN, 0}}});
    expectColours({"XYZToRGB_8u"},
                  {{{255, 255, 255}, {255, 241, 231}}, {{4, 0, 24}, {1, 0, 25}}, {{0, 0, 192}, {0, 7, 202}}});
    expectColours({"XYZToRGB_16"},
                  {{{1000, 1000, 1000}, {1204, 948, 908}}, {{65535, 0, 0}, {65535, 0, 3646}}});
    expectColours({"XYZToRGB_32f"},
                  {{{1, 1, 1}, {1, 0.948291004, 0.908916056}}, {{0, NAN, 0}, {NAN, NAN, NAN}}});
}

TEST(Xyz, MatchesTheReference) {
    expectModel({"RGBToXYZ_8u"}, [](Colour c) -> Pixel {
        // The floor stands for a shift by 15 bits. The weights for Y add up to 32768, so white
        // stays 255; those for Z add up to 35677, so white reaches 277 and relies on the
        // saturation in Encoding.
        const auto row = [&](f64 r, f64 g, f64 b) { return floor((r * c[0] + g * c[1] + b * c[2]) / 32768); };
        return {row(13515, 11717, 5912), row(6969, 23434, 2365), row(634, 3906, 31137)};
    });
    expectModel({"XYZToRGB_8u"}, [](Colour c) -> Pixel {
        // The floor goes downward for negative sums too, as an arithmetic shift does. {0, 0, 192}
        // gives -95.7, which saturates to 0, then 7.97, cut to 7, and 202.99, cut to 202.
        const auto row = [&](f64 x, f64 y, f64 z) { return floor((x * c[0] + y * c[1] + z * c[2]) / 8192); };
        return {row(26546, -12591, -4083), row(-7939, 15368, 340), row(456, -1671, 8661)};
    });
    expectModel({"RGBToXYZ_16"}, [](Colour c) { return cut(xyzOf(c)); });
    expectModel({"XYZToRGB_16"}, [](Colour c) { return cut(rgbOf(c)); });
    // Only Z is limited to the range from 0 to 1. A NaN fails the test z > 0 and becomes 0,
    // whereas std::clamp would let it through.
    const auto limitingZ = [](Colour c) {
        const auto [x, y, z] = xyzOf(c);
        return exact({x, y, z > 0 ? std::min(z, 1.0F) : 0});
    };
    expectModel({"RGBToXYZ_32f"}, limitingZ, Samples::wild);
    expectModel(
        {"XYZToRGB_32f"}, [](Colour c) { return unitRange(rgbOf(c)); }, Samples::wild);
}

TEST(Ycc, GivesTheWorkedColours) {
    expectColours(
        {"RGBToYCC_8u"},
        {{{255, 255, 255}, {181, 156, 137}}, {{0, 0, 255}, {20, 254, 121}}, {{0, 0, 33}, {2, 168, 135}}});
    // The second colour lists its luma alone, since expectColours compares no more channels than
    // are given. 0.71326679 * 56.781 is 40.5 to six digits, so the rounding of the single steps
    // decides between 40 and 41.
    expectColours({"RGBToYCC_16"}, {{{65535, 0, 0}, {13976, 31532, 59646}}, {{75, 36, 116}, {40}}});
    expectColours({"RGBToYCC_32f"}, {{{2, 0, 0}, {0.42653352, 0.350520849, 1.28300679}}});
    expectColours({"YCCToRGB_8u"}, {{{181, 156, 137}, {245, 245, 245}},
                                    {{255, 255, 255}, {255, 194, 255}},
                                    {{0, 100, 109}, {0, 49, 0}}});
    expectColours({"YCCToRGB_16u"}, {{{32768, 32768, 32768}, {40066, 49927, 28268}}});
    // The same codes as for 16u, but cut and not rounded, which makes red and green one less.
    expectColours({"YCCToRGB_16s"}, {{{32768, 32768, 32768}, {40065, 49926, 28268}}});
    // NaN in the red chroma spoils red and green, while blue does not depend on it and is clamped
    // to 1.
    expectColours({"YCCToRGB_32f"},
                  {{{0.5, 0.5, 0.5}, {0.611340165, 0.761829972, 0.431317002}}, {{1, 1, NAN}, {NAN, NAN, 1}}});
}

// The chroma channels are the scaled distances of blue and red from the luma, moved by an offset,
// so black gives the offsets themselves. The red factor is a parameter because words and floats
// differ in its last digits.
Colour yccOf(Colour rgb, f32 redFactor, f32 blueOffset, f32 redOffset) {
    const f32 luma = dot({0.299F, 0.587F, 0.114F}, rgb);
    return {0.71326679F * luma, fma(0.436862707F, rgb[2] - luma, blueOffset),
            fma(redFactor, rgb[0] - luma, redOffset)};
}

// Undoes yccOf. `chromaFirst` changes only the order in which green's terms are added: the sum is
// the same on paper, but its last bit can differ, and the 16s model needs that order.
Colour rgbOfYcc(Colour ycc, f32 blueOffset, f32 redOffset, bool chromaFirst = false) {
    const f32 y = ycc[0];
    const f32 c1 = 2.2179F * (ycc[1] - blueOffset);
    const f32 c2 = 1.8215F * (ycc[2] - redOffset);
    const f32 g = chromaFirst ? fma(1.3584F, y, -fma(0.194F, c1, 0.509F * c2))
                              : fma(-0.509F, c2, fma(-0.194F, c1, 1.3584F * y));
    return {fma(1.3584F, y, c2), g, fma(1.3584F, y, c1)};
}

TEST(Ycc, MatchesTheReference) {
    expectModel({"RGBToYCC_8u"}, [](Colour c) -> Pixel {
        // The luma is held at 64 times its code, and each product is floored before the sum. White
        // gives 4878 + 9579 + 1859 = 16316, and 16316 * 2921 / 65536 / 4 = 181.8, which is cut to
        // 181.
        const f64 luma = floor(c[0] * 4898.0 / 256) + floor(c[1] * 9617.0 / 256) + floor(c[2] * 1867.0 / 256);
        return {floor(luma * 2921 / 65536 / 4), floor((64 * c[2] - luma) * 1789 / 65536 / 4) + 156,
                floor((64 * c[0] - luma) * 2178 / 65536 / 4) + 137};
    });
    // Red and blue are held at 16 times their code and green at 8 times. The floors must stay
    // apart, because joining them moves results. For {0, 100, 109} e1 is -1988 and e2 is -816, so
    // green is (192 + 207) / 8 = 49.9 and gives 49.
    expectModel({"YCCToRGB_8u"}, [](Colour c) -> Pixel {
        const f64 y = floor(c[0] * 5563.0 / 256);
        const f64 e1 = floor((c[1] - 156.0) * 18168 / 512);
        const f64 e2 = floor((c[2] - 137.0) * 14921 / 512);
        const f64 g = floor(y / 2) + floor(e1 * -6357 / 65536) + floor(e2 * -16679 / 65536);
        return {floor((y + e2) / 16), floor(g / 8), floor((y + e1) / 16)};
    });
    // The offsets are 156 / 255 and 137 / 255 on the scale of words, and the floats below use the
    // same fractions.
    expectModel({"RGBToYCC_16"}, [](Colour c) { return nearest(yccOf(c, 0.531921625F, 40092, 35209)); });
    expectModel({"RGBToYCC_32f"},
                [](Colour c) { return exact(yccOf(c, 0.531920016F, 0.611764729F, 0.53725493F)); });
    expectModel({"YCCToRGB_16u"}, [](Colour c) { return nearest(rgbOfYcc(c, 40092, 35209)); });
    expectModel({"YCCToRGB_16s"}, [](Colour c) { return cut(rgbOfYcc(c, 40092, 35209, true)); });
    expectModel(
        {"YCCToRGB_32f"}, [](Colour c) { return unitRange(rgbOfYcc(c, 0.611764729F, 0.53725493F)); },
        Samples::wild);
}

// The caller's rounding mode moves the final conversions alone, never the models' constants. Samples are as
// they lie in memory.
TEST(Models, KeepTheirConstantsInEveryRoundingMode) {
    // Black turns into the two YCC offsets themselves, so the last case shows directly whether a
    // constant has moved.
    const struct {
        int mode;
        const char* label;
        Pixel from;
        Pixel to;
    } cases[] = {
        {FE_UPWARD, "RGBToHLS_8u_C3R", {0, 0, 255}, {170, 128, 255}},
        {FE_DOWNWARD, "HSVToRGB_8u_C3R", {0, 1, 255}, {255, 253, 253}},
        {FE_DOWNWARD, "HLSToBGR_8u_C3P3R", {0, 1, 255}, {0, 0, 2}},
        {FE_DOWNWARD, "LabToRGB_8u_C3R", {0, 198, 26}, {0, 0, 79}},
        {FE_DOWNWARD, "BGRToLab_8u16u_C3R", {0, 2, 102}, {23667, 46882, 45355}},
        {FE_DOWNWARD, "RGBToYCC_32f_C3R", {0, 0, 0}, {0, 0.611764729F, 0.53725493F}},
    };
    for (const auto& each : cases) {
        // Only the conversion runs in the other mode; the comparison comes after it.
        const Pixel result =
            inRoundingMode(each.mode, [&] { return converted(operation(each.label), each.from); });
        EXPECT_EQ(result, each.to) << each.label;
    }
}

// The contract tests show that all others follow an odd step to the byte.
TEST(Models, FloorTheirStepsWhereTheySaySo) {
    for (const Operation& row : catalogue()) {
        if (row.family != "models" || !row.contract.wholeSampleSteps) continue;
        for (const bool bottomUp : {false, true}) {
            Call whole(row, {5, 3}, {.bottomUp = bottomUp});
            ASSERT_EQ(whole.run(), NoError);
            for (const int side : {0, 1}) {
                Call odd(row, {5, 3}, {.bottomUp = bottomUp});
                const GuardedPlane& plane = side == 0 ? odd.source[0] : odd.destination[0];
                odd.badStep = side;
                // For samples of two bytes this makes the step one byte too long, which the
                // operation has to round down to the true step. For a negative step such as -16
                // the value is -15, and going toward zero would give -14 and read the wrong rows.
                odd.badStepValue = plane.step() + plane.type().bytes - 1;
                ASSERT_EQ(odd.run(), NoError);
                // Both calls must start from equal sources, as their equal arguments provide, or
                // the images could not be compared.
                EXPECT_TRUE(sameSamples(odd.destination, whole.destination)) << row.label();
            }
        }
    }
}

}  // namespace
}  // namespace zmv::test
