// Uniform random numbers, and the state that they are drawn from.
#include "frame/random.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/guarded_plane.hpp"

namespace zmv::test {
namespace {

// Draws uniform integers and floats from a caller-owned state and compares them with fixed
// sequences. A state is initialised for one sample type with a range and a seed, and each
// successful draw moves it on, so split calls must continue one sequence. Refused calls must leave
// the sequence where it was.
TEST(RandomNumbers, FollowTheWorkedSequenceAcrossCalls) {
    int size = 0;
    ASSERT_EQ(q5_zmvsRandUniformGetSize(&size), NoError);
    ASSERT_EQ(size, 56);
    GuardedPlane memory(sampleType<u8>, size, 1, {.gap = 1});
    auto* state = memory.row<UniformRandomState>();
    std::array<i16, 5> integers{};
    std::array<f32, 5> floats{};

    ASSERT_EQ(q5_zmvsRandUniformInit<i16>(state, 0, 1024, 0), NoError);
    EXPECT_EQ(q5_zmvsRandUniform(integers.data(), 3, state), NoError);
    // The state is for i16, yet the zero count is reported: the size is checked before the type.
    EXPECT_EQ(q5_zmvsRandUniform(floats.data(), 0, state), SizeError);
    EXPECT_EQ(q5_zmvsRandUniform(floats.data(), 1, state), StateTypeError);
    EXPECT_EQ(q5_zmvsRandUniform(&integers[3], 2, state), NoError);
    EXPECT_EQ(integers, (std::array<i16, 5>{1, 133, 217, 413, 361}));

    ASSERT_EQ(q5_zmvsRandUniformInit<f32>(state, 0, 1, 0), NoError);
    EXPECT_EQ(q5_zmvsRandUniform(floats.data(), 5, state), NoError);
    // Seed 0 gives the integers above from the same fractions: 0.1302 * 1024 = 133.3 became 133,
    // and 0.2117 * 1024 = 216.8 became 217.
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
    // The unary plus makes a value of each field, so the array is built from copies.
    EXPECT_EQ((std::array{+state.lag1, +state.lag2, +state.lag3}),
              (std::array{430846068U, 833977828U, 710127065U}));
}

TEST(RandomNumbers, ReachBothEndsOfTheirRange) {
    UniformRandomState state{};
    std::vector<i16> values(200);
    q5_zmvsRandUniformInit<i16>(&state, -2, 2, 9);
    q5_zmvsRandUniform(values.data(), 200, &state);
    // With rounding to nearest, an end of this range gets half the share of an inner number, about
    // 25 of 200 draws.
    EXPECT_EQ(*std::min_element(values.begin(), values.end()), -2);
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), 2);
}

TEST(RandomNumbers, CheckPointersFirst) {
    f32 single = 0;
    EXPECT_EQ(q5_zmvsRandUniformGetSize(nullptr), NullPointerError);
    EXPECT_EQ(q5_zmvsRandUniformInit<f32>(nullptr, 0, 1, 0), NullPointerError);
    // The count is zero as well, so this also shows that the null state is reported before the
    // size.
    EXPECT_EQ(q5_zmvsRandUniform(&single, 0, nullptr), NullPointerError);
}

}  // namespace
}  // namespace zmv::test
