/*
 * Runs an operation and a plain reference on two equal images and reports the first sample that
 * differs. For each accepted size expectMatches builds both calls, lets the operation change one
 * and the reference the other, and hands the results to sameSamples. eachPixel turns a function on
 * one pixel into such a reference, and converted serves tests with worked numbers.
 */
#include "support/expectations.hpp"

#include <cmath>

namespace zmv::test {

testing::AssertionResult sameSamples(const GuardedPlane& actual, const GuardedPlane& expected,
                                     double tolerance) {
    if (actual.samples() != expected.samples() || actual.rows() != expected.rows()) {
        return testing::AssertionFailure() << "the sizes differ";
    }
    for (i64 y = 0; y < actual.rows(); ++y) {
        // Equal rows are settled by one memcmp. A row with differing bytes is searched, since NaNs
        // or a tolerance may still excuse it.
        if (std::memcmp(actual.row(y), expected.row(y), actual.rowBytes()) == 0) continue;
        for (i64 i = 0; i < actual.samples(); ++i) {
            const double got = actual.get(i, y);
            const double wanted = expected.get(i, y);
            // The bit comparison tells 0 from -0 and accepts equal infinities, whose difference
            // below would be NaN.
            if (as<u64>(got) == as<u64>(wanted) || (std::isnan(got) && std::isnan(wanted))) continue;
            if (tolerance > 0 && std::abs(got - wanted) <= tolerance) continue;
            return testing::AssertionFailure()
                   << "sample " << i << " of row " << y << " is " << got << ", not " << wanted;
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult sameSamples(const Image& actual, const Image& expected, double tolerance) {
    for (std::size_t i = 0; i < actual.planes.size(); ++i) {
        auto result = sameSamples(actual[i], expected[i], tolerance);
        if (!result) return result << ", in plane " << i;
    }
    return testing::AssertionSuccess();
}

std::vector<RoiSize> sizesAroundBlocks(int height) {
    std::vector<RoiSize> sizes;
    for (int width = 1; width <= 36; ++width) sizes.push_back({width, height});
    for (const int width :
         {44, 47, 48, 49, 56, 62, 63, 64, 65, 66, 95, 96, 97, 126, 127, 128, 129, 130, 200, 287}) {
        sizes.push_back({width, height});
    }
    return sizes;
}

Reference eachPixel(const std::function<Pixel(const Pixel&)>& convert) {
    return [=](Call& call) {
        for (int y = 0; y < call.size.height; ++y) {
            for (int x = 0; x < call.size.width; ++x) {
                // The pixel is read whole before it is written, so this also works when the result
                // is the source. A shorter Pixel from convert leaves the remaining channels alone.
                call.result().setPixel(x, y, convert(call.source.pixel(x, y)));
            }
        }
    };
}

void expectMatches(const Operation& operation, const Reference& reference, const Comparison& comparison) {
    int compared = 0;
    for (const RoiSize size : comparison.sizes) {
        const ZmvStatus status = statusFor(operation.contract, size);
        // Errors are negative, so refused sizes are skipped, while a positive status still has its
        // output compared.
        if (status < NoError) continue;
        SCOPED_TRACE(testing::Message() << operation.label() << " at " << size.width << 'x' << size.height);
        // The width seeds both calls, which gives them the same samples.
        Call actual(operation, size, comparison.placement, comparison.samples, size.width);
        Call expected(operation, size, comparison.placement, comparison.samples, size.width);
        if (comparison.prepare) {
            comparison.prepare(actual);
            comparison.prepare(expected);
        }
        ASSERT_EQ(actual.run(), status);
        reference(expected);
        ASSERT_TRUE(sameSamples(actual.result(), expected.result(), comparison.tolerance));
        ASSERT_TRUE(actual.canariesIntact());
        ++compared;
    }
    // Without this, a contract that refuses each size would pass untested.
    EXPECT_GT(compared, 0) << operation.label() << " accepts none of the sizes";
}

Pixel converted(const Operation& operation, const Pixel& pixel, int width, int x) {
    Call call(operation, {width, 1});
    for (int column = 0; column < width; ++column) call.source.setPixel(column, 0, pixel);
    // An ASSERT needs a void function, so a failure here is recorded and the pixel still returned.
    EXPECT_EQ(call.run(), NoError) << operation.label();
    return call.result().pixel(x, 0);
}

}  // namespace zmv::test
