// The formulas whose stated accuracy would hide a wrong digit or a step out of order, against plain ones.
#include <gtest/gtest.h>

#include "flavours.hpp"

namespace zmv::test {
namespace {

using std::fma;

f32 withBits(u32 bits) {
    return as<f32>(bits);
}

// Results must equal the plain formula's exactly; one differing last bit stops the test.
void expectBits(Flavour flavour, f32 b, auto plain) {
    // Far enough from the ends of the range that no lane is special or rescaled.
    std::vector<f32> bases = basesFor(b);
    std::erase_if(bases, [](f32 x) { return x < 0x1p-50F || x > 0x1p50F; });
    const Powers result = powers(flavour, bases, b);
    for (std::size_t i = 0; i < bases.size(); ++i) {
        ASSERT_EQ(result.values[i], plain(bases[i]))
            << "flavour " << flavour << ": " << bases[i] << " ^ " << b;
    }
}

TEST(VectorMathBits, SquareRootFamily) {
    // Only `x` is given; the other members follow in declaration order, each from those above. If
    // r is (1 + e) / sqrt(x), then s * h is about 0.5 + e, so t is about -e and `root` takes the
    // first-order error out of `s`.
    struct Start {
        f32 x;
        f32 r = reciprocalSqrtEstimate(splat<F32x16>(x))[0];
        f32 s = x * r;
        f32 h = 0.5F * r;
        f32 t = fma(-s, h, 0.5F);
        f32 root = fma(t, s, s);
    };
    const auto expect = [](Flavour flavour, f32 b, f32 (*finish)(Start)) {
        // `{x}` builds a fresh `Start` for each base, so the lambdas below hold just the last step
        // of each kernel.
        expectBits(flavour, b, [&](f32 x) { return finish({x}); });
    };
    expect(la, 0.5F, [](Start v) { return v.root; });
    // The inner fma gives x - s * s with a single rounding, and h, about half of 1 / s, turns that
    // remainder into a correction of `s`.
    expect(ha, 0.5F, [](Start v) { return fma(v.h, fma(-v.s, v.s, v.x), v.s); });
    expect(ep, 0.5F, [](Start v) { return v.s; });
    expect(la, -0.5F, [](Start v) { return fma(v.t, v.r, v.r); });
    expect(ha, -0.5F, [](Start v) { return fma(fma(-v.h, fma(v.r, v.x, -v.s), v.t), v.r, v.r); });
    expect(ep, -0.5F, [](Start v) { return v.r; });
    expect(la, 1.5F, [](Start v) { return v.root * v.x; });
    expect(ha, 1.5F,
           [](Start v) { return fma(v.root, v.x, fma(-v.root, v.root, v.x) * (fma(v.t, v.h, v.h) * v.x)); });
    expect(ep, 1.5F, [](Start v) { return v.s * v.x; });
}

TEST(VectorMathBits, CubeRootFamily) {
    for (const auto& [thirds, slope] :
         {std::pair<int, u32>{1, 0x3EAAB29A}, {-1, 0xBEAABC10}, {2, 0x3F2AB034}}) {
        expectBits(ep, static_cast<f32>(thirds) / 3, [power = thirds, c1 = withBits(slope)](f32 x) {
            const int sign = power < 0 ? -1 : 1;
            const int exponent = std::ilogb(x) * std::abs(power);
            // Rounding down keeps the remainder at 0, 1 or 2, for negative exponents too. For the
            // cube root of 2^-4 the quotient is -2 and the remainder 2, and 2^(2/3) * 2^-2 is
            // 2^(-4/3).
            const auto quotient = static_cast<int>(std::floor(exponent / 3.0));
            const f32 m = std::scalbn(x, -std::ilogb(x));
            // With r a multiple of 1/32 near 1 / m, m * r - 1 is small enough for one linear term,
            // and `entry` makes up for the factor r.
            const f32 r = std::rint(reciprocalEstimate(splat<F32x16>(m))[0] * 32) / 32;
            const auto scale = static_cast<f32>(std::exp2(sign * (exponent - 3 * quotient) / 3.0));
            const auto entry = static_cast<f32>(std::pow(f64{r}, -power / 3.0));
            return fma(scale * fma(m, r, -1.0F), c1, scale) * std::scalbn(entry, sign * quotient);
        });
    }
}

TEST(VectorMathBits, GeneralEpPower) {
    constexpr f32 b = -2.2F;
    expectBits(ep, b, [](f32 x) {
        // The factor 1.5 moves mantissas from 4/3 up to the next exponent, which keeps f between
        // -1/3 and 1/3. A mantissa of 1.4 gives 2.1, so f is 0.7 - 1 = -0.3.
        const int exponent = std::ilogb(x * 1.5);
        const f32 f = std::scalbn(x, -exponent) - 1;
        f32 q = withBits(0x3E2B350C);
        for (const u32 c : {0xBE424B46U, 0x3E4B62C0U, 0xBE7F0F0FU, 0x3EAAAD03U, 0xBF000000U}) {
            q = fma(q, f, withBits(c));
        }
        const auto e = static_cast<f32>(exponent);
        const f32 w = (e * withBits(0x3F317200) + fma(e, withBits(0x35BFBE8E), fma(q * f, f, f))) * b;
        // In double the product of two floats is exact, so `rint` does the only rounding.
        const auto n = static_cast<f32>(std::rint(f64{w} * withBits(0x3FB8AA3B)));
        const f32 r = fma(-n, withBits(0x3F317218), w);
        f32 y = withBits(0x3E2963AC);
        for (const u32 c : {0x3F00F2D6, 0x3F8003DE, 0x3F800000}) y = fma(y, r, withBits(c));
        return std::scalbn(y, static_cast<int>(n));
    });
}

}  // namespace
}  // namespace zmv::test
