// The inlined LA power formula gives the bits of the plain one.
#include "tone/math/power_la.hpp"

#include <gtest/gtest.h>

#include "plain_power_la.hpp"
#include "support/guarded_plane.hpp"

namespace zmv::test {
namespace {

// Random bit patterns of a range; in three lanes, on a border between table entries and on either side
// of one.
F32x16 basesBetween(u32 lowest, u32 highest, Random& random) {
    return as<F32x16>(tabulate<U32x16>([&](int i) {
        // The sum is widened to 64 bits, so `highest` can be drawn and a full range would not wrap
        // to a zero divisor.
        const u32 bits = lowest + random() % (u64{highest} - lowest + 1);
        // Drawn bits 0x3F7D1234 put 0x3F7CFFFF, 0x3F7D0000 and 0x3F7D0001 into the first three
        // lanes; the clamp keeps neighbours inside the range.
        return i < 3 ? std::clamp((bits & 0xFFFF0000) + i - 1, lowest, highest) : bits;
    }));
}

TEST(PowerLa, FollowsThePlainFormula) {
    Random random(1);
    for (const f32 b : {0.45F, 2.2222223F, -9.9F, 0.01F, 4321.5F, INFINITY, NAN}) {
        for (int round = 0; round < 3000; ++round) {
            // A third of the rounds stay near 1, across both borders where the plain formula adds
            // `c` to the other part. The rest run from zero past infinity and the NaNs to small
            // negative values.
            const F32x16 x = round % 3 == 0 ? basesBetween(0x3F7C0000, 0x3F840000, random)
                                            : basesBetween(0, 0x80FFFFFF, random);
            const MathLanes power = PowerLa(b)(x);
            for (int i = 0; i < 16; ++i) {
                const bool special = (power.special >> i & 1) != 0;
                // An empty optional equals only another, so the kernel must flag exactly the lanes
                // that the plain formula declines.
                ASSERT_EQ(special ? std::nullopt : std::optional(power.value[i]), plainPowerLa(x[i], b))
                    << x[i] << " ^ " << b;
            }
        }
    }
}

TEST(PowerLa, ModerateBasesLoseNothingByTheShortCut) {
    Random random(2);
    for (const f32 b : {0.45F, 2.2222223F, -10.0F}) {
        for (int round = 0; round < 3000; ++round) {
            const F32x16 x = basesBetween(as<u32>(0x1p-8F), as<u32>(PowerLa::moderateLimit), random);
            const F32x16 power = PowerLa(b).ofModerate(x);
            // A base that the plain formula declined would fail here, since a float never equals
            // an empty optional.
            for (int i = 0; i < 16; ++i) ASSERT_EQ(power[i], plainPowerLa(x[i], b)) << x[i] << " ^ " << b;
        }
    }
}

TEST(PowerLa, FinishesTheWantedLanes) {
    MathEnvironment environment;
    // The mask 0x3F wants the first six lanes only. 2^-56 and 2^40 are ordinary bases, but their
    // powers 2^-140 and 2^100 lie beyond the product limit of the plain formula.
    const F32x16 power =
        PowerLa(2.5F).ofAny(F32x16{4, 0x1p-56F, INFINITY, 0, -1, 0x1p40F}, 0x3F, environment);
    const F32x16 expected{*plainPowerLa(4, 2.5F), 0x1p-140F, INFINITY, 0, defaultNan, 0x1p100F};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(as<U32x16>(power)[i], as<U32x16>(expected)[i]) << i;
}

}  // namespace
}  // namespace zmv::test
