// The sanitized builds stop where a precondition of the vector layer fails.
#include <gtest/gtest.h>

#include <csignal>

#include "simd/simd.hpp"

namespace zmv::test {
namespace {

TEST(PreconditionDeathTest, StreamingStoreOffALineStops) {
#ifndef ZMV_CHECKED
    GTEST_SKIP() << "only the sanitized builds check preconditions";
#else
    alignas(vectorBytes) u8 line[2 * vectorBytes] = {};
    storeStreaming(line + vectorBytes, splat<U8x64>(1));
    EXPECT_EQ(line[vectorBytes], 1);
    // The AVX-512 build would fault here too; a plain store would not.
    EXPECT_EXIT(storeStreaming(line + 1, splat<U8x64>(1)), testing::KilledBySignal(SIGILL), "");
#endif
}

}  // namespace
}  // namespace zmv::test
