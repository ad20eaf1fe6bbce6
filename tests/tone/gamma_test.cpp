// The integer and floating-point gamma.
#include <cmath>

#include "frame/float_control.hpp"
#include "support/expectations.hpp"
#include "tone/math/kernels.hpp"

namespace zmv::test {
namespace {

constexpr std::array forms{"C3R", "C3IR", "AC4R", "AC4IR", "P3R", "IP3R"};

const Operation& gammaRow(bool forward, const std::string& type, const std::string& form) {
    return operation((forward ? "GammaFwd_" : "GammaInv_") + type + '_' + form);
}

Reference eachSample(const std::function<double(double)>& convert) {
    return eachPixel([=](const Pixel& pixel) {
        // Three channels only, so eachPixel leaves the fourth sample of AC4 images as it was.
        return Pixel{convert(pixel[0]), convert(pixel[1]), convert(pixel[2])};
    });
}

// The two segments do not quite meet. At 0.018 the line gives 0.081 and the power about 0.08125,
// so the inverse steps down at its own knee: with 16 bits, 5321 still takes the line to 1182,
// while 5322 takes the power to 1179.
double textbook(bool forward, double x) {
    if (forward) return x < 0.018 ? 4.5 * x : 1.099 * std::pow(x, 0.45) - 0.099;
    return x < 0.0812 ? x / 4.5 : std::pow((x + 0.099) / 1.099, 1 / 0.45);
}

TEST(IntegerGamma, GivesTheWorkedEntries) {
    const struct {
        const char* label;
        Pixel in, out;
    } cases[] = {
        {"GammaFwd_8u_C3R", {1, 4, 5}, {4, 18, 23}},
        {"GammaInv_8u_C3R", {20, 21, 128}, {4, 5, 67}},
        {"GammaFwd_16u_C3R", {1179, 1180, 4082}, {5306, 5326, 14164}},
        {"GammaInv_16u_C3R", {5321, 5322, 39136}, {1182, 1179, 23760}},
    };
    for (const auto& [label, in, out] : cases) EXPECT_EQ(converted(operation(label), in), out) << label;
}

TEST(IntegerGamma, FollowsTheFormulaForEverySampleAndInEveryForm) {
    for (const auto& [type, top] : {std::pair{"8u", 255}, {"16u", 65535}}) {
        for (const bool forward : {true, false}) {
            const auto reference = eachSample([forward, top = top](double sample) {
                // Narrowing to f32 drops the tiny error of the double result, so that a tie is
                // exact: forward, an 8-bit 1 gives 4.5, which rint takes to the even 4.
                return std::rint(static_cast<f32>(top * textbook(forward, sample / top)));
            });
            const auto countUp = [top = top](Call& call) {
                for (int i = 0; i < call.source[0].samples(); ++i) {
                    // The row has 3 * (top + 1) samples, and each run of top + 1 holds every value
                    // once, starting one higher than the run before. With a top of 255, sample 256
                    // is 1 and sample 511 wraps to 0.
                    call.source[0].put(i, 0, (i + i / (top + 1)) % (top + 1));
                }
            };
            expectMatches(gammaRow(forward, type, "C3R"), reference,
                          {.sizes = {{top + 1, 1}}, .prepare = countUp});
            for (const char* form : forms) expectMatches(gammaRow(forward, type, form), reference);
        }
    }
}

// The steps of one floating-point form, a sample at a time.
struct FloatSteps {
    bool forward;
    std::string form;
    f32 vMin;
    f32 vMax;

    bool hasAlpha() const { return form.starts_with("AC4"); }

    template <class Precision>
    f32 normalisedIn(f32 sample) const {
        // Adding a vMin of 0 is not neutral: fma turns a product of -0 into +0, while a plain
        // product keeps -0. AC4 forms add it regardless, the others only when vMin is not 0.
        const bool shifts = hasAlpha() || vMin != 0;
        const f32 x = shifts ? sample - vMin : sample;
        // The range is rounded to f32 before it is widened, so 3e38 - -3e38 is infinite in both
        // precisions and scale is 0. For a range of 1e-40 the reciprocal overflows in f32 only.
        const Precision scale = 1 / Precision{vMax - vMin};
        // NaN compares false and goes to the power segment. The line works on x unscaled, because
        // the range would cancel out: from 10 to 20, a forward 9 gives 4.5 * -1 + 10 = 5.5.
        if (x * scale < (forward ? 0.018F : 0.0812F)) {
            const f32 slope = forward ? 4.5F : 0.22222222F;
            return shifts ? std::fma(slope, x, vMin) : slope * x;
        }
        auto power = static_cast<f32>(
            forward ? x * scale : 0.9099181F * std::fma(Precision{x}, scale, Precision{0.099F}));
        // std::pow could differ from this kernel in the last bits, and the tests compare bits.
        q5_zmvsPowx_32f_A21(&power, &power, 1, forward ? 0.45F : 2.2222223F);
        return std::fma(vMax - vMin, forward ? std::fma(1.099F, power, -0.099F) : power, vMin);
    }

    double operator()(double sample) const {
        // Forward, AC4IR alone works in double precision; inverse, the forms other than C3R and
        // C3IR do.
        const bool inDouble = forward ? form == "AC4IR" : !form.starts_with("C3");
        return inDouble ? normalisedIn<f64>(static_cast<f32>(sample))
                        : normalisedIn<f32>(static_cast<f32>(sample));
    }

    // The export, with this range.
    Operation row() const {
        // A copy, so the shared row keeps its own call, while layouts and contract carry over.
        Operation changed = gammaRow(forward, "32f", form);
        const auto bind = [&](const char* name, auto* encode, auto* decode) {
            if (form != name) return;
            changed.invoke = [function = forward ? encode : decode, low = vMin, high = vMax](Call& call) {
                return call.invoke(function, low, high);
            };
        };
        bind("C3R", zmviGammaFwd_32f_C3R, zmviGammaInv_32f_C3R);
        bind("C3IR", zmviGammaFwd_32f_C3IR, zmviGammaInv_32f_C3IR);
        bind("AC4R", zmviGammaFwd_32f_AC4R, zmviGammaInv_32f_AC4R);
        bind("AC4IR", zmviGammaFwd_32f_AC4IR, zmviGammaInv_32f_AC4IR);
        bind("P3R", zmviGammaFwd_32f_P3R, zmviGammaInv_32f_P3R);
        bind("IP3R", zmviGammaFwd_32f_IP3R, zmviGammaInv_32f_IP3R);
        return changed;
    }
};

void forEachFloatForm(f32 vMin, f32 vMax, const std::function<void(const FloatSteps&)>& test) {
    SCOPED_TRACE(testing::Message() << "from " << vMin << " to " << vMax);
    for (const bool forward : {true, false}) {
        for (const char* form : forms) test({forward, form, vMin, vMax});
    }
}

TEST(FloatGamma, StaysCloseToTheTextbookCurve) {
    forEachFloatForm(10, 20, [](const FloatSteps& steps) {
        // In a range of 10 to 20 these are t = -0.1, 0.5 and 1.5, so the outer two show that
        // nothing is clamped.
        const Pixel result = converted(steps.row(), {9, 15, 25});
        for (const auto& [i, t] : {std::pair{0, -0.1}, {1, 0.5}, {2, 1.5}}) {
            EXPECT_NEAR(result[i], 10 + 10 * textbook(steps.forward, t), 1e-5) << steps.row().label();
        }
    });
}

TEST(FloatGamma, FollowsItsStepsAtEveryWidth) {
    forEachFloatForm(0.1F, 0.83F, [](const FloatSteps& steps) {
        expectMatches(steps.row(), eachSample(steps), {.sizes = sizesAroundBlocks(2)});
    });
}

TEST(FloatGamma, FollowsItsStepsForAnySampleAndRange) {
    // NaN bounds must be accepted, not refused as a bad range: expectMatches fails if no size is
    // compared.
    const std::pair<f32, f32> ranges[] = {{0, 1},          {-0.0F, 0.002F}, {0, 1e-40F},
                                          {-3e38F, 3e38F}, {NAN, 1},        {0, NAN}};
    for (const auto& [vMin, vMax] : ranges) {
        forEachFloatForm(vMin, vMax, [](const FloatSteps& steps) {
            expectMatches(steps.row(), eachSample(steps), {.sizes = {{150, 3}}, .samples = Samples::wild});
        });
    }
}

TEST(FloatGamma, ChangesSegmentAtTheExactSampleAndKnowsBothZeros) {
    for (const f32 vMax : {1.0F, 3.0F, 7.0F, 255.0F, 1023.0F}) {
        forEachFloatForm(0, vMax, [](const FloatSteps& steps) {
            const auto aroundKnee = [&](Call& call) {
                // Adding to the bits of a positive f32 steps to its neighbours, so the nine
                // samples run from four below the knee to four above.
                const u32 knee = as<u32>(steps.vMax * (steps.forward ? 0.018F : 0.0812F));
                for (int x = 0; x < 9; ++x) call.source.setPixel(x, 0, {as<f32>(knee + x - 4), 0.0, -0.0});
            };
            expectMatches(steps.row(), eachSample(steps), {.sizes = {{9, 1}}, .prepare = aroundKnee});
        });
    }
}

// Bright samples take a slower way, together with their neighbours, and the brightest a scalar one.
TEST(FloatGamma, FollowsItsStepsWhereverOneSampleIsVeryBright) {
    forEachFloatForm(0, 1, [](const FloatSteps& steps) {
        const auto oneInEachRow = [](Call& call) {
            for (int y = 0; y < call.size.height; ++y) {
                // The columns run 5, 21 and so on up to 133 in row 8, which fits the width of 150.
                call.source.setPixel(16 * y + 5, y, {0.5, y % 2 == 0 ? 3e38F : 1e20F, 0.25});
            }
        };
        expectMatches(steps.row(), eachSample(steps), {.sizes = {{150, 9}}, .prepare = oneInEachRow});
    });
}

TEST(FloatGamma, TestsItsRangeFirst) {
    for (const f32 vMax : {2.0F, 1.0F}) {
        // A range from 2 to 2 is empty and one from 2 to 1 is reversed; both must be reported
        // ahead of the null pointer.
        forEachFloatForm(2, vMax, [](const FloatSteps& steps) {
            const Operation row = steps.row();
            Call call(row, {4, 4});
            call.nullPointer = 0;
            EXPECT_EQ(call.run(), RangeError) << row.label();
        });
    }
}

TEST(FloatGamma, IgnoresTheCallersSettingsAndClearsTheFlagsOfADefaultCaller) {
    static constexpr u32 towardZeroAndTrappingOnInvalid = 0x7F25;
    forEachFloatForm(0, 3, [](const FloatSteps& steps) {
        const Operation row = steps.row();
        // Both calls are built before the control word changes, so that filling the images is not
        // affected by it.
        Call usual(row, {40, 2}, {}, Samples::wild);
        Call unusual(row, {40, 2}, {}, Samples::wild);
        const u32 former = ps_set_ssx(mxcsr::powerOn | mxcsr::flags, ~u32{0});
        usual.run();
        const u32 afterUsual = ps_set_ssx(towardZeroAndTrappingOnInvalid, ~u32{0});
        unusual.run();
        // Restores the former settings before the remaining checks, and yields what the second run
        // left, which must be the caller's word unchanged, flags included.
        EXPECT_EQ(ps_set_ssx(former, ~u32{0}), towardZeroAndTrappingOnInvalid);
        EXPECT_EQ(afterUsual, mxcsr::powerOn | mxcsr::precisionFlag);
        EXPECT_TRUE(sameSamples(unusual.result(), usual.result())) << row.label();
    });
}

}  // namespace
}  // namespace zmv::test
