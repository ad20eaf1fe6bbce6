// Lab, LUV and their cube roots.
#include "model_checks.hpp"
#include "models/cube_root.hpp"

namespace zmv::test {
namespace {

using models::finePowLuv;
using models::POW_LUV;
using std::fma;

// Checks the Lab and LUV conversions in both directions, and the cube roots under them, against
// worked colours and scalar models. A model turns RGB into XYZ, takes a cube root or a linear
// piece near black, and scales the result to the sample format. The models keep a fixed order of
// multiplications and fused additions, because regrouping changes the last bits of a float. Root
// models the table-driven single-precision root, while the models for doubles call the library's
// own root, which has its own accuracy test. This threshold divides the root from the linear
// piece; a value equal to it takes the linear one.
constexpr f32 threshold = 0.00885600038F;

f32 entry(const SplitFloats<models::seedCount>& table, int i) {
    // The table keeps the two halves of a float's bits apart: 1.0F, 0x3F800000, is upper 0x3F80
    // and lower 0. The upper half is widened to u32 before the shift, so its top bit cannot run
    // into the sign of an int.
    return as<f32>(u32{table.upper[i]} << 16 | table.lower[i]);
}

TEST(CubeRoot, HasTheKnownSeeds) {
    const std::tuple<int, f32, f32> known[] = {{0, 0.199268997F, 126.380402F},
                                               {1, 0.250533015F, 63.592041F},
                                               {64, 0.797869027F, 1.96881294F},
                                               {127, 1.00003803F, 0.999885023F}};
    for (const auto& [i, seed, inverseCube] : known) {
        EXPECT_EQ(entry(POW_LUV.seed, i), seed) << i;
        EXPECT_EQ(entry(POW_LUV.inverseCube, i), inverseCube) << i;
    }
    for (int i = 0; i < 128; ++i) {
        for (const auto* table : {&POW_LUV, &finePowLuv}) {
            // Entry i belongs to the upper end of its slot, plus 0.0001. For i = 0 that is 1 /
            // 127.998 + 0.0001 = 0.0079126, whose cube root is 0.19927 and whose inverse is
            // 126.38. The last four entries of the fine table divide by 128 instead.
            const f64 cube = (i + 1) / (table == &finePowLuv && i >= 124 ? 128 : 127.998046875) + 0.0001;
            EXPECT_NEAR(entry(table->seed, i), std::cbrt(cube), 1.01e-6) << i;
            EXPECT_NEAR(entry(table->inverseCube, i) * cube, 1, 6e-7) << i;
        }
    }
    // The first entry is the cube root of 1 + 1/64 = 1.015625, and the last that of 7.9375. The
    // low parts hold what the rounded high parts leave over.
    EXPECT_EQ(models::s_dwCbrtHi.front(), 1.0051814396472645);
    EXPECT_EQ(models::s_dwCbrtHi.back(), 1.9947780441214504);
    EXPECT_EQ(models::s_dwCbrtLo.front(), 1.9875154212357678e-17);
    // The cube root of 3.15625 less its high part lies 2.3e-36 from halfway between this double and the next.
    EXPECT_EQ(models::s_dwCbrtLo[50], 1.3423325849959562e-16);
}

// The entries set by hand, as the tables must hold them: a last digit changed there changes results, and
// stays within the tolerance above.
TEST(CubeRoot, KeepsItsHandSetSeeds) {
    const std::pair<int, f32> seeds[] = {{16, 0.510337F}, {18, 0.529599F}};
    const std::pair<int, f32> inverseCubes[] = {
        {3, 31.8974419F},  {4, 25.5342426F},  {5, 21.2875957F},    {7, 15.9741974F},
        {8, 14.201807F},   {9, 12.7834415F},  {10, 11.6226616F},   {11, 10.655139F},
        {17, 7.10594893F}, {28, 4.41177797F}, {127, 0.999885023F},
    };
    const std::tuple<int, f32, f32> fineLastEntries[] = {{124, 0.99216F, 1.023895F},
                                                         {125, 0.994798F, 1.01577F},
                                                         {126, 0.997423F, 1.007772F},
                                                         {127, 1.000033F, 0.9999F}};
    for (const auto* table : {&POW_LUV, &finePowLuv}) {
        for (const auto& [i, seed] : seeds) EXPECT_EQ(entry(table->seed, i), seed) << i;
        for (const auto& [i, inverseCube] : inverseCubes) {
            // Of the entries listed, this skips just 127 of the fine table, which has a value of
            // its own below.
            if (table == &POW_LUV || i < 124) {
                EXPECT_EQ(entry(table->inverseCube, i), inverseCube) << i;
            }
        }
    }
    for (const auto& [i, seed, inverseCube] : fineLastEntries) {
        EXPECT_EQ(entry(finePowLuv.seed, i), seed) << i;
        EXPECT_EQ(entry(finePowLuv.inverseCube, i), inverseCube) << i;
    }
}

// Runs the eight-lane root on eight copies of x and returns lane 3.
f64 doubleRoot(f64 x) {
    return models::q5__my512_cbrt53_pd(splat<F64x8>(x))[3];
}

TEST(CubeRoot, OfDoublesIsWithinHalfTheLastPlace) {
    EXPECT_EQ(doubleRoot(-27), -3);
    EXPECT_EQ(doubleRoot(INFINITY), INFINITY);
    Random random(1);
    for (int i = 0; i < 5000; ++i) {
        const f64 x = std::ldexp(1 + random.fraction(), random.between(-1022, 1023));
        const long double root = std::cbrt(static_cast<long double>(x));
        // The spacing of doubles near the root is 2^(ilogb(root) - 52), so the bound is 0.52 of a
        // last place; for a root of 3 it is 0.52 * 2^-51. The subtraction is done in long double,
        // which keeps the error from being rounded away.
        ASSERT_LE(std::abs(doubleRoot(x) - root), std::ldexp(0.52, std::ilogb(root) - 52)) << x;
    }
}

// Scalar model of the single-precision cube root. It looks up a seed r near the root and the
// inverse of its cube, takes e = t / r^3 - 1, and multiplies r by the series of (1 + e)^(1/3): 1 +
// e/3 - e^2/9 + 5e^3/81 and so on. For t = 0.5 the index is 63, r^3 is about 0.500108 and e about
// -0.000215.
struct Root {
    // The highest power of e in the series: 4 and 6 have their own branches, and other values take
    // the eighth-power form.
    int terms;
    const models::SeedTable& table = POW_LUV;
    // The last two coefficients can be replaced because the conversion from bytes to 16-bit Lab
    // uses slightly different ones.
    f32 c7 = 0.0190011691F;
    f32 c8 = 0.0158343073F;

    // The factor is just under 128, so t = 1 gives 127, the last entry, rather than 128.
    f32 operator()(f32 t) const { return from(static_cast<int>(t * 127.998047F), t); }

    // Takes the index from the caller, since conversions derive it in different ways. It must lie
    // between 0 and 128.
    f32 from(int index, f32 t) const {
        constexpr f32 c1 = 0.333333343F, c2 = 0.111111112F, c3 = 0.0617283955F, c4 = 0.0411522649F,
                      c5 = 0.0301783271F, c6 = 0.0234720316F;
        // Index 128 lies past the table. It is reached with y = 1 and a scale of exactly 128,
        // where the root is 1.
        if (index == 128) return 1;
        const f32 r = entry(table.seed, index);
        // The inverse cube multiplies t - r^3, which is small and computed with a fused step.
        // Forming t / r^3 and then subtracting 1 would lose the low bits of e.
        f32 e[9] = {1, entry(table.inverseCube, index) * fma(-(r * r), r, t)};
        for (int k = 2; k <= 8; ++k) e[k] = e[k - 1] * e[1];
        // Horner's scheme with the signs turned round: the bracket is the negated series, and the
        // outer minus restores it.
        if (terms == 4) return -(fma(fma(fma(fma(c4, e[1], -c3), e[1], c2), e[1], -c1), e[1], -1.0F) * r);
        const f32 a = fma(e[1], c1, c3 * e[3]);
        // Odd powers and even powers are summed apart and then subtracted. The 1 joins the even
        // sum as -1, so that the subtraction adds it back.
        if (terms == 6) return r * (fma(e[5], c5, a) - fma(e[2], c2, fma(e[4], c4, fma(e[6], c6, -1.0F))));
        return r * ((fma(e[5], c5, fma(e[7], c7, 1.0F)) - fma(e[6], c6, c8 * e[8])) +
                    (a - fma(e[2], c2, c4 * e[4])));
    }
};

// ---- Lab

TEST(Lab, GivesTheWorkedColours) {
    expectColours({"RGBToLab_8u", "BGRToLab_8u"}, {{{0, 0, 0}, {0, 128, 128}},
                                                   {{255, 255, 255}, {255, 128, 128}},
                                                   {{255, 0, 0}, {136, 208, 195}},
                                                   {{1, 1, 1}, {9}}});
    // A zero a or b is coded as 128 * 255 = 32640 here, while L spreads over all of 0 to 65535.
    expectColours({"BGRToLab_8u16u"},
                  {{{255, 255, 255}, {65535, 32640, 32640}}, {{255, 0, 0}, {34891, 53064, 49776}}});
    // Single precision limits the input to white, so 2 gives L = 100. The double version below
    // does not: 116 * cbrt(2) - 16 = 130.15.
    expectColours({"RGBToLab_32f", "BGRToLab_32f"}, {{{2, 2, 2}, {100, 0, 0}}});
    expectColours({"RGBToLab_32f", "RGBToLab_64f"},
                  {{{1, 0, 0}, {53.2406, 80.0942, 67.2015}},
                   {{-0.5, -0.5, -0.5}, {-451.65}},
                   {{0, NAN, 0}, {NAN, NAN, NAN}}},
                  1e-4);
    expectColours({"RGBToLab_64f"}, {{{2, 2, 2}, {130.150842}}, {{INFINITY, 0, 0}, {INFINITY}}});
    // The way back has no linear piece. L = 0 gives (16 / 116)^3 * 255 = 0.67, which rounds to 1,
    // so black does not return as 0.
    expectColours(
        {"LabToRGB_8u", "LabToBGR_8u"},
        {{{0, 128, 128}, {1, 1, 1}}, {{136, 208, 195}, {255, 0, 0}}, {{128, 128, 128}, {47, 47, 47}}});
    expectColours({"LabToBGR_16u8u"}, {{{34891, 53064, 49776}, {255, 0, 0}}});
    expectColours({"LabToRGB_32f", "LabToRGB_64f"}, {{{50, -128, -128}, {-1.1478, 0.3972, 1.9981}}}, 1e-4);
}

// L, and the differences that a and b are multiples of.
template <class T>
std::array<T, 3> labParts(T x, T y, T z, auto root) {
    // For doubles the threshold and the slopes are still float constants, merely widened. Writing
    // them as double literals would change the model's results. A NaN fails the comparison and
    // passes through the linear piece.
    const auto f = [&](T t) { return t > threshold ? root(t) : fma(T{7.78700018F}, t, T{16} / 116); };
    return {y > threshold ? fma(T{116}, root(y), T{-16}) : 903.299988F * y, f(x) - f(y), f(y) - f(z)};
}

Colour labOfBytes(Colour rgb, Root root) {
    const auto [x, y, z] = xyzOf(rgb);
    // One factor per channel holds both the division by 255 and that by the white point: 1 / (255
    // * 0.950456) = 0.004126 for x. Two multiplications would round differently.
    const auto [l, a, b] = labParts(x * 0.00412599137F, y * 0.00392156886F, z * 0.00360189052F, root);
    return {l, fma(a, 500.0F, 128.0F), fma(b, 200.0F, 128.0F)};
}

TEST(Lab, MatchesTheReference) {
    expectModel({"RGBToLab_8u", "BGRToLab_8u"}, [](Colour c) {
        const auto [l, a, b] = labOfBytes(c, {4});
        return nearest({l * 2.54999995F, a, b});
    });
    expectModel({"BGRToLab_8u16u"}, [](Colour c) {
        const auto [l, a, b] = labOfBytes(c, {8, POW_LUV, 0.0190012008F, 0.0158342998F});
        // The parts a and b already include their offset of 128, so 255 scales offset and value
        // together.
        return nearest({l * 655.349976F, a * 255, b * 255});
    });
    const auto ofFloats = [](Colour c) {
        const auto [x, y, z] = xyzOf(c);
        // The value must be the first argument: std::min returns its first argument when the
        // comparison fails, so a NaN stays NaN. There is no lower limit, and negative samples take
        // the linear piece.
        const auto [l, a, b] = labParts(std::min(x * 1.05212653F, 1.0F), std::min(y, 1.0F),
                                        std::min(z * 0.918481171F, 1.0F), Root{8});
        return exact({l, a * 500, b * 200});
    };
    expectModel({"RGBToLab_32f", "BGRToLab_32f"}, ofFloats, Samples::wild);
}

// Takes L with 16 already added, so that a caller can fuse its scaling with that addition. The
// white point also carries the output range: 242.366 is 0.950456 * 255.
template <class T>
std::array<T, 3> rgbOfLab(T lPlus16, T a, T b, std::array<T, 3> white) {
    // The factor is 1 / 116. With p = (L + 16) / 116, x uses p + a / 500 and z uses p - b / 200,
    // and each is cubed without a linear piece near black.
    const T p = lPlus16 * T(0.0086206896551724137);
    const T fx = fma(a, T(0.002), p);
    const T fz = fma(-b, T(0.005), p);
    return rgbOf<T>({fx * fx * fx * white[0], p * p * p * white[1], fz * fz * fz * white[2]});
}

TEST(Lab, MatchesTheReferenceOnTheWayBack) {
    static constexpr Colour whiteBytes{242.365997F, 255, 277.631989F};
    expectModel({"LabToRGB_8u", "LabToBGR_8u"}, [](Colour c) {
        return nearest(rgbOfLab(fma(c[0], 0.392156869F, 16.0F), c[1] - 128, c[2] - 128, whiteBytes));
    });
    expectModel({"LabToBGR_16u8u"}, [](Colour c) {
        // Undoes the factor 255 and the offset: 53064 / 255 - 128 = 80.09, the a of pure red.
        const auto centred = [](f32 code) { return fma(code, 0.00392156886F, -128.0F); };
        return nearest(rgbOfLab(fma(c[0], 0.00152590219F, 16.0F), centred(c[1]), centred(c[2]), whiteBytes));
    });
    expectModel(
        {"LabToRGB_32f", "LabToBGR_32f"},
        [](Colour c) {
            return exact(rgbOfLab(c[0] + 16, c[1], c[2], {0.950456023F, 1, 1.08875394F}));
        },
        Samples::wild);
}

TEST(Lab, OfDoublesMatchesTheReference) {
    const auto forward = [](const Pixel& rgb) -> Pixel {
        const auto [x, y, z] = xyzOf<f64>({rgb[0], rgb[1], rgb[2]});
        // Unlike the single-precision model, this one does not limit x, y and z to 1.
        const auto [l, a, b] = labParts(x * 1.0521265327391165, y, z * 0.91848117674779672, doubleRoot);
        return {l, a * 500, b * 200};
    };
    const auto back = [](const Pixel& lab) -> Pixel {
        const auto [r, g, b] =
            rgbOfLab(lab[0] + 16, lab[1], lab[2], {0.95045602321624756, 1, 1.0887539386749268});
        return {r, g, b};
    };
    for (const std::string form : {"_64f_P3R", "_64f_P3R_L"}) {
        expectMatches(operation("RGBToLab" + form), eachPixel(forward));
        expectMatches(operation("LabToRGB" + form), eachPixel(back));
    }
}

TEST(Lab, TakesPlanesWithoutGaps) {
    Operation tight = operation("LabToRGB_32f_P3R");
    tight.source = tight.destination = planar<f32>();
    Call joined(tight, {21, 5});
    // Without padding, a row starts where the previous one ends. The same picture with padding of
    // 4 must give the same samples.
    Call apart(tight, {21, 5}, {.padding = 4});
    ASSERT_EQ(joined.run(), apart.run());
    EXPECT_TRUE(sameSamples(joined.destination, apart.destination));
}

// ---- LUV

TEST(Luv, GivesTheWorkedColours) {
    expectColours({"RGBToLUV_8u", "BGRToLUV_8u"},
                  {{{0, 0, 0}, {0, 97, 136}}, {{255, 0, 0}, {136, 223, 173}}, {{0, 0, 255}, {82, 90, 9}}});
    expectColours({"RGBToLUV_16"}, {{{0, 0, 0}, {0, 24807, 35019}},
                                    {{65535, 65535, 65535}, {65535, 24807, 35019}},
                                    {{0, 0, 65535}, {21165, 23066, 2417}}});
    expectColours(
        {"RGBToLUV_32f"},
        {{{0, 0, 0}, {0, 0, 0}}, {{1, 1, 1}, {100}}, {{0.008856, 0.008856, 0.008856}, {7.99962521}}});
    expectColours({"RGBToLUV_32f"}, {{{1, 0, 0}, {53.2406, 175.015, 37.7523}}}, 1e-3);
    // White returns with 254 in green because the codes cannot hold u = 0 and v = 0 exactly: code
    // 97 means 354 * 97 / 255 - 134 = 0.66.
    expectColours(
        {"LUVToRGB_8u", "LUVToBGR_8u"},
        {{{255, 97, 136}, {255, 254, 255}}, {{136, 223, 173}, {255, 0, 0}}, {{0, 255, 3}, {0, 0, 0}}});
    expectColours({"LUVToRGB_16"}, {{{65535, 24808, 35019}, {65535, 65534, 65534}}});
    expectColours({"LUVToRGB_32f"}, {{{100, 0, 0}, {1, 1, 1}}}, 1e-5);
}

TEST(Luv, GivesSoundResultsFarOutOfRange) {
    // Root cannot model these inputs: it returns 1 at index 128, which 1.005 would reach, and has
    // no entries beyond. The values come from the formula instead, such as 116 * cbrt(8) - 16 =
    // 216.
    expectColours({"RGBToLUV_32f", "BGRToLUV_32f"},
                  {{{8, 8, 8}, {216, 0, 0}},
                   {{1.005, 1.005, 1.005}, {100.193, 0, 0}},
                   {{1e-40, 1e-40, 1e-40}, {0, 0, 0}},
                   {{-1, -1, -1}, {-903.3, 0, 0}},
                   {{INFINITY, 0, 0}, {INFINITY}}},
                  0.01);
    // The first two colours fail the test l >= 9e-5, which a NaN fails as well. With 1e30 the cube
    // overflows, z becomes infinity minus infinity, and the resulting NaN channels turn into 0.
    expectColours({"LUVToRGB_32f"},
                  {{{8e-5, 1, 1}, {0, 0, 0}}, {{NAN, 1, 1}, {0, 0, 0}}, {{1e30, 0, 0}, {0, 0, 0}}});
}

Colour luvOf(Colour xyz, f32 l) {
    const auto [x, y, z] = xyz;
    const f32 sum = fma(15.0F, y, fma(3.0F, z, x));
    // For black the sum x + 15y + 3z is 0, and 3 stands in for it so that no division by zero
    // occurs. L is 0 there, so u and v are 0 whatever the divisor.
    const f32 r = refined(sum == 0 ? 3 : sum);
    return {l, 13 * l * fma(4 * x, r, -0.197839007F), 13 * l * fma(9 * y, r, -0.468342006F)};
}

// The caller decides what counts as bright, since the 16-bit model compares codes, not fractions.
// The root is worked out beforehand even for dark colours, so its index must be valid there too.
f32 lightnessOf(bool bright, f32 y, f32 root) {
    return bright ? fma(116.0F, root, -16.0F) : 903.299988F * y;
}

TEST(Luv, MatchesTheReference) {
    expectModel({"RGBToLUV_8u", "BGRToLUV_8u"}, [](Colour c) {
        for (f32& channel : c) channel *= 0.00392156886F;
        const f32 y = xyzOf(c)[1];
        const auto [l, u, v] = luvOf(xyzOf(c), lightnessOf(y > threshold, y, Root{4}(y)));
        // The codes cover u from -134 to 220 and v from -140 to 122, as 0.720339 = 255 / 354 and
        // 0.973282 = 255 / 262. So u = 0 becomes 96.5, coded as 97.
        return nearest({l * 2.54999995F, (u + 134) * 0.720339F, (v + 140) * 0.973282456F});
    });
    expectModel({"RGBToLUV_16"}, [](Colour c) {
        const f32 code = xyzOf(c)[1];
        const f32 y = code * 1.52590219e-05F;
        // The slot comes from the whole part of the code, 512 codes to a slot: 32768 >> 9 = 64.
        const f32 root = Root{6, finePowLuv}.from(static_cast<int>(code) >> 9, y);
        // 580.378 is the threshold 0.008856 times 65535.
        const auto [l, u, v] = luvOf(xyzOf(c), lightnessOf(code > 580.377991F, y, root));
        return nearest({l * 655.349976F, (u + 134) * 185.127121F, (v + 140) * 250.133591F + 0.5F});
    });
    const auto ofFloats = [](f32 indexScale) {
        return [=](Colour c) {
            const f32 y = xyzOf(c)[1];
            const f32 root = Root{8, finePowLuv}.from(static_cast<int>(y * indexScale), y);
            return exact(luvOf(xyzOf(c), lightnessOf(y > threshold, y, root)));
        };
    };
    expectModel({"RGBToLUV_32f_C3R", "BGRToLUV_32f"}, ofFloats(127.998047F));
    // The four-channel form scales by exactly 128, which moves the slot boundaries: y = 0.5 falls
    // into slot 64 here but into 63 with 127.998.
    expectModel({"RGBToLUV_32f_AC4R"}, ofFloats(128));
}

Colour xyzOfLuv(f32 l, f32 u, f32 v, f32 full) {
    // Written as a negation so that a NaN also gives black. It keeps l away from zero, by which u
    // and v are divided below.
    if (!(l >= 9e-5F)) return {0, 0, 0};
    const f32 t = (l + 16) / 116;
    // 7.9996 is 903.3 * 0.008856, the L at which the forward conversion changes from the linear
    // piece to the root.
    const f32 y = full * (l >= 7.99962473F ? t * t * t : l / 903.299988F);
    f32 vPrime = 0.468342006F + v / (13 * l);
    // A v' next to zero is moved by 9e-5 before y is divided by it. The codes use a limit a
    // hundred times wider than the floats.
    if (std::abs(vPrime) < (full == 1 ? 1.1920929e-07F : 1.1920929e-05F)) vPrime += 9e-5F;
    const f32 s = y / vPrime;
    const f32 x = 2.25F * (0.197839007F + u / (13 * l)) * s;
    // Both branches compute 3s - 5y - x/3, but in a different order of rounding, and the byte
    // version has its own.
    return {x, y, full == 255 ? fma(-5.0F, y, fma(3.0F, s, -(x / 3))) : fma(3.0F, s, -fma(5.0F, y, x / 3))};
}

Pixel rgbOfLuvCodes(Colour c, f32 full) {
    const auto [x, y, z] =
        xyzOfLuv(100 * c[0] / full, 354 * c[1] / full - 134, 262 * c[2] / full - 140, full);
    // Adding 0.5 and cutting off the fraction rounds positive values to nearest, with halves going
    // up. Nothing is limited to the code range here.
    return {std::trunc(fma(-0.498535007F, z, fma(3.24047899F, x, fma(-1.53715003F, y, 0.5F)))),
            std::trunc(fma(0.0415560007F, z, fma(1.87599099F, y, fma(-0.969255984F, x, 0.5F)))),
            std::trunc(fma(0.055647999F, x, -0.204043001F * y) + 0.5 + 1.057311 * z)};
}

TEST(Luv, MatchesTheReferenceOnTheWayBack) {
    expectModel({"LUVToRGB_8u", "LUVToBGR_8u"}, [](Colour c) { return rgbOfLuvCodes(c, 255); });
    expectModel({"LUVToRGB_16"}, [](Colour c) { return rgbOfLuvCodes(c, 65535); });
    const auto ofFloats = [](Colour c) {
        const auto [x, y, z] = xyzOfLuv(c[0], c[1], c[2], 1);
        Colour rgb = rgbOf<f32>({x, y, z});
        // Green replaces the value from rgbOf because its products are fused in another order,
        // which can alter the last bit.
        rgb[1] = fma(0.0415560007F, z, fma(1.87599099F, y, -0.969255984F * x));
        // A NaN fails the comparison with 0 and becomes 0.
        for (f32& value : rgb) value = value > 0 ? std::min(value, 1.0F) : 0;
        return exact(rgb);
    };
    expectModel({"LUVToRGB_32f", "LUVToBGR_32f"}, ofFloats, Samples::wild);
}

// Here v' is next to zero: its sign decides the colour, and the 16-bit sums are huge.
TEST(Luv, SaturatesBesideThePoleOfTheWayBack) {
    const auto expectReference = [](const std::string& stem, Colour codes, f32 full) {
        Pixel rgb = rgbOfLuvCodes(codes, full);
        for (f64& value : rgb) value = std::clamp<f64>(value, 0, full);
        expectColours({stem}, {{exact(codes), rgb}});
    };
    // Here v' is about -0.00005: negative, but too far from zero to be moved.
    expectReference("LUVToRGB_8u", {44, 200, 34}, 255);
    // As v goes from 0 to 11, v' rises from about -0.000105 to 0.000043 and changes sign between 7
    // and 8. Those two lie within 0.000012 of zero and are moved by 9e-5, so the loop covers both
    // signs and the correction.
    for (int v = 0; v < 12; ++v) expectReference("LUVToRGB_16", {15066, 65535, static_cast<f32>(v)}, 65535);
}

}  // namespace
}  // namespace zmv::test
