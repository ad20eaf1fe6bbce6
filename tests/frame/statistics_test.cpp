// The maximum, sum and mean of a plane of floats.
#include "frame/statistics.hpp"

#include <cmath>

#include "support/expectations.hpp"

namespace zmv::test {
namespace {

// A row of `filler` with a few other samples in it.
GuardedPlane rowOf(int width, f32 filler, const std::vector<std::pair<int, f32>>& others, int offset = 0) {
    GuardedPlane row(sampleType<f32>, width, 1, {.edge = Edge::start, .gap = offset});
    for (int i = 0; i < width; ++i) row.put(i, 0, filler);
    for (const auto& [i, value] : others) row.put(i, 0, value);
    return row;
}

f32 maximumOf(const GuardedPlane& plane) {
    f32 maximum = 0;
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
            const int value = random.between(-5000, -1);
            plane.put(i % size.width, i / size.width, value);
            sum += value;
            maximum = std::max<f64>(maximum, value);
        }
        EXPECT_EQ(maximumOf(plane), maximum) << size.width;
        EXPECT_EQ(sumOf(plane, sumInDouble), sum) << size.width;
        f64 mean = 0;
        EXPECT_EQ(q5_zmviMean_32f_C1R(plane.row<f32>(), plane.step(), size, &mean, sumInSingle), NoError);
        EXPECT_EQ(mean, sum / (size.width * size.height)) << size.width;
    }
}

TEST(Statistics, MaximumLetsANanDisplaceItsLane) {
    EXPECT_TRUE(std::isnan(maximumOf(rowOf(2, 5, {{0, NAN}}))));
    EXPECT_EQ(maximumOf(rowOf(2, 5, {{1, NAN}})), 5);
    EXPECT_EQ(maximumOf(rowOf(3, 1, {{1, NAN}, {2, 3}})), 3);
    EXPECT_EQ(maximumOf(rowOf(18, 1, {{1, 100}, {17, NAN}})), 1);
    EXPECT_TRUE(std::isnan(maximumOf(rowOf(64, 1, {{63, NAN}}))));
    EXPECT_EQ(maximumOf(rowOf(64, 1, {{62, NAN}, {5, 7}})), 7);
    EXPECT_TRUE(std::signbit(maximumOf(rowOf(2, 0, {{0, -0.0F}}))));
    EXPECT_FALSE(std::signbit(maximumOf(rowOf(2, 0, {{1, -0.0F}}))));
}

// 2^24 swallows a 1 in single precision, but not two of them that met first.
TEST(Statistics, SumKeepsItsOrderOfAdditions) {
    constexpr f32 big = 0x1p24F;
    EXPECT_EQ(sumOf(rowOf(17, 0, {{0, big}, {8, 1}}), sumInSingle), big);
    EXPECT_EQ(sumOf(rowOf(17, 0, {{0, big}, {8, 1}}), sumInDouble), big + 1.0);
    EXPECT_EQ(sumOf(rowOf(16, 0, {{0, big}, {8, 1}}), sumInSingle), big + 1.0);
    // Columns 1 and 3 have lanes of their own, unless the row's address puts them into its head of
    // single samples.
    EXPECT_EQ(sumOf(rowOf(40, 0, {{0, big}, {1, 1}, {3, 1}}), sumInSingle), big + 2.0);
    EXPECT_EQ(sumOf(rowOf(40, 0, {{0, big}, {1, 1}, {3, 1}}, 32), sumInSingle), big);
    // Only an aligned row takes its last four samples as a block.
    EXPECT_EQ(sumOf(rowOf(20, 0, {{16, big}, {17, 1}, {19, 1}}), sumInSingle), big + 2.0);
    EXPECT_EQ(sumOf(rowOf(20, 0, {{16, big}, {17, 1}, {19, 1}}, 4), sumInSingle), big);
}

// In each row two ones would meet, and so survive, if the accumulators were merged in another order.
TEST(Statistics, SumMergesItsAccumulatorsInOrder) {
    constexpr f32 big = 0x1p24F;
    EXPECT_EQ(sumOf(rowOf(48, 0, {{0, big}, {8, 1}, {32, 1}}), sumInSingle), big);
    EXPECT_EQ(sumOf(rowOf(20, 0, {{0, 1}, {4, big}, {16, 1}}), sumInSingle), big);
    EXPECT_EQ(sumOf(rowOf(20, 0, {{0, 1}, {4, 1}, {16, big}}), sumInSingle), big);
    constexpr f32 huge = 0x1p53F;
    EXPECT_EQ(sumOf(rowOf(20, 0, {{0, huge}, {4, 1}, {16, 1}}), sumInDouble), huge);
    EXPECT_EQ(sumOf(rowOf(20, 0, {{0, 1}, {4, 1}, {16, huge}}), sumInDouble), huge);
    EXPECT_EQ(sumOf(rowOf(16, 0, {{0, huge}, {4, 1}, {2, 1}}), sumInSingle), huge);
}

TEST(Statistics, CheckPointersBeforeSizes) {
    f32 single = 0;
    f64 wide = 0;
    for (const Status status :
         {q5_zmviMax_32f_C1R(&single, 4, {0, 1}, nullptr), q5_zmviSum_32f_C1R(&single, 4, {0, 1}, nullptr, 1),
          q5_zmviMean_32f_C1R(nullptr, 4, {0, 1}, &wide, 1),
          q5_zmviMean_32f_C1R(&single, 4, {0, 1}, nullptr, 1)}) {
        EXPECT_EQ(status, NullPointerError);
    }
    EXPECT_EQ(q5_zmviMax_32f_C1R(&single, 4, {1, 0}, &single), SizeError);
    EXPECT_EQ(q5_zmviMean_32f_C1R(&single, 4, {0, 1}, &wide, 1), SizeError);
}

}  // namespace
}  // namespace zmv::test
