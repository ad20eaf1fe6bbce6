// Adding constants, statistics and random numbers.
#include <cmath>

#include "frame/add_constant.hpp"
#include "frame/float_control.hpp"
#include "frame/random.hpp"
#include "frame/statistics.hpp"
#include "support/expectations.hpp"

namespace zmv::test {
namespace {

TEST(AddConstant, AddsAndSubtractsAtEveryLengthAndInPlace) {
    for (const int length : {1, 15, 16, 17, 80, 81, 200}) {
        for (const int gap : {0, 2, 12}) {
            GuardedPlane source(sampleType<f32>, length, 1);
            GuardedPlane result(sampleType<f32>, length, 1, {.gap = gap});
            source.randomise(1);
            ASSERT_EQ(q5_zmvsAddC_32f(source.row<f32>(), result.row<f32>(), length, 3.5F), NoError);
            // The second call has one row as source and destination, so the in-place case runs at
            // each length and gap.
            ASSERT_EQ(q5_zmvsSubC_32f(result.row<f32>(), result.row<f32>(), length, 1.25F), NoError);
            for (int i = 0; i < length; ++i) ASSERT_EQ(result.get(i, 0), source.at<f32>(i, 0) + 3.5F - 1.25F);
            EXPECT_TRUE(result.canariesIntact());
        }
    }
}

TEST(AddConstant, KeepsBitsForZeroAndTheFirstPayloadOfTwoNans) {
    const auto apply = [](auto service, u32 element, u32 constant) {
        f32 value = as<f32>(element);
        EXPECT_EQ(service(&value, &value, 1, as<f32>(constant)), NoError);
        return as<u32>(value);
    };
    // Minus zero plus zero is plus zero when rounding to nearest, so the sign bit survives only if
    // a zero constant skips the addition.
    EXPECT_EQ(apply(q5_zmvsAddC_32f, 0x80000000, 0), 0x80000000);
    EXPECT_EQ(apply(q5_zmvsSubC_32f, 0x7F800001, 0x80000000), 0x7F800001U);
    // SSE returns the first operand's NaN, quietened. The expected payloads therefore fix the
    // operand order: constant first when adding, element first when subtracting.
    EXPECT_EQ(apply(q5_zmvsAddC_32f, 0x7F800001, 0x7F800002), 0x7FC00002U);
    EXPECT_EQ(apply(q5_zmvsSubC_32f, 0x7F800001, 0x7F800002), 0x7FC00001U);

    // The result is taken under truncation and compared after the former mode is back. The
    // constant is three quarters of the last place of 1.0F, enough to round up in the nearest
    // mode.
    const u32 former = zmv_set_rc_ssx(mxcsr::rounding);
    const u32 truncated = apply(q5_zmvsAddC_32f, as<u32>(1.0F), as<u32>(0x0.Cp-23F));
    zmv_set_cw_ssx(former);
    EXPECT_EQ(truncated, as<u32>(1.0F));
}

// A row of `filler` with a few other samples in it.
GuardedPlane rowOf(int width, f32 filler, const std::vector<std::pair<int, f32>>& others, int offset = 0) {
    // The filler goes in first, so the listed samples overwrite it. The offset shifts the row's
    // address, which decides how the sums below split it into head, blocks and tail.
    GuardedPlane row(sampleType<f32>, width, 1, {.edge = Edge::start, .gap = offset});
    for (int i = 0; i < width; ++i) row.put(i, 0, filler);
    for (const auto& [i, value] : others) row.put(i, 0, value);
    return row;
}

RoiSize sizeOf(const GuardedPlane& plane) {
    return {static_cast<int>(plane.samples()), static_cast<int>(plane.rows())};
}

f32 maximumOf(const GuardedPlane& plane) {
    f32 maximum = 0;
    // EXPECT, not ASSERT, because a function that returns a value cannot use ASSERT. After a
    // failed call the caller still gets the initial 0.
    EXPECT_EQ(q5_zmviMax_32f_C1R(plane.row<f32>(), plane.step(), sizeOf(plane), &maximum), NoError);
    return maximum;
}

f64 sumOf(const GuardedPlane& plane, SumHint hint) {
    f64 sum = 0;
    EXPECT_EQ(q5_zmviSum_32f_C1R(plane.row<f32>(), plane.step(), sizeOf(plane), &sum, hint), NoError);
    return sum;
}

// Small whole numbers add exactly in any order.
TEST(Statistics, TakeEverySampleOnceWithStepsInBytes) {
    for (const RoiSize size : sizesAroundBlocks(5)) {
        GuardedPlane plane(sampleType<f32>, size.width, size.height, {.padding = 7, .bottomUp = true});
        Random random(size.width);
        f64 sum = 0;
        f64 maximum = -INFINITY;
        for (int i = 0; i < size.width * size.height; ++i) {
            // All samples are negative, so a maximum that started from zero would show.
            const int value = random.between(-5000, -1);
            plane.put(i % size.width, i / size.width, value);
            sum += value;
            maximum = std::max<f64>(maximum, value);
        }
        EXPECT_EQ(maximumOf(plane), maximum) << size.width;
        EXPECT_EQ(sumOf(plane, sumInDouble), sum) << size.width;
        f64 mean = 0;
        EXPECT_EQ(q5_zmviMean_32f_C1R(plane.row<f32>(), plane.step(), size, &mean, sumInSingle), NoError);
        // The sum is exact, so the mean rounds only once, in the division, and can be compared for
        // equality.
        EXPECT_EQ(mean, sum / (size.width * size.height)) << size.width;
    }
}

// As with MAXPS, an unordered or equal comparison yields one fixed operand. In a row of two that
// is the first sample: NaN then 5 gives NaN, 5 then NaN gives 5.
TEST(Statistics, MaximumLetsANanDisplaceItsLane) {
    EXPECT_TRUE(std::isnan(maximumOf(rowOf(2, 5, {{0, NAN}}))));
    EXPECT_EQ(maximumOf(rowOf(2, 5, {{1, NAN}})), 5);
    EXPECT_EQ(maximumOf(rowOf(3, 1, {{1, NAN}, {2, 3}})), 3);
    // Samples 1 and 17 share a lane, being 16 apart. The NaN displaces the 100 there and is then
    // dropped itself when the lanes are merged, which leaves 1.
    EXPECT_EQ(maximumOf(rowOf(18, 1, {{1, 100}, {17, NAN}})), 1);
    EXPECT_TRUE(std::isnan(maximumOf(rowOf(64, 1, {{63, NAN}}))));
    EXPECT_EQ(maximumOf(rowOf(64, 1, {{62, NAN}, {5, 7}})), 7);
    // Zeros of either sign compare equal, so here too the first sample's sign comes back.
    EXPECT_TRUE(std::signbit(maximumOf(rowOf(2, 0, {{0, -0.0F}}))));
    EXPECT_FALSE(std::signbit(maximumOf(rowOf(2, 0, {{1, -0.0F}}))));
}

// 2^24 swallows a 1 in single precision, but not two of them that met first.
TEST(Statistics, SumKeepsItsOrderOfAdditions) {
    constexpr f32 big = 0x1p24F;
    // 2^24 + 1 lies halfway between two floats and rounds to the even one, 2^24. The 1 is lost
    // whenever it meets the big sample alone.
    EXPECT_EQ(sumOf(rowOf(17, 0, {{0, big}, {8, 1}}), sumInSingle), big);
    EXPECT_EQ(sumOf(rowOf(17, 0, {{0, big}, {8, 1}}), sumInDouble), big + 1.0);
    // One sample fewer and the 1 survives despite the hint for single precision, so a row of 16
    // must be summed more precisely than a row of 17.
    EXPECT_EQ(sumOf(rowOf(16, 0, {{0, big}, {8, 1}}), sumInSingle), big + 1.0);
    // Columns 1 and 3 have lanes of their own, unless the row's address puts them into a head of single
    // samples.
    EXPECT_EQ(sumOf(rowOf(40, 0, {{0, big}, {1, 1}, {3, 1}}), sumInSingle), big + 2.0);
    // Added one at a time, each 1 meets 2^24 by itself and vanishes. In lanes the two meet first,
    // and 2^24 + 2 is a float.
    EXPECT_EQ(sumOf(rowOf(40, 0, {{0, big}, {1, 1}, {3, 1}}, 32), sumInSingle), big);
    // Only an aligned row takes its last four samples as a block.
    EXPECT_EQ(sumOf(rowOf(20, 0, {{16, big}, {17, 1}, {19, 1}}), sumInSingle), big + 2.0);
    EXPECT_EQ(sumOf(rowOf(20, 0, {{16, big}, {17, 1}, {19, 1}}, 4), sumInSingle), big);
}

// In each row two ones would meet, and so survive, if the accumulators were merged in another order.
TEST(Statistics, SumMergesItsAccumulatorsInOrder) {
    constexpr f32 big = 0x1p24F;
    EXPECT_EQ(sumOf(rowOf(48, 0, {{0, big}, {8, 1}, {32, 1}}), sumInSingle), big);
    // This row rules out samples 0 and 16 meeting first, and the next one samples 0 and 4. In
    // single precision, then, 4 and 16 are joined before 0.
    EXPECT_EQ(sumOf(rowOf(20, 0, {{0, 1}, {4, big}, {16, 1}}), sumInSingle), big);
    EXPECT_EQ(sumOf(rowOf(20, 0, {{0, 1}, {4, 1}, {16, big}}), sumInSingle), big);
    constexpr f32 huge = 0x1p53F;
    // Double precision needs 2^53 to swallow a 1. Here 4 and 16 must not meet first, nor 0 and 4
    // in the next row, so 0 and 16 are joined first: another order than in single precision.
    EXPECT_EQ(sumOf(rowOf(20, 0, {{0, huge}, {4, 1}, {16, 1}}), sumInDouble), huge);
    EXPECT_EQ(sumOf(rowOf(20, 0, {{0, 1}, {4, 1}, {16, huge}}), sumInDouble), huge);
    // A row of 16 needs the larger number even with the single hint, as 2^24 would not swallow a 1
    // there.
    EXPECT_EQ(sumOf(rowOf(16, 0, {{0, huge}, {4, 1}, {2, 1}}), sumInSingle), huge);
}

TEST(Arithmetic, ChecksPointersBeforeSizes) {
    f32 single = 0;
    f64 wide = 0;
    // Each call with a size also passes a zero one, so the null pointer has to be noticed first.
    for (const Status status :
         {q5_zmvsAddC_32f(nullptr, &single, 0, 1), q5_zmvsSubC_32f(&single, nullptr, 0, 1),
          q5_zmviMax_32f_C1R(&single, 4, {0, 1}, nullptr), q5_zmviSum_32f_C1R(&single, 4, {0, 1}, nullptr, 1),
          q5_zmviMean_32f_C1R(nullptr, 4, {0, 1}, &wide, 1),
          q5_zmviMean_32f_C1R(&single, 4, {0, 1}, nullptr, 1), q5_zmvsRandUniformGetSize(nullptr),
          q5_zmvsRandUniformInit<f32>(nullptr, 0, 1, 0), q5_zmvsRandUniform(&single, 0, nullptr)}) {
        EXPECT_EQ(status, NullPointerError);
    }
    for (const Status status :
         {q5_zmvsAddC_32f(&single, &single, 0, 1), q5_zmviMax_32f_C1R(&single, 4, {1, 0}, &single),
          q5_zmviMean_32f_C1R(&single, 4, {0, 1}, &wide, 1)}) {
        EXPECT_EQ(status, SizeError);
    }
}

TEST(RandomNumbers, FollowTheWorkedSequenceAcrossCalls) {
    int size = 0;
    ASSERT_EQ(q5_zmvsRandUniformGetSize(&size), NoError);
    ASSERT_EQ(size, 56);
    // The gap of one byte puts the state at an odd address, and the canaries show whether anything
    // writes beyond the 56 bytes.
    GuardedPlane memory(sampleType<u8>, size, 1, {.gap = 1});
    auto* state = memory.row<UniformRandomState>();
    std::array<i16, 5> integers{};
    std::array<f32, 5> floats{};

    ASSERT_EQ(q5_zmvsRandUniformInit<i16>(state, 0, 1024, 0), NoError);
    EXPECT_EQ(q5_zmvsRandUniform(integers.data(), 3, state), NoError);
    // The length is checked before the state's type: the state was made for i16, yet a length of 0
    // reports the size. Neither failed call may advance the sequence, which the next two integers
    // continue.
    EXPECT_EQ(q5_zmvsRandUniform(floats.data(), 0, state), SizeError);
    EXPECT_EQ(q5_zmvsRandUniform(floats.data(), 1, state), StateTypeError);
    EXPECT_EQ(q5_zmvsRandUniform(&integers[3], 2, state), NoError);
    EXPECT_EQ(integers, (std::array<i16, 5>{1, 133, 217, 413, 361}));

    ASSERT_EQ(q5_zmvsRandUniformInit<f32>(state, 0, 1, 0), NoError);
    EXPECT_EQ(q5_zmvsRandUniform(floats.data(), 5, state), NoError);
    // The same seed gives the same sequence in both types. The integers above are these floats
    // times 1024, rounded to nearest: 0x1.0a90fap-3 is about 0.13016, which gives 133.28 and so
    // 133.
    EXPECT_EQ(floats,
              (std::array{0x1.f5578p-11F, 0x1.0a90fap-3F, 0x1.b1930ep-3F, 0x1.9cda2cp-2F, 0x1.696adep-2F}));
    EXPECT_TRUE(memory.canariesIntact());
}

// Floats show the low bits of the integers only near zero, so the state is compared instead.
TEST(RandomNumbers, StartFromTheirSeedAndCarryTheirBorrow) {
    UniformRandomState state{};
    std::array<f32, 20> values{};
    q5_zmvsRandUniformInit<f32>(&state, 0, 1, 12345);
    q5_zmvsRandUniform(values.data(), 20, &state);
    // Each draw feeds the lags, so an error in the seeding or in any of the 20 steps carries
    // through to these values.
    EXPECT_EQ((std::array{+state.lag1, +state.lag2, +state.lag3}),
              (std::array{430846068U, 833977828U, 710127065U}));
}

TEST(RandomNumbers, ReachBothEndsOfTheirRange) {
    UniformRandomState state{};
    std::vector<i16> values(200);
    q5_zmvsRandUniformInit<i16>(&state, -2, 2, 9);
    q5_zmvsRandUniform(values.data(), 200, &state);
    // Both bounds are inclusive, leaving five possible values. The fixed seed makes the 200 draws
    // repeatable, and equality also shows that nothing falls outside the range.
    EXPECT_EQ(*std::min_element(values.begin(), values.end()), -2);
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), 2);
}

}  // namespace
}  // namespace zmv::test
