// Adding a constant to an array of floats, and subtracting one.
#include "frame/add_constant.hpp"

#include <gtest/gtest.h>

#include "frame/float_control.hpp"
#include "support/guarded_plane.hpp"

namespace zmv::test {
namespace {

TEST(AddConstant, AddsAndSubtractsAtEveryLengthAndInPlace) {
    for (const int length : {1, 15, 16, 17, 80, 81, 200}) {
        for (const int gap : {0, 2, 12}) {
            GuardedPlane source(sampleType<f32>, length, 1);
            GuardedPlane result(sampleType<f32>, length, 1, {.gap = gap});
            source.randomise(1);
            ASSERT_EQ(q5_zmvsAddC_32f(source.row<f32>(), result.row<f32>(), length, 3.5F), NoError);
            // Subtracting in place on the sum covers source and destination being the same row.
            // The expected value keeps both steps, since + 3.5F and - 1.25F each round and a
            // single + 2.25F could differ in the last bit.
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
    EXPECT_EQ(apply(q5_zmvsAddC_32f, 0x80000000, 0), 0x80000000);
    // A zero constant of either sign leaves the element's bits alone; real arithmetic would
    // quieten this NaN to 0x7FC00001.
    EXPECT_EQ(apply(q5_zmvsSubC_32f, 0x7F800001, 0x80000000), 0x7F800001U);
    // Of two NaNs, the sum returns the constant's payload and the difference the element's, both
    // quietened.
    EXPECT_EQ(apply(q5_zmvsAddC_32f, 0x7F800001, 0x7F800002), 0x7FC00002U);
    EXPECT_EQ(apply(q5_zmvsSubC_32f, 0x7F800001, 0x7F800002), 0x7FC00001U);

    // With both rounding bits set, SSE truncates: 1 + 0.75 * 2^-23 stays 1, where rounding to
    // nearest gives 1 + 2^-23. The former mode must go back, or later tests would truncate too.
    const u32 former = zmv_set_rc_ssx(mxcsr::rounding);
    const u32 truncated = apply(q5_zmvsAddC_32f, as<u32>(1.0F), as<u32>(0x0.Cp-23F));
    zmv_set_cw_ssx(former);
    EXPECT_EQ(truncated, as<u32>(1.0F));
}

TEST(AddConstant, ChecksPointersBeforeTheLength) {
    f32 single = 0;
    EXPECT_EQ(q5_zmvsAddC_32f(nullptr, &single, 0, 1), NullPointerError);
    EXPECT_EQ(q5_zmvsSubC_32f(&single, nullptr, 0, 1), NullPointerError);
    EXPECT_EQ(q5_zmvsAddC_32f(&single, &single, 0, 1), SizeError);
}

}  // namespace
}  // namespace zmv::test
