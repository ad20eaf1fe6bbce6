// Comparing an operation with a plain reference, and with worked numbers.
#pragma once

#include <gtest/gtest.h>

#include "support/call.hpp"

namespace zmv::test {

// Names the first sample that differs by more than `tolerance`. Without one, the bits must be the same,
// except that any NaN matches any other.
testing::AssertionResult sameSamples(const GuardedPlane& actual, const GuardedPlane& expected,
                                     double tolerance = 0);
testing::AssertionResult sameSamples(const Image& actual, const Image& expected, double tolerance = 0);

// Every width up to 36, then those on both sides of each block size.
std::vector<RoiSize> sizesAroundBlocks(int height = 3);

// Does to the call's images what the operation should, and leaves alone what it should not write.
using Reference = std::function<void(Call&)>;

// The reference for an operation that maps each pixel by itself.
Reference eachPixel(const std::function<Pixel(const Pixel&)>& convert);

struct Comparison {
    std::vector<RoiSize> sizes = sizesAroundBlocks();
    Placement placement{.padding = 3};
    Samples samples = Samples::ordinary;
    double tolerance = 0;
    std::function<void(Call&)> prepare{};  // changes the random source before the call
};

// At each size that the operation accepts, it returns the promised status and writes what the reference does.
void expectMatches(const Operation& operation, const Reference& reference, const Comparison& comparison = {});

// What the operation makes of a row of `width` equal pixels, at column x.
Pixel converted(const Operation& operation, const Pixel& pixel, int width = 1, int x = 0);

}  // namespace zmv::test
