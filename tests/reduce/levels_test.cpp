// The reductions to a number of levels, and the size of their buffer.
#include <cfenv>
#include <cmath>

#include "plain_reduction.hpp"
#include "support/expectations.hpp"

namespace zmv::test {
namespace {

// Throws for an unknown name, so a misspelt one cannot pass without testing anything.
Reduction reduction(const std::string& types) {
    for (const Reduction& one : reductions()) {
        if (one.name == "zmviReduceBits_" + types) return one;
    }
    throw std::invalid_argument(types);
}

// Compares the operation with reducePlainly under the same settings, and names those settings if a
// comparison fails.
void expectPlain(const Reduction& one, Dithering dithering, const Comparison& comparison) {
    SCOPED_TRACE(testing::Message() << "dither " << dithering.ditherType << ", noise " << dithering.noise
                                    << ", " << dithering.levels << " levels");
    expectMatches(
        one.with(dithering), [=](Call& call) { reducePlainly(call, dithering); }, comparison);
}

// The number of codes in a destination sample: 256 for a byte and 65536 for a word.
int mostLevels(const Reduction& one) {
    return 1 << (8 * one.destination.planes[0].type.bytes);
}

TEST(ReduceBits, GivesTheWorkedNumbers) {
    struct Case {
        const char* types;
        Dithering dithering;
        int rows;
        std::vector<double> source;  // repeated to fill the image
        std::vector<double> expected;
    };
    const double nan = std::nan("");
    // Four levels lie 85 apart, so the choice changes at 42.5, 127.5 and 212.5, and noise has no
    // part in it without dithering. With 26 levels the nearest to 150 is 15 * 10.2 = 153, yet the
    // first eight pixels give 152 and the ninth 153: the rounding depends on the place in the row.
    // NaN gives the lowest code.
    const Case cases[] = {
        {"8u_C1R", {DitherNone, 50, 4}, 1, {42, 43, 127, 128, 212, 213}, {0, 85, 85, 170, 170, 255}},
        {"8u_C1R", {DitherNone, 0, 26}, 1, {150}, {152, 152, 152, 152, 152, 152, 152, 152, 153}},
        {"8u_C1R", {DitherNone, 0, 42}, 1, {255}, {254}},
        {"16u8u_C1R", {DitherNone, 0, 256}, 1, {32896, 33024, 33025}, {128, 128, 129}},
        {"32f16s_C1R", {DitherNone, 0, 9}, 1, {1e30, HUGE_VAL, -1e30, nan}, {32767, 32767, -32768, -32768}},
        {"32f8u_C1R", {DitherBayer, 100, 2}, 1, {1e30, HUGE_VAL, -HUGE_VAL, nan}, {255, 255, 0, 0}},
        {"8u_C1R", {DitherBayer, 0, 8}, 1, {255}, {255, 254, 254, 254}},
        {"8u_C1R", {DitherBayer, 3, 2}, 2, {128}, {255, 0, 255, 0, 0, 255, 0, 255}},
        {"16s_C4R",
         {DitherBayer, 0, 4},
         1,
         {0, -32768, 32767, -2768},
         {10922, -32768, 32767, 10922, -10923, -32768, 32767, -10923}},
        {"8u_C1R", {DitherFloydSteinberg, 0, 2}, 2, {128}, {255, 0, 255, 0, 0, 255, 0, 255}},
        {"8u_C3R", {DitherFloydSteinberg, 0, 2}, 1, {100}, {0, 255, 0}},
        {"16u8u_C1R", {DitherFloydSteinberg, 0, 3}, 1, {32768}, {127}},
        {"16s8u_C1R", {DitherFloydSteinberg, 0, 3}, 1, {0}, {128}},
        {"32f8u_C1R", {DitherFloydSteinberg, 0, 2}, 1, {nan, 0.4, 0.4}, {0, 0, 255}},
        {"8u_C1R", {DitherJarvisJudiceNinke, 0, 2}, 2, {100}, {0, 0, 0, 255, 0, 255, 0, 255, 0, 0}},
        {"8u_C1R", {DitherStucki, 0, 2}, 2, {100}, {0, 0, 255, 0, 0, 0, 255, 0, 255, 0}},
        {"8u_C1R", {DitherStucki, 0, 8}, 1, {250}, {254}},
    };
    // In the error diffusion cases a value depends on its neighbours. Floats 0.4 and 0.4 give 0
    // and then 255, since 0.4 + 0.4 * 7 / 16 = 0.575 passes the half, and the NaN before them
    // hands on no error. The three equal channels of the C3 pixel give 0, 255, 0, so they are not
    // reduced independently.
    for (const Case& one : cases) {
        const Operation row = reduction(one.types).with(one.dithering);
        // The width follows from the expected values, whose number must be a multiple of the rows
        // and of the row's stride.
        const int samples = static_cast<int>(one.expected.size()) / one.rows;
        Call call(row, {samples / row.source.stride, one.rows});
        for (int i = 0; i < samples * one.rows; ++i) {
            // The source values repeat by sample and run on from one row into the next.
            call.source[0].put(i % samples, i / samples, one.source[i % one.source.size()]);
        }
        ASSERT_EQ(call.run(), NoError);
        std::vector<double> actual;
        actual.reserve(samples * one.rows);
        for (int i = 0; i < samples * one.rows; ++i) {
            actual.push_back(call.destination[0].get(i % samples, i / samples));
        }
        EXPECT_EQ(actual, one.expected) << "case " << &one - cases;
    }
}

TEST(ReduceBits, PointwiseMethodsMatchThePlainOnes) {
    for (const Reduction& one : reductions()) {
        for (const auto& [type, noise] : {std::pair{DitherNone, 0}, {DitherBayer, 0}, {DitherBayer, 70}}) {
            // The widths lie around 16 and 64, so that whole vectors and remainders of one sample
            // less or more are met.
            expectPlain(one, {type, noise, 26},
                        {.sizes = {{1, 1}, {15, 5}, {16, 2}, {63, 2}, {64, 2}, {65, 2}, {199, 5}}});
            // Wild samples are tried at both ends of the level count, where the steps are widest
            // and narrowest.
            for (const int levels : {2, mostLevels(one) - 5, mostLevels(one)}) {
                expectPlain(one, {type, noise, levels}, {.sizes = {{71, 4}}, .samples = Samples::wild});
            }
        }
    }
}

// Fills the image with one value in which two forms of rounding differ, so that each pixel shows its form.
// The rows begin at many different addresses.
TEST(ReduceBits, EachPositionInARowKeepsItsRounding) {
    for (const Reduction& one : reductions()) {
        const SampleType type = one.source.planes[0].type;
        // Each lies just below a level that falls on a code, or halfway between two.
        for (const auto& [levels, fraction] :
             {std::pair{26, 0.597}, {11, 0.697}, {51, 0.2980}, {19, 0.83}, {36, 0.598}, {52, 0.666}}) {
            // Fills all channels with one value. For bytes 0.597 gives 152, whose nearest level of
            // 26 is 15 * 10.2 = 153, so a product that falls a little short is cut to 152. Signed
            // words are moved down by 32768, and floats take the share as it is.
            const auto fill = [&, share = fraction](Call& call) {
                const double whole = std::floor(share * (type.bytes == 1 ? 255 : 65535));
                const double value = type.isFloat ? share : whole - (type.isSigned ? 32768 : 0);
                for (int y = 0; y < call.size.height; ++y) {
                    for (int i = 0; i < call.source[0].samples(); ++i) call.source[0].put(i, y, value);
                }
            };
            const bool single = one.source.stride == 1;
            for (const auto& [dither, noise] :
                 {std::pair{DitherNone, 0}, {DitherBayer, 0}, {DitherBayer, 9}}) {
                for (int gap = 0; gap < (single && dither == DitherBayer ? 2 : 1); ++gap) {
                    // Only single-channel images with Bayer dithering run with a second gap, and
                    // single-channel ones also get 16 rows in place of one, for more starting
                    // positions.
                    expectPlain(one, {dither, noise, levels},
                                {.sizes = {{7, 4}, {13, single ? 16 : 1}, {23, single ? 16 : 1}},
                                 .placement = {.gap = gap, .padding = 1},
                                 .prepare = fill});
                }
                if (levels == 51 && noise != 0 && one.name.ends_with("32f16u_C1R")) {
                    expectPlain(one, {dither, noise, levels},
                                {.sizes = {{1199, 8}, {1203, 16}}, .prepare = fill});
                }
            }
        }
    }
}

// Cheaper arithmetic stands in for the quantiser in these, so every sample that could differ is tried.
TEST(ReduceBits, ShortCutsAreExact) {
    // With one row each column has its own code. With four rows a code fills a block of 4 by 4
    // pixels, so that the dithering meets it at 16 positions.
    const auto ramp = [](Call& call) {
        GuardedPlane& plane = call.source[0];
        for (int y = 0; y < plane.rows(); ++y) {
            for (int i = 0; i < plane.samples(); ++i) {
                plane.put(
                    i, y,
                    static_cast<int>(i / (plane.rows() == 1 ? 1 : 4)) - (plane.type().isSigned ? 32768 : 0));
            }
        }
    };
    for (const char* types : {"16u8u_C1R", "16s8u_C1R"}) {
        expectPlain(reduction(types), {DitherNone, 0, 256}, {.sizes = {{65536, 1}}, .prepare = ramp});
    }
    expectPlain(reduction("16u8u_C1R"), {DitherBayer, 0, 256}, {.sizes = {{4 * 65536, 4}}, .prepare = ramp});
    const Reduction bytes = reduction("8u_C1R");
    // Bytes are few enough to try each code at each possible number of levels.
    for (int levels = 2; levels <= 256; ++levels) {
        expectPlain(bytes, {DitherNone, 0, levels}, {.sizes = {{256, 1}}, .prepare = ramp});
    }

    // The eight floats around each level, and around each tie between two.
    const auto edges = [](Call& call) {
        for (int i = 0; i < call.size.width; ++i) {
            const int level = i / 32 + 1;
            const u32 edge = as<u32>(static_cast<f32>(level) / 510);
            for (int y = 0; y < call.size.height; ++y) {
                call.source[0].put(i, y, as<f32>(edge + i / 4 % 8 - 3));
            }
        }
    };
    for (const int type : {DitherNone, DitherBayer}) {
        expectPlain(reduction("32f8u_C1R"), {type, 0, 256}, {.sizes = {{32 * 512, 4}}, .prepare = edges});
    }

    // Set around the whole comparison, so the plain reduction rounds downward as well. The mode
    // has to be put back, or later tests would inherit it.
    std::fesetround(FE_DOWNWARD);
    expectPlain(reduction("16u8u_C1R"), {DitherNone, 0, 256}, {.sizes = {{300, 1}}});
    std::fesetround(FE_TONEAREST);
}

// The remainder takes away a rounded product, which a compiler could otherwise round the other way.
TEST(ReduceBits, RoundsInTheCallersMode) {
    // With 65534 levels the step is slightly more than 1, and 16300 is about 16299.5 steps. A
    // sample so near a tie shows a difference in the last bits as another code.
    const Operation row = reduction("16u_C1R").with({DitherNone, 0, 65534});
    Call call(row, {2, 1});
    call.source[0].put(0, 0, 16300);
    call.source[0].put(1, 0, 16303);
    ASSERT_EQ(inRoundingMode(FE_UPWARD, [&] { return call.run(); }), NoError);
    EXPECT_EQ(call.destination[0].get(0, 0), 16299);
    EXPECT_EQ(call.destination[0].get(1, 0), 16302);
}

TEST(ReduceBits, ErrorDiffusionMatchesThePlainOne) {
    for (const Reduction& one : reductions()) {
        for (const int type : {DitherFloydSteinberg, DitherJarvisJudiceNinke, DitherStucki}) {
            // Widths 1 and 2 are narrower than the reach of the larger kernels, which spread an
            // error two pixels to either side. The tallest sizes go on past the sixteenth row.
            expectPlain(one, {type, 0, mostLevels(one) - 5},
                        {.sizes = {{1, 18}, {2, 1}, {14, 16}, {83, 19}}});
            expectPlain(one, {type, 90, 7}, {.sizes = {{31, 7}}, .samples = Samples::wild});
        }
    }
}

// A last bit of an error changes one pixel in millions. It shows at once in the errors of the sixteenth row,
// which stay at the start of the buffer.
TEST(ReduceBits, ErrorsAreSummedInTheirOrder) {
    // Runs the function on 16 rows with a buffer of its own and compares the errors left in it,
    // which tell more than the pixels do.
    const auto expectErrors = [](const char* types, auto function) {
        for (const int type : {DitherFloydSteinberg, DitherJarvisJudiceNinke, DitherStucki}) {
            const Dithering dithering{type, 0, 2};
            const Operation row = reduction(types).with(dithering);
            Call call(row, {100, 16});
            alignas(64) f32 buffer[400];
            ASSERT_EQ(call.invoke(function, 0, type, 2, reinterpret_cast<u8*>(buffer)), NoError);
            // One float for each of the 100 columns, so this count and the width of the call must
            // change together. They are compared for equality, without a tolerance.
            EXPECT_EQ(std::vector(buffer, buffer + 100), reducePlainly(call, dithering))
                << types << ' ' << type;
        }
    };
    expectErrors("16u8u_C1R", zmviReduceBits_16u8u_C1R);
    expectErrors("16s8u_C1R", zmviReduceBits_16s8u_C1R);
    expectErrors("32f16u_C1R", zmviReduceBits_32f16u_C1R);
}

TEST(ReduceBits, NoiseRepeatsAfterItsTables) {
    for (const int type : {DitherFloydSteinberg, DitherBayer}) {
        // The first size is long enough to reach the repeat along a row, the second to reach it
        // down the rows.
        expectPlain(reduction("8u_C3R"), {type, 40, 5}, {.sizes = {{1100, 3}, {3, 530}}});
    }
}

// Along a run of white a negative error dwindles, until the value is the last below the top.
TEST(ReduceBits, NoiseNeverLiftsASamplePastTheTop) {
    // Every twentieth sample keeps what the call put there and starts a fresh error, which then
    // fades along the 19 white ones.
    const auto mostlyWhite = [](Call& call) {
        for (int i = 0; i < call.size.width; ++i) {
            if (i % 20 != 0) call.source[0].put(i, 0, 65535);
        }
    };
    // For these the inverse of the step is rounded up, so that value already counts as the last level.
    for (const int levels : {258, 260, 262, 516}) {
        for (const int type : {DitherFloydSteinberg, DitherStucki}) {
            expectPlain(reduction("16u_C1R"), {type, 65, levels},
                        {.sizes = {{3000, 1}}, .prepare = mostlyWhite});
        }
    }
}

TEST(ReduceBits, FloorsStepsToWholeSamplesForSomeMethods) {
    // The second row is white where it begins at byte 8, and nearly black where it begins at byte 9.
    const u8 source[17] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
    // The source step is 9 bytes, not a whole number of words. Read from byte 8 the first word is
    // 0xFF00, which gives 255; read from byte 9 it is 0x00FF, which gives 0.
    const auto* words = reinterpret_cast<const u16*>(source);
    u8 buffer[256];
    for (int type = DitherNone; type <= DitherBayer; ++type) {
        u8 result[8];
        ASSERT_EQ(zmviReduceBits_16u8u_C3R(words, 9, result, 4, {1, 2}, 0, type, 2, buffer), NoError);
        // result[4] is the first sample of the second row. A 0 shows that the method followed the
        // step to the byte, and a 255 that it went down to whole samples. For three channels only
        // DitherNone keeps the byte, for four Bayer does too.
        EXPECT_EQ(result[4], type == DitherNone ? 0 : 255) << type;
        ASSERT_EQ(zmviReduceBits_16u8u_C4R(words, 9, result, 4, {1, 2}, 0, type, 2, buffer), NoError);
        EXPECT_EQ(result[4], type == DitherNone || type == DitherBayer ? 0 : 255) << type;
    }
}

TEST(ReduceBits, ChecksItsArgumentsInOrder) {
    const u16 source = 0;
    u8 byte = 7;
    u16 word = 7;
    // Takes the arguments that may be wrong and passes a null buffer, which must not matter until
    // all other checks have passed.
    const auto toByte = [&](int width, int noise, int type, int levels) {
        return zmviReduceBits_16u8u_C1R(&source, 2, &byte, 1, {width, 1}, noise, type, levels, nullptr);
    };
    // Everything is wrong at once here, and each line after it mends one more argument. The order
    // that shows is pointers, size, noise, number of levels and method.
    EXPECT_EQ(zmviReduceBits_16u8u_C1R(nullptr, 2, &byte, 1, {0, 1}, 101, 9, 0, nullptr), NullPointerError);
    EXPECT_EQ(toByte(0, 101, 9, 0), SizeError);
    for (const int noise : {101, -1}) EXPECT_EQ(toByte(1, noise, 9, 0), NoiseLevelError);
    for (const int levels : {257, 1, INT32_MIN}) EXPECT_EQ(toByte(1, 100, 9, levels), LevelCountError);
    for (const int type : {5, -1}) EXPECT_EQ(toByte(1, 100, type, 256), DitherModeError);
    // Bayer with noise needs the buffer, so with all else valid its null pointer is reported.
    EXPECT_EQ(toByte(1, 1, DitherBayer, 2), NullPointerError);
    // A word allows 65536 levels, so the first count to be refused is 65537, where for a byte it
    // is 257.
    EXPECT_EQ(zmviReduceBits_16u_C1R(&source, 2, &word, 2, {1, 1}, 0, DitherNone, 65537, nullptr),
              LevelCountError);
    // None of the failed calls may have written to a destination.
    EXPECT_EQ(byte, 7);
    EXPECT_EQ(word, 7);
}

TEST(ReduceBitsGetBufferSize, ReportsTheSizeOrLeavesItAlone) {
    // A case that leaves out `size` expects the -1 that was there before the call, so a failure
    // must not write to it.
    struct Case {
        int channelCode, width, noise, ditherType;
        ZmvStatus status;
        int size = -1;
    };
    // Any noise adds the same 6272 bytes: Stucki needs 7584 and the equally large method without
    // noise 1312. Stucki takes 12 bytes for each column, so 178956438 columns come to 2147483640,
    // and one more column would pass INT32_MAX. The rows with several faults show the order: size,
    // channels, noise, method. A width whose buffer would overflow is refused only after the
    // method is known.
    constexpr Case cases[] = {
        {1, 100, 9, DitherNone, NoError, 0},
        {3, 100, 0, DitherFloydSteinberg, NoError, 880},
        {4, 100, 1, DitherFloydSteinberg, NoError, 7152},
        {9, 100, 0, DitherJarvisJudiceNinke, NoError, 1312},
        {1, 100, 100, DitherStucki, NoError, 7584},
        {1, 100, 0, DitherBayer, NoError, 0},
        {1, INT32_MAX, 1, DitherBayer, NoError, 6336},
        {1, 178956438, 1, DitherStucki, NoError, 2147483640},
        {1, 178956439, 1, DitherStucki, SizeError},
        {2, 0, 101, 5, SizeError},
        {2, 1, 101, 5, ChannelCodeError},
        {1, 1, 101, 5, NoiseLevelError},
        {1, INT32_MAX, 0, 5, DitherModeError},
    };
    for (const Case& one : cases) {
        int size = -1;
        // The height of -1 is passed in all cases, also those that succeed, so it must not be
        // checked.
        EXPECT_EQ(
            zmviReduceBitsGetBufferSize(one.channelCode, {one.width, -1}, one.noise, one.ditherType, &size),
            one.status)
            << "case " << &one - cases;
        EXPECT_EQ(size, one.size) << "case " << &one - cases;
    }
    // The null result pointer is reported before the width of 0.
    EXPECT_EQ(zmviReduceBitsGetBufferSize(1, {0, 0}, 0, DitherNone, nullptr), NullPointerError);
}

}  // namespace
}  // namespace zmv::test
