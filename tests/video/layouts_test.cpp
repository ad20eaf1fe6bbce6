// How the video conversions see a whole image.
#include "video/layouts.hpp"

#include <gtest/gtest.h>

namespace zmv::test {
namespace {

using video::asConverted;

TEST(WholeImages, AreMergedBeyond32Bits) {
    const Size merged = asConverted(RoiSize{65536, 65536});
    EXPECT_EQ(merged.width, i64{1} << 32);
    EXPECT_EQ(merged.height, 1);
}

}  // namespace
}  // namespace zmv::test
