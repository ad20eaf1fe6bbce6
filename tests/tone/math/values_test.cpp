// What the vector math kernels compute: their accuracy, their special values and their codes.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "flavours.hpp"
#include "plain_power_la.hpp"
#include "tone/math/power_formula.hpp"
#include "tone/math/scalar_cube_roots.hpp"

namespace zmv::test {
namespace {

constexpr f32 inf = INFINITY;
constexpr f32 quietNan = std::bit_cast<f32>(0x7FC00123);
// It differs from `quietNan` in the quiet bit alone, so quieting it must give exactly those bits.
constexpr f32 signallingNan = std::bit_cast<f32>(0x7F800123);

// In units in the last place. Infinity counts as 2^128.
f64 errorOf(f32 value, f64 exact) {
    // The clamp gives subnormal results the fixed unit 2^-149, and keeps the unit finite and above
    // zero when `exact` is zero or infinite.
    const f64 unit = std::exp2(std::clamp(std::logb(exact), -126.0, 127.0) - 23);
    // With infinity taken as 2^128, overflowing just below that bound costs a small error, not an
    // endless one. A NaN in `value` passes through `min` and comes out as NaN.
    return std::abs(std::min<f64>(value, 0x1p128) - std::min(exact, 0x1p128)) / unit;
}

TEST(VectorMath, IsAsAccurateAsItsFlavour) {
    // One unit is between 2^-24 and 2^-23 of the value, so that relative error spans 512 to 1024
    // units; the larger number is the limit.
    constexpr f64 estimate = 1024;  // a relative error of 2^-14
    struct Case {
        f32 b;
        // Indexed by `Flavour`, so the order is la, ha, ep.
        std::array<f64, 3> limits;
    };
    const Case cases[] = {
        {-1, {0.6, 0.6, estimate}},       {0.5F, {0.9, 0.6, estimate}},
        {-0.5F, {1.1, 0.6, estimate}},    {1.5F, {1.7, 0.8, estimate}},
        {0.45F, {6, 0.7, 4 * estimate}},  {2.2222223F, {6, 0.7, 4 * estimate}},
        {-7.3F, {6, 0.7, 4 * estimate}},  {10, {6, 0.7, 4 * estimate}},
        {0.003F, {6, 0.7, 4 * estimate}}, {55.5F, {6, 0.7, 4 * estimate}},
    };
    for (const auto& [b, limits] : cases) {
        const std::vector<f32> bases = basesFor(b);
        for (const Flavour flavour : flavours) {
            const Powers result = powers(flavour, bases, b);
            EXPECT_EQ(result.status, NoError);
            f64 worst = 0;
            for (std::size_t i = 0; i < bases.size(); ++i) {
                const f64 error = errorOf(result.values[i], std::pow(f64{bases[i]}, f64{b}));
                // The negated comparison lets a NaN error in, and it is stored as infinity so that
                // the limit check below fails.
                if (!(error <= worst)) worst = std::isnan(error) ? inf : error;
            }
            EXPECT_LE(worst, limits[flavour]) << "flavour " << flavour << ", exponent " << b;
        }
    }
}

TEST(VectorMath, CubeRootsHaveTwelveBitsForEitherSign) {
    std::vector<f32> bases = basesFor(oneThird);
    // Every second base turns negative. That is allowed only because the exponents below are the
    // exact floats for thirds, which take the cube root paths.
    for (std::size_t i = 0; i < bases.size(); i += 2) bases[i] = -bases[i];
    for (const int thirds : {1, -1, 2}) {
        const Powers result = powers(ep, bases, static_cast<f32>(thirds) / 3);
        EXPECT_EQ(result.status, NoError);
        for (std::size_t i = 0; i < bases.size(); ++i) {
            // A ratio measures the relative error, and a wrong sign would put it near -1.
            ASSERT_NEAR(result.values[i] / std::pow(std::cbrt(f64{bases[i]}), thirds), 1, 0x1p-12)
                << bases[i] << " ^ " << thirds << "/3";
        }
    }
}

TEST(VectorMath, ScalarCubeRootsRoundCorrectly) {
    std::vector<f32> bases = basesFor(oneThird);
    // Both signs are tried below, so these add the two zeros, the two infinities and a NaN of each
    // sign, with 8 as an exact cube.
    bases.insert(bases.end(), {0, 8, inf, quietNan});
    for (const auto& [thirds, routine] :
         {std::pair{1, &vscbrt_cout_rare}, {-1, &vsinvcbrt_cout_rare}, {2, &vspow2o3_cout_rare}}) {
        for (const f32 magnitude : bases) {
            for (const f32 x : {magnitude, -magnitude}) {
                const long double root = std::cbrt(static_cast<long double>(x));
                // The root serves all three routines: inverted for -1, squared for 2. For a zero
                // the inverse is an infinity of the same sign, which goes with the singularity
                // code.
                const long double exact = thirds < 0 ? 1 / root : root * (thirds == 2 ? root : 1);
                f32 result = 0;
                ASSERT_EQ(routine(&x, &result), x == 0 && thirds < 0 ? MathSingularityCode : NoError);
                // Comparing bits also checks the sign of a zero; a NaN need only stay a NaN.
                ASSERT_TRUE(std::isnan(x) ? std::isnan(result)
                                          : as<u32>(result) == as<u32>(static_cast<f32>(exact)))
                    << x << " ^ " << thirds << "/3 = " << result;
            }
        }
    }
}

TEST(VectorMath, PowerHandlerRoundsCorrectly) {
    for (const f32 b : {0.45F, 2.2222223F, -0.7F, 3.0F, -41.3F, 123456.7F, 1e-7F}) {
        for (const f32 x : basesFor(b)) {
            f32 result = 0;
            ASSERT_EQ(vspowx_cout_rare(&x, &b, &result), NoError);
            // The reference is computed in `long double` and rounded to float once. Equality is
            // strict, so a result off by one unit fails.
            ASSERT_EQ(result, static_cast<f32>(std::pow(static_cast<long double>(x), b))) << x << " ^ " << b;
        }
    }
}

// The special values are those of the C library, whichever of the three formulas hands them over.
TEST(VectorMath, GeneralPowersOfSpecialValues) {
    const auto withNegatives = [](std::vector<f32> values) {
        // The loop runs over a copy because `push_back` may move the elements of `values` and
        // would add to what is being walked.
        for (const f32 value : std::vector(values)) values.push_back(-value);
        return values;
    };
    const auto exponents =
        withNegatives({FLT_TRUE_MIN, 0.25F, 10, 11, 200.5F, 16777215, 0x1p24F, FLT_MAX, inf, quietNan});
    for (const f32 x : withNegatives({0, FLT_TRUE_MIN, 0.5F, 1, 2, FLT_MAX, inf, quietNan})) {
        for (const f32 b : exponents) {
            // Below 200 these powers are ordinary results of the formulas, which need not match
            // the library to the last bit. At 200.5 they overflow or vanish, and every flavour
            // must agree.
            if ((x == 0.5F || x == 2) && std::abs(b) < 200) continue;  // not special
            const auto expected = static_cast<f32>(std::pow(f64{x}, f64{b}));
            // A NaN that no operand brought in comes from a negative finite base with a fractional
            // exponent, such as -2 ^ 0.25.
            const bool invalid = std::isnan(expected) && !std::isnan(x) && !std::isnan(b);
            for (const Flavour flavour : flavours) {
                SCOPED_TRACE(testing::Message() << "flavour " << flavour << ": " << x << " ^ " << b);
                const Powers result = powers(flavour, {x}, b);
                // A negative zero counts here as well, since it compares equal to 0. An overflow
                // to infinity carries no code.
                EXPECT_EQ(result.status, invalid || (x == 0 && b < 0) ? MathDomainCode : NoError);
                // When both operands are NaN, the base's wins, with its sign and payload.
                const f32 nan = invalid ? defaultNan : (std::isnan(x) ? x : b);
                EXPECT_EQ(result.bits()[0], as<u32>(std::isnan(expected) ? nan : expected));
            }
        }
    }
}

struct Worked {
    f32 x;
    f32 b;
    f32 result;
    // Cases that leave this out expect `NoError`, including those that overflow to infinity.
    Status status = NoError;
};

void expectWorked(Flavour flavour, std::initializer_list<Worked> cases) {
    for (const auto& [x, b, expected, status] : cases) {
        const Powers result = powers(flavour, {x}, b);
        SCOPED_TRACE(testing::Message()
                     << "flavour " << flavour << ": " << x << " ^ " << b << " = " << result.values[0]);
        // Bits tell -0 from 0 and one NaN from another, which float equality cannot.
        EXPECT_EQ(result.bits()[0], as<u32>(expected));
        EXPECT_EQ(result.status, status);
    }
}

TEST(VectorMath, WorkedValuesOfEveryFlavour) {
    constexpr Status singular = MathSingularityCode;
    constexpr Status domain = MathDomainCode;
    for (const Flavour flavour : flavours) {
        // Exponent 0 gives 1 even for a NaN. Exponent 1 hands a signalling NaN on unchanged, while
        // 0.45 quiets it.
        expectWorked(flavour, {{quietNan, 0, 1},
                               {quietNan, -0.0F, 1},
                               {signallingNan, 1, signallingNan},
                               {0x1p64F, 2, inf},
                               {-2, 3, -8},
                               {3, 9, 19683},
                               {1, 0.45F, 1},
                               {signallingNan, 0.45F, quietNan}});
        // Only a true zero is singular: the smallest subnormal also gives an infinity, by overflow
        // and without a code.
        expectWorked(flavour, {{0.5F, -1, 2},
                               {0x1p-127F, -1, 0x1p127F},
                               {-FLT_TRUE_MIN, -1, -inf},
                               {0, -1, inf, singular},
                               {-0.0F, -1, -inf, singular},
                               {inf, -1, 0},
                               {-inf, -1, -0.0F}});
        // This path acts as a square root: -0 stays -0 and minus infinity is a domain error, where
        // the C library's `pow` gives 0 and infinity.
        expectWorked(flavour, {{4, 0.5F, 2},
                               {0x1p-148F, 0.5F, 0x1p-74F},
                               {0, 0.5F, 0},
                               {-0.0F, 0.5F, -0.0F},
                               {inf, 0.5F, inf},
                               {-FLT_TRUE_MIN, 0.5F, defaultNan, domain},
                               {-inf, 0.5F, defaultNan, domain}});
        expectWorked(flavour, {{4, -0.5F, 0.5F},
                               {0, -0.5F, inf, singular},
                               {-0.0F, -0.5F, -inf, singular},
                               {inf, -0.5F, 0},
                               {-1, -0.5F, defaultNan, domain},
                               {-inf, -0.5F, defaultNan, domain}});
        // Unlike exponent 0.5, this one turns -0 into 0. The power of 1e-31 is about 3e-47, less
        // than half the smallest subnormal, so it becomes 0.
        expectWorked(flavour, {{4, 1.5F, 8},
                               {0x1p-90F, 1.5F, 0x1p-135F},
                               {1e-31F, 1.5F, 0},
                               {-0.0F, 1.5F, 0},
                               {inf, 1.5F, inf},
                               {as<f32>(0x6A214518), 1.5F, inf},
                               {signallingNan, 1.5F, quietNan},
                               {-quietNan, 1.5F, -quietNan},
                               {-1, 1.5F, defaultNan, domain},
                               {-inf, 1.5F, defaultNan, domain}});
        // The float just below the overflowing base above must stay finite, so the two cases pin
        // the border from both sides.
        EXPECT_TRUE(std::isfinite(powers(flavour, {as<f32>(0x6A214517)}, 1.5F).values[0]));
        for (const f32 b : exponentsOfEveryPath) {
            const Powers result = powers(flavour, {quietNan}, b);
            EXPECT_TRUE(result.status == NoError && (b == 0 || std::isnan(result.values[0]))) << b;
        }
    }
}

TEST(VectorMath, WorkedValuesOfOneFlavour) {
    // Only the reciprocal kernel calls a zero a singularity, so the code shows which path an exponent took.
    for (const Flavour flavour : {la, ep}) {
        // Exponents -2 and -4 report a singularity and -5 a domain error, so in these flavours the
        // reciprocal path ends between them.
        expectWorked(flavour, {{-2, -3, -0.125F},
                               {0, -2, inf, MathSingularityCode},
                               {0, -4, inf, MathSingularityCode},
                               {0, -5, inf, MathDomainCode}});
    }
    // The whole range of exponents is walked with base 2: 2^-149 is the smallest subnormal, and
    // 2^-150, exactly half of it, is a tie that goes to the even 0.
    expectWorked(ha, {{0, -2, inf, MathDomainCode},
                      {2, 3, 8},
                      {2, 127, 0x1p127F},
                      {2, 150, inf},
                      {2, 151, inf},
                      {2, -149, FLT_TRUE_MIN},
                      {2, -150, 0}});
    // At 125 the estimate shows, 56 units below 2^125; at 126 the result is exact.
    expectWorked(ep, {{2, 10, 1024}, {2, 125, as<f32>(0x7DFFFFC8)}, {2, 126, 0x1p126F}});
    // 0x3EAAAAAA is the float just below `oneThird`. One step off the exact pattern, a negative
    // base is a domain error again.
    expectWorked(ep, {{-8, oneThird, -2},
                      {-8, as<f32>(0x3EAAAAAA), defaultNan, MathDomainCode},
                      {-0.0F, oneThird, -0.0F},
                      {-inf, oneThird, -inf}});
    expectWorked(ep, {{8, -oneThird, 0.5F},
                      {0, -oneThird, inf, MathSingularityCode},
                      {-0.0F, -oneThird, -inf, MathSingularityCode},
                      {-inf, -oneThird, -0.0F}});
    // Squaring drops the sign, so -0 gives 0 and minus infinity gives infinity.
    expectWorked(ep, {{-8, twoThirds, 4}, {-0.0F, twoThirds, 0}, {-inf, twoThirds, inf}});
}

TEST(VectorMath, WholePowersTakeOneFactorAtATime) {
    const std::vector<f32> bases = basesFor(9);
    std::vector<f32> products = bases;
    for (int factors = 2; factors <= 9; ++factors) {
        // `products` grows by one factor a round and is rounded each time. Squaring a square for
        // the fourth power would round differently and show up as unequal.
        for (std::size_t i = 0; i < bases.size(); ++i) products[i] *= bases[i];
        for (const Flavour flavour : flavours) {
            // The ha flavour must differ somewhere from three factors on, so the test also fails
            // if it starts to multiply out.
            const bool multipliedOut = flavour != ha || factors == 2;
            EXPECT_EQ(powers(flavour, bases, static_cast<f32>(factors)).values == products, multipliedOut)
                << factors;
        }
    }
}

TEST(VectorMath, EntryTakesTheLaFlavour) {
    constexpr f32 b = 2.2222223F;
    const std::vector<f32> bases = basesFor(b);
    std::vector<f32> values = bases;
    // Source and destination are the same array, so the entry is also checked in place; `bases`
    // keeps the inputs.
    EXPECT_EQ(q5_zmvsPowx_32f_A21(values.data(), values.data(), static_cast<int>(values.size()), b), NoError);
    for (std::size_t i = 0; i < bases.size(); ++i) {
        const auto rounded = static_cast<f32>(std::pow(f64{bases[i]}, f64{b}));
        // Where the plain formula declines an element, the correctly rounded power is expected in
        // its place.
        ASSERT_EQ(values[i], plainPowerLa(bases[i], b).value_or(rounded)) << bases[i];
    }
}

}  // namespace
}  // namespace zmv::test
