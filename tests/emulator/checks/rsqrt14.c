// VRSQRT14PS and VRSQRT14PD against their documented semantics: a relative error below 2^-14 (subnormal
// inputs included, as MXCSR.DAZ is clear), 2^-n for 2^2n, infinity of the sign for zero, zero for infinity,
// the indefinite NaN for negative inputs, and NaNs kept quiet. Exits 0 when all hold, and names the first
// failures otherwise.
#include <immintrin.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>

#include "estimates.h"

static float rsqrt_ps(float x) {
    float lanes[16];
    for (int i = 0; i < 16; ++i) lanes[i] = x;
    _mm512_storeu_ps(lanes, _mm512_rsqrt14_ps(_mm512_loadu_ps(lanes)));
    return lanes[15];
}

static double rsqrt_pd(double x) {
    double lanes[8];
    for (int i = 0; i < 8; ++i) lanes[i] = x;
    _mm512_storeu_pd(lanes, _mm512_rsqrt14_pd(_mm512_loadu_pd(lanes)));
    return lanes[7];
}

static int within_bound(long double x, long double result) {
    const long double exact = 1.0L / sqrtl(x);
    return isfinite(result) && fabsl(result - exact) < ldexpl(exact, -14);
}

// Every 15-bit leading part of the fraction, at both ends and the middle of the values that share it.
static void sweep_ps(uint32_t exponent) {
    static const uint32_t tails[] = {0x00, 0x80, 0xFF};
    float inputs[16], results[16];
    int count = 0;
    for (uint32_t lead = 0; lead < 0x8000; ++lead) {
        for (int t = 0; t < 3; ++t) {
            const uint32_t fraction = lead << 8 | tails[t];
            if (exponent == 0 && fraction == 0) continue;
            inputs[count++] = f32(exponent << 23 | fraction);
            if (count < 16) continue;
            _mm512_storeu_ps(results, _mm512_rsqrt14_ps(_mm512_loadu_ps(inputs)));
            for (int i = 0; i < 16; ++i)
                if (!within_bound(inputs[i], results[i]))
                    fail("error bound (ps)", inputs[i], results[i], 1.0 / sqrt(inputs[i]));
            count = 0;
        }
    }
}

static void sweep_pd(uint64_t exponent) {
    static const uint64_t tails[] = {0, 1ULL << 36, (1ULL << 37) - 1};
    double inputs[8], results[8];
    int count = 0;
    for (uint64_t lead = 0; lead < 0x8000; ++lead) {
        for (int t = 0; t < 3; ++t) {
            const uint64_t fraction = lead << 37 | tails[t];
            if (exponent == 0 && fraction == 0) continue;
            inputs[count++] = f64(exponent << 52 | fraction);
            if (count < 8) continue;
            _mm512_storeu_pd(results, _mm512_rsqrt14_pd(_mm512_loadu_pd(inputs)));
            for (int i = 0; i < 8; ++i)
                if (!within_bound(inputs[i], results[i]))
                    fail("error bound (pd)", inputs[i], results[i], 1.0 / sqrt(inputs[i]));
            count = 0;
        }
    }
}

int main(void) {
    checked = "vrsqrt14";
    // Both parities of the exponent, subnormal inputs among them.
    static const uint32_t exponents_ps[] = {0, 1, 2, 126, 127, 128, 129, 253, 254};
    for (unsigned e = 0; e < sizeof exponents_ps / sizeof exponents_ps[0]; ++e) sweep_ps(exponents_ps[e]);
    static const uint64_t exponents_pd[] = {0, 1, 2, 1022, 1023, 1024, 1025, 2045, 2046};
    for (unsigned e = 0; e < sizeof exponents_pd / sizeof exponents_pd[0]; ++e) sweep_pd(exponents_pd[e]);

    // An even power of two has an exact result; an odd one is within the bound like any other input.
    for (int n = -149; n <= 127; ++n) {
        const float x = ldexpf(1, n), result = rsqrt_ps(x);
        if (n % 2 == 0 ? result != ldexpf(1, -n / 2) : !within_bound(x, result))
            fail("power of two (ps)", x, result, 1.0 / sqrt(x));
    }
    for (int n = -1074; n <= 1023; ++n) {
        const double x = ldexp(1, n), result = rsqrt_pd(x);
        if (n % 2 == 0 ? result != ldexp(1, -n / 2) : !within_bound(x, result))
            fail("power of two (pd)", x, result, 1.0 / sqrt(x));
    }

    static const float specials_ps[][2] = {{0.0F, INFINITY}, {-0.0F, -INFINITY}, {INFINITY, 0.0F}};
    for (int i = 0; i < 3; ++i)
        if (bits32(rsqrt_ps(specials_ps[i][0])) != bits32(specials_ps[i][1]))
            fail("special value (ps)", specials_ps[i][0], rsqrt_ps(specials_ps[i][0]), specials_ps[i][1]);
    static const double specials_pd[][2] = {{0.0, INFINITY}, {-0.0, -INFINITY}, {INFINITY, 0.0}};
    for (int i = 0; i < 3; ++i)
        if (bits64(rsqrt_pd(specials_pd[i][0])) != bits64(specials_pd[i][1]))
            fail("special value (pd)", specials_pd[i][0], rsqrt_pd(specials_pd[i][0]), specials_pd[i][1]);
    // Below zero, the result is the indefinite NaN: a negative normal, a negative subnormal and minus
    // infinity.
    static const float negatives_ps[] = {-2.0F, -0x1p-140F, -INFINITY};
    for (int i = 0; i < 3; ++i)
        if (bits32(rsqrt_ps(negatives_ps[i])) != 0xFFC00000)
            fail("negative (ps)", negatives_ps[i], rsqrt_ps(negatives_ps[i]), NAN);
    static const double negatives_pd[] = {-2.0, -0x1p-1060, -INFINITY};
    for (int i = 0; i < 3; ++i)
        if (bits64(rsqrt_pd(negatives_pd[i])) != 0xFFF8000000000000)
            fail("negative (pd)", negatives_pd[i], rsqrt_pd(negatives_pd[i]), NAN);
    if (bits32(rsqrt_ps(f32(0x7FC01234))) != 0x7FC01234)
        fail("quiet NaN (ps)", NAN, rsqrt_ps(f32(0x7FC01234)), NAN);
    if (bits32(rsqrt_ps(f32(0xFF801234))) != 0xFFC01234)
        fail("signalling NaN (ps)", NAN, rsqrt_ps(f32(0xFF801234)), NAN);
    if (bits64(rsqrt_pd(f64(0x7FF8000000001234))) != 0x7FF8000000001234)
        fail("quiet NaN (pd)", NAN, rsqrt_pd(f64(0x7FF8000000001234)), NAN);
    if (bits64(rsqrt_pd(f64(0xFFF0000000001234))) != 0xFFF8000000001234)
        fail("signalling NaN (pd)", NAN, rsqrt_pd(f64(0xFFF0000000001234)), NAN);

    if (failures) printf("vrsqrt14: %d failures\n", failures);
    return failures != 0;
}
