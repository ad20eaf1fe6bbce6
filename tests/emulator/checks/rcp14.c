// VRCP14PS and VRCP14PD against their documented semantics: a relative error below 2^-14 (subnormal results
// included, as MXCSR.FTZ is clear), 2^-n for 2^n, infinity for zero and for inputs so small that the
// reciprocal would not fit, zero for infinity, and NaNs kept quiet. Exits 0 when all hold, and names the
// first failure of each kind otherwise.
#include <immintrin.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>

#include "estimates.h"

static float rcp_ps(float x) {
    float lanes[16];
    for (int i = 0; i < 16; ++i) lanes[i] = x;
    _mm512_storeu_ps(lanes, _mm512_rcp14_ps(_mm512_loadu_ps(lanes)));
    return lanes[15];
}

static double rcp_pd(double x) {
    double lanes[8];
    for (int i = 0; i < 8; ++i) lanes[i] = x;
    _mm512_storeu_pd(lanes, _mm512_rcp14_pd(_mm512_loadu_pd(lanes)));
    return lanes[7];
}

// The relative error of `result` as an estimate of 1 / x, in long double, which holds both types' results
// exactly.
static int within_bound(long double x, long double result) {
    const long double exact = 1.0L / x;
    return isfinite(result) && fabsl(result - exact) < ldexpl(fabsl(exact), -14);
}

// Every 16-bit leading part of the fraction, at both ends and the middle of the values that share it.
static void sweep_ps(uint32_t exponent) {
    static const uint32_t tails[] = {0x00, 0x40, 0x7F};
    float inputs[16], results[16];
    int count = 0;
    for (uint32_t lead = 0; lead < 0x10000; ++lead) {
        for (int t = 0; t < 3; ++t) {
            const uint32_t fraction = lead << 7 | tails[t];
            if (exponent == 0 && fraction <= 0x200000) continue;  // no finite reciprocal
            inputs[count++] = f32(exponent << 23 | fraction);
            if (count < 16) continue;
            _mm512_storeu_ps(results, _mm512_rcp14_ps(_mm512_loadu_ps(inputs)));
            for (int i = 0; i < 16; ++i)
                if (!within_bound(inputs[i], results[i]))
                    fail("error bound (ps)", inputs[i], results[i], 1.0 / inputs[i]);
            count = 0;
        }
    }
}

static void sweep_pd(uint64_t exponent) {
    static const uint64_t tails[] = {0, 1ULL << 35, (1ULL << 36) - 1};
    double inputs[8], results[8];
    int count = 0;
    for (uint64_t lead = 0; lead < 0x10000; ++lead) {
        for (int t = 0; t < 3; ++t) {
            const uint64_t fraction = lead << 36 | tails[t];
            if (exponent == 0 && fraction <= 1ULL << 50) continue;
            inputs[count++] = f64(exponent << 52 | fraction);
            if (count < 8) continue;
            _mm512_storeu_pd(results, _mm512_rcp14_pd(_mm512_loadu_pd(inputs)));
            for (int i = 0; i < 8; ++i)
                if (!within_bound(inputs[i], results[i]))
                    fail("error bound (pd)", inputs[i], results[i], 1.0 / inputs[i]);
            count = 0;
        }
    }
}

int main(void) {
    checked = "vrcp14";
    // Smallest normal input, around one, large inputs, and the two exponents whose reciprocals are subnormal.
    static const uint32_t exponents_ps[] = {0, 1, 2, 126, 127, 128, 200, 252, 253, 254};
    for (unsigned e = 0; e < sizeof exponents_ps / sizeof exponents_ps[0]; ++e) sweep_ps(exponents_ps[e]);
    static const uint64_t exponents_pd[] = {0, 1, 2, 1022, 1023, 1024, 1800, 2044, 2045, 2046};
    for (unsigned e = 0; e < sizeof exponents_pd / sizeof exponents_pd[0]; ++e) sweep_pd(exponents_pd[e]);

    // Powers of two are exact, down to the subnormal 2^-127 and 2^-1023; below 2^-128 and 2^-1024 the
    // reciprocal overflows to infinity.
    for (int n = -149; n <= 127; ++n) {
        const float x = ldexpf(1, n), expected = n <= -128 ? INFINITY : ldexpf(1, -n);
        if (rcp_ps(x) != expected) fail("power of two (ps)", x, rcp_ps(x), expected);
        if (rcp_ps(-x) != -expected) fail("power of two (ps)", -x, rcp_ps(-x), -expected);
    }
    for (int n = -1074; n <= 1023; ++n) {
        const double x = ldexp(1, n), expected = n <= -1024 ? INFINITY : ldexp(1, -n);
        if (rcp_pd(x) != expected) fail("power of two (pd)", x, rcp_pd(x), expected);
        if (rcp_pd(-x) != -expected) fail("power of two (pd)", -x, rcp_pd(-x), -expected);
    }

    // Zero and infinity keep their sign; a quiet NaN comes back unchanged, a signalling one quietened.
    static const float specials_ps[][2] = {
        {0.0F, INFINITY}, {-0.0F, -INFINITY}, {INFINITY, 0.0F}, {-INFINITY, -0.0F}};
    for (int i = 0; i < 4; ++i)
        if (bits32(rcp_ps(specials_ps[i][0])) != bits32(specials_ps[i][1]))
            fail("special value (ps)", specials_ps[i][0], rcp_ps(specials_ps[i][0]), specials_ps[i][1]);
    static const double specials_pd[][2] = {
        {0.0, INFINITY}, {-0.0, -INFINITY}, {INFINITY, 0.0}, {-INFINITY, -0.0}};
    for (int i = 0; i < 4; ++i)
        if (bits64(rcp_pd(specials_pd[i][0])) != bits64(specials_pd[i][1]))
            fail("special value (pd)", specials_pd[i][0], rcp_pd(specials_pd[i][0]), specials_pd[i][1]);
    if (bits32(rcp_ps(f32(0x7FC01234))) != 0x7FC01234)
        fail("quiet NaN (ps)", NAN, rcp_ps(f32(0x7FC01234)), NAN);
    if (bits32(rcp_ps(f32(0xFF801234))) != 0xFFC01234)
        fail("signalling NaN (ps)", NAN, rcp_ps(f32(0xFF801234)), NAN);
    if (bits64(rcp_pd(f64(0x7FF8000000001234))) != 0x7FF8000000001234)
        fail("quiet NaN (pd)", NAN, rcp_pd(f64(0x7FF8000000001234)), NAN);
    if (bits64(rcp_pd(f64(0xFFF0000000001234))) != 0xFFF8000000001234)
        fail("signalling NaN (pd)", NAN, rcp_pd(f64(0xFFF0000000001234)), NAN);

    if (failures) printf("vrcp14: %d failures\n", failures);
    return failures != 0;
}
