// The colour twists.
#include <cmath>

#include "frame/float_control.hpp"
#include "support/expectations.hpp"

namespace zmv::test {
namespace {

struct Matrix {
    // Entry t[row][column] weighs source channel `column` in result channel `row`. The 3x4 forms
    // read three rows and add column 3 as a constant; the 4x4 form reads four rows and multiplies
    // column 3 by channel 3.
    f32 t[4][4];
};

constexpr Matrix ordinary{{{0.9F, 0.35F, -0.15F, 3.5F},
                           {-0.3F, 1.2F, 0.1F, -7.25F},
                           {0.05F, -0.45F, 1.3F, 0.6F},
                           {0.2F, -0.7F, 0.4F, 0.8F}}};

// The export's row of the catalogue, with this matrix.
template <class Function>
Operation twist(const std::string& name, Function* function, const Matrix& matrix) {
    Operation row = operation(name.substr(4));
    // The capture copies the matrix, so the row may outlive a temporary one. Parameters of 3x4 and
    // of 4x4 both take the pointer to rows that matrix.t decays to, so one template serves both.
    row.invoke = [=](Call& call) { return call.invoke(function, matrix.t); };
    return row;
}

// Variadic because the preprocessor splits a braced matrix at its commas.
#define TWIST(function, ...) twist(#function, function, __VA_ARGS__)

std::vector<Operation> every3x4Form(const Matrix& matrix) {
    return {
        TWIST(zmviColorTwist_32f_C3R, matrix),     TWIST(zmviColorTwist_32f_C3IR, matrix),
        TWIST(zmviColorTwist_32f_AC4R, matrix),    TWIST(zmviColorTwist_32f_AC4IR, matrix),
        TWIST(zmviColorTwist_32f_P3R, matrix),     TWIST(zmviColorTwist_32f_IP3R, matrix),
        TWIST(zmviColorTwist32f_8u_C3R, matrix),   TWIST(zmviColorTwist32f_8u_C3IR, matrix),
        TWIST(zmviColorTwist32f_8u_AC4R, matrix),  TWIST(zmviColorTwist32f_8u_AC4IR, matrix),
        TWIST(zmviColorTwist32f_8u_P3R, matrix),   TWIST(zmviColorTwist32f_8u_IP3R, matrix),
        TWIST(zmviColorTwist32f_16u_C3R, matrix),  TWIST(zmviColorTwist32f_16u_C3IR, matrix),
        TWIST(zmviColorTwist32f_16u_AC4R, matrix), TWIST(zmviColorTwist32f_16u_AC4IR, matrix),
        TWIST(zmviColorTwist32f_16u_P3R, matrix),  TWIST(zmviColorTwist32f_16u_IP3R, matrix),
        TWIST(zmviColorTwist32f_16s_C3R, matrix),  TWIST(zmviColorTwist32f_16s_C3IR, matrix),
        TWIST(zmviColorTwist32f_16s_AC4R, matrix), TWIST(zmviColorTwist32f_16s_AC4IR, matrix),
        TWIST(zmviColorTwist32f_16s_P3R, matrix),  TWIST(zmviColorTwist32f_16s_IP3R, matrix),
    };
}

double asSample(f32 sum, SampleType type) {
    if (type.isFloat) return sum;
    const double lowest = type.isSigned ? -32768 : 0;
    const double highest = lowest + (1 << 8 * type.bytes) - 1;
    // A NaN fails the comparison and so becomes the highest value, while minus infinity becomes
    // the lowest. In the default mode rint takes ties to even.
    return sum < highest ? std::rint(std::max<double>(sum, lowest)) : highest;
}

// What a 3x4 twist of the row's samples gives.
Reference twisted(const Matrix& matrix, const Operation& row) {
    return eachPixel([=, type = row.source.planes[0].type](const Pixel& pixel) {
        const auto s = [&](int i) { return static_cast<f32>(pixel[i]); };
        Pixel result;
        for (const auto* t : {matrix.t[0], matrix.t[1], matrix.t[2]}) {
            // The grouping is part of the result: constant with channel 0, channel 2 with channel
            // 1, then the two halves. Regrouping changes the rounding, and swapping operands
            // changes which NaN survives.
            result.push_back(asSample((t[3] + s(0) * t[0]) + (s(2) * t[2] + s(1) * t[1]), type));
        }
        return result;
    });
}

TEST(Twist3x4, FollowsItsStepsInEveryForm) {
    const struct {
        Matrix matrix;
        Comparison comparison;
    } cases[] = {
        {ordinary, {}},
        // Sums beyond 32 bits, by a weight and by a constant; then sums that are infinite or NaN.
        {{{{1e5F, 0, 0, 0}, {0, -1e8F, 0, 0}, {0, 0, 1, 0}}}, {.sizes = {{70, 2}}}},
        {{{{1, 0, 0, 0}, {0, 1, 0, -3e9F}, {0, 0, 1, 3e9F}}}, {.sizes = {{70, 2}}}},
        {{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, NAN}}}, {.sizes = {{70, 2}}}},
        {{{{INFINITY, -INFINITY, 0, 0}, {0, 1, 0, -INFINITY}, {0, 0, 3e38F, 0}}},
         {.sizes = {{70, 2}}, .samples = Samples::wild}},
    };
    for (const auto& each : cases) {
        for (const Operation& row : every3x4Form(each.matrix)) {
            expectMatches(row, twisted(each.matrix, row), each.comparison);
        }
    }
}

// Integer sums are clamped unless every weight is below 2^12 and every constant below 2^28. Each column is
// tried alone with a weight below the other limit, on bright samples, where the sums pass 2^31.
TEST(Twist3x4, ClampsSumsBeyond32BitsFromAnyColumn) {
    const auto bright = [](Call& call) {
        for (GuardedPlane& plane : call.source.planes) {
            const SampleType type = plane.type();
            if (type.isFloat) continue;
            // For unsigned bytes half is 127 and highest 255, and a remainder below 63.5 keeps
            // samples in the top quarter of the range. There 1e8 * 192 is far beyond 2^31, whereas
            // a sample of 21 would stay under it.
            const double half = (1 << (8 * type.bytes - 1)) - 1;
            const double highest = type.isSigned ? half : 2 * half + 1;
            for (i64 y = 0; y < plane.rows(); ++y) {
                for (i64 i = 0; i < plane.samples(); ++i) {
                    plane.put(i, y, highest - std::fmod(std::abs(plane.get(i, y)), half / 2));
                }
            }
        }
    };
    for (int column = 0; column < 4; ++column) {
        Matrix matrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
        // Row 0 overflows upwards and row 1 downwards, while row 2 stays an identity. In column 3
        // the weights are 0 or 1, so the constant alone crosses a limit.
        matrix.t[0][column] = column == 3 ? 3e9F : 1e8F;
        matrix.t[1][column] = column == 3 ? -3e9F : -1e8F;
        for (const Operation& row : every3x4Form(matrix)) {
            expectMatches(row, twisted(matrix, row), {.sizes = {{70, 2}}, .prepare = bright});
        }
    }
}

TEST(Twist3x4, GroupsItsSumsAndRoundsTiesToEven) {
    // Floats near 1e8 are 8 apart, so 0.5 + 1e8 and 1 - 1e8 both lose the small term and cancel to
    // 0; adding in channel order would give 1.5. The constants 2.5 and 3.5 become 2 and 4, which
    // neither truncation nor rounding halves up would give.
    constexpr Matrix matrix{{{1e8F, -1e8F, 1, 0.5F}, {0, 0, 0, 2.5F}, {0, 0, 0, 3.5F}}};
    for (const Operation& row : every3x4Form(matrix)) {
        const Pixel expected = row.source.planes[0].type.isFloat ? Pixel{0, 2.5, 3.5} : Pixel{0, 2, 4};
        Pixel result = converted(row, {1, 1, 1});
        result.resize(3);
        EXPECT_EQ(result, expected) << row.label();
    }
}

TEST(Twist3x4, PassesOnTheFirstOfTwoNans) {
    const auto nan = [](u32 payload) { return as<f32>(0x7FC00000 + payload); };
    const f32 pixel[3]{1, nan(1), nan(2)};
    // Given two NaNs, an SSE operation returns the first. Row 0 multiplies nan(2) by nan(3), adds
    // nan(1) and keeps 2; row 1 adds nan(2) to nan(4) and keeps 4; row 2 starts with nan(5) +
    // nan(4) and keeps 5.
    const f32 matrix[3][4]{{1, 1, nan(3), 0}, {nan(4), 1, 1, 0}, {nan(4), 1, 1, nan(5)}};
    std::array<f32, 3> result{};
    ASSERT_EQ(zmviColorTwist_32f_C3R(pixel, 12, result.data(), 12, {1, 1}, matrix), NoError);
    EXPECT_EQ((as<std::array<u32, 3>>(result)), (std::array{0x7FC00002U, 0x7FC00004U, 0x7FC00005U}));
}

TEST(Twist3x4, OnlyIntegerFormsOverrideTheRoundingMode) {
    constexpr u32 towardZero = mxcsr::powerOn | mxcsr::rounding;
    for (const Operation& row : every3x4Form(ordinary)) {
        Call nearest(row, {40, 2});
        Call truncating(row, {40, 2});
        // An exchange returns the register as the previous step left it, so flags are read before
        // other arithmetic can touch them. The calls are built beforehand, and the former state is
        // back before the expectations run.
        const u32 former = ps_set_ssx(mxcsr::powerOn, ~u32{0});
        nearest.run();
        const u32 afterNearest = ps_set_ssx(towardZero, ~u32{0});
        truncating.run();
        const u32 afterTruncating = ps_set_ssx(former, ~u32{0});
        const bool guarded = !row.source.planes[0].type.isFloat;
        EXPECT_EQ(afterNearest, mxcsr::powerOn | mxcsr::precisionFlag) << row.label();
        // Under truncation the integer forms leave no precision flag behind, so they must put the
        // whole register back. The float forms round as the caller asked, so their two results
        // have to differ.
        EXPECT_EQ(afterTruncating, towardZero | (guarded ? 0 : mxcsr::precisionFlag)) << row.label();
        EXPECT_EQ(nearest.result().bytes() == truncating.result().bytes(), guarded) << row.label();
    }
}

TEST(Twist4x4, FusesItsStepsFromChannelOneOn) {
    // With e = 2^-23, (1 + e)^2 - (1 + 2e) is e^2 = 2^-46. Rounding the square first would drop
    // e^2 and leave 0.
    EXPECT_EQ(converted(TWIST(zmviColorTwist_32f_C4R, {{{1 + 0x1p-23F, 1, 0, 0}}}),
                        {1 + 0x1p-23, -1 - 0x1p-22, 0, 0})[0],
              0x1p-46);
    const auto reference = [](const Pixel& pixel) {
        const auto s = [&](int i) { return static_cast<f32>(pixel[i]); };
        Pixel result;
        for (const auto& t : ordinary.t) {
            // Channel 1's product is rounded by itself; channels 0, 2 and 3 are then fused on in
            // that order.
            result.push_back(std::fma(s(3), t[3], std::fma(s(2), t[2], std::fma(s(0), t[0], s(1) * t[1]))));
        }
        return result;
    };
    expectMatches(TWIST(zmviColorTwist_32f_C4R, ordinary), eachPixel(reference));
}

// Gamma shares these checks.
TEST(Twist, ChecksPointersThenSizeThenSteps) {
    for (const char* label : {"ColorTwist32f_8u_C3R", "ColorTwist_32f_P3R", "ColorTwist_32f_C4R"}) {
        Call call(operation(label), {4, 4});
        call.size.width = 0;
        call.badStep = 0;
        // A zero width outranks the bad step, and below a null pointer outranks both, whichever
        // pointer it is.
        EXPECT_EQ(call.run(), SizeError) << label;
        const int pointers = call.pointerCount;
        for (call.nullPointer = 0; call.nullPointer < pointers; ++call.nullPointer) {
            EXPECT_EQ(call.run(), NullPointerError) << label;
        }
    }
}

}  // namespace
}  // namespace zmv::test
