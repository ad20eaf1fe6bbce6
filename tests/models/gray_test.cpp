// RGB to gray, with the usual weights and with the caller's, and gray to RGB.
#include "model_checks.hpp"

namespace zmv::test {
namespace {

// The catalogue's row, with other weights.
template <class Function, class Weight>
Operation weighted(const std::string& label, Function function, const Weight* weights) {
    Operation row = operation(label);
    // The lambda copies the pointer and not the weights, so the caller's array must outlive the
    // returned row.
    row.invoke = [=](Call& call) { return call.invoke(function, weights); };
    return row;
}

// Weights count in units of 1/32768. Adding 0.5 before the floor rounds halves upward, and the
// clamp takes in sums that negative or large weights push out of a byte. For {100, 150, 200} with
// weights 9798, 19235 and 3736 the sum is 4612250, which is 140.75 units and gives 141.
Pixel fixedPointGray(const Pixel& rgb, const Pixel& weights) {
    const f64 sum = rgb[0] * weights[0] + rgb[1] * weights[1] + rgb[2] * weights[2];
    return {std::clamp(std::floor(sum / 32768 + 0.5), 0.0, 255.0)};
}

TEST(Gray, GivesTheWorkedColours) {
    expectColours({"RGBToGray_8u"}, {{{255, 255, 255}, {255}}, {{100, 150, 200}, {141}}, {{0, 5, 5}, {4}}});
    expectColours({"RGBToGray_16"},
                  {{{65535, 65535, 65535}, {65535}}, {{65535, 0, 0}, {19595}}, {{1000, 2000, 3000}, {1815}}});
    expectColours({"RGBToGray_32f"}, {{{2, 0, 0}, {0.597999990}}, {{-1, 0, 0}, {-0.298999995}}});
    // Null weights must still give a gray. The expected value is the sum of 0.299F, 0.587F and
    // 0.114F widened to double, hence a little above 1.
    const f64* defaults = nullptr;
    EXPECT_EQ(converted(weighted("ColorToGray_64f_AC4C1R", zmviColorToGray_64f_AC4C1R, defaults), {1, 1, 1}),
              Pixel{1.0000000074505806});
}

TEST(Gray, MatchesTheReference) {
    // These weights add up to 32769, one too many, yet white comes to 255.008 and still gives 255.
    expectModel({"RGBToGray_8u"}, [](Colour c) { return fixedPointGray(exact(c), {9798, 19235, 3736}); });
    for (const auto& [stem, weights] : {std::pair<std::string, Colour>{"RGBToGray", {0.299F, 0.587F, 0.114F}},
                                        {"ColorToGray", {0.2126F, 0.7152F, 0.0722F}}}) {
        const auto sum = [w = weights](Colour c) { return dot(w, c); };
        expectModel({stem + "_16"}, [=](Colour c) { return Pixel{std::rint(sum(c))}; });
        expectModel(
            {stem + "_32f"}, [=](Colour c) { return Pixel{sum(c)}; }, Samples::wild);
    }
    // A Model takes single-precision colours and would drop low bits, so these rows skip
    // expectModel and stay in doubles.
    const auto ofDoubles = [](const Pixel& c) {
        return Pixel{dot<f64>({0.2126, 0.7152, 0.0722}, {c[0], c[1], c[2]})};
    };
    for (const char* label : {"ColorToGray_64f_C3C1R", "ColorToGray_64f_AC4C1R"}) {
        expectMatches(operation(label), eachPixel(ofDoubles));
    }
}

TEST(Gray, TakesAnyWeightsForBytes) {
    // The second of each pair is weight * 32768 + 0.5 cut toward zero, so -0.5 gives -16383. NaN
    // counts as 0, and weights beyond 64 either way stop there, at 2097152 and -2097151.
    const std::pair<Colour, Pixel> cases[] = {
        {{0.5F, 0.5F, 0.5F}, {16384, 16384, 16384}},
        {{-0.5F, 0.99997F, 0.25F}, {-16383, 32767, 8192}},
        {{0, 1, 0}, {0, 32768, 0}},
        {{1.99F, NAN, -1.5F}, {65208, 0, -49151}},
        {{INFINITY, -1e9F, 0.1F}, {2097152, -2097151, 3277}},
    };
    for (const auto& [weights, fixed] : cases) {
        const auto reference = eachPixel([w = fixed](const Pixel& rgb) { return fixedPointGray(rgb, w); });
        expectMatches(weighted("ColorToGray_8u_C3C1R", zmviColorToGray_8u_C3C1R, weights.data()), reference);
        expectMatches(weighted("ColorToGray_8u_AC4C1R", zmviColorToGray_8u_AC4C1R, weights.data()),
                      reference);
    }
}

TEST(Gray, SaturatesAnySumOfWords) {
    // A NaN sum must land on the lowest word, as a sum far below the range does.
    for (const auto& [weight, gray] : {std::pair<f32, f64>{1e30F, 32767}, {-1e30F, -32768}, {NAN, -32768}}) {
        const f32 weights[] = {weight, 0, 0};
        EXPECT_EQ(converted(weighted("ColorToGray_16s_C3C1R", zmviColorToGray_16s_C3C1R, weights), {5, 5, 5}),
                  Pixel{gray});
    }
}

TEST(Gray, IsCopiedIntoEachColour) {
    for (const auto& [type, alpha] :
         {std::pair<std::string, f64>{"8u", 200}, {"16u", 50000}, {"32f", 0.75}}) {
        // The parentheses make three copies of gray[0]; braces would make a pixel of the two
        // values 3 and gray[0].
        expectMatches(operation("GrayToRGB_" + type + "_C1C3R"),
                      eachPixel([](const Pixel& gray) { return Pixel(3, gray[0]); }),
                      {.samples = Samples::wild});
        expectMatches(operation("GrayToRGB_" + type + "_C1C4R"), eachPixel([a = alpha](const Pixel& gray) {
                          return Pixel{gray[0], gray[0], gray[0], a};
                      }));
    }
}

}  // namespace
}  // namespace zmv::test
