// The shuffles that `rearrange` picks for an index formula.
#include "simd/rearrange.hpp"

#include <gtest/gtest.h>

#include "support/substitute_core.hpp"

namespace zmv::test {
namespace {

// Each source byte holds its own number, so the result spells out the map.
template <ByteMap Map>
void expectFollows(const char* name) {
    // Source 0 holds 0 to 63 and source 3 ends at 255, so the 256 numbers fit u8 without a repeat.
    const auto sources = arrayOf<4>(
        [](int vector) { return tabulate<U8x64>([=](int i) { return vector * vectorBytes + i; }); });
    const U8x64 planned = rearrange<Map>(sources);
    // Without VBMI this is a copy of the planned result, and the second assertion compares it with
    // itself.
    const U8x64 direct = canRunVbmi() ? rearrangeWithVbmi<Map>(sources) : planned;
    for (int i = 0; i < vectorBytes; ++i) {
        if (Map.from[i] == anyLane) continue;
        // A negative entry in the map asks for a zero byte, hence the maximum with 0.
        ASSERT_EQ(planned[i], std::max<int>(Map.from[i], 0)) << name << ", byte " << i;
        ASSERT_EQ(direct[i], planned[i]) << name << " with VBMI, byte " << i;
    }
}

TEST(Rearrange, FollowsItsMapByEveryPlan) {
    constexpr ByteMap copy = laneMap<u8>([](int i) { return i < 9 ? anyLane : 128 + i; });
    // Byte 1 wants 64 + 6 = 70: i ^ 7 stays in its group of eight bytes, while the source changes
    // with i % 3.
    constexpr ByteMap shuffles =
        laneMap<u8>([](int i) { return i % 5 == 0 ? zeroLane : i % 3 * 64 + (i ^ 7); });
    constexpr ByteMap words = laneMap<u16>([](int i) { return i == 3 ? zeroLane : 127 - 3 * i; });
    // Even lanes take 31 down to 25, from source 3; odd lanes take 9 up to 15, from source 1.
    constexpr ByteMap laterSources = laneMap<u64>([](int i) { return i % 2 == 0 ? 31 - i : 8 + i; });
    constexpr ByteMap viaDwords = laneMap<u8>([](int i) { return 255 - i; });
    constexpr ByteMap viaWords = laneMap<u8>([](int i) { return i % 2 == 0 ? 3 * i / 2 + 1 : zeroLane; });
    constexpr ByteMap scattered = laneMap<u8>([](int i) { return i * 37 % 256; });
    expectFollows<copy>("copy");
    expectFollows<shuffles>("shuffles");
    expectFollows<words>("words");
    expectFollows<laterSources>("later sources");
    expectFollows<viaDwords>("via dwords");
    expectFollows<viaWords>("via words");
    expectFollows<scattered>("scattered");
}

}  // namespace
}  // namespace zmv::test
