// x^b as e^(b ln x) to about 12 bits, with two polynomials and no table: the formula of the EP power kernel.
#pragma once

#include "tone/math/power_formula.hpp"

namespace zmv {

struct PowerEp : PowerFormula {
    // An exponent that is not finite makes every product, and so every lane, special.
    MathLanes operator()(F32x16 x) const {
        constexpr f32 largestProduct = 87.30078125F;  // just under 126 ln 2, so that all results are normal
        const F32x16 product = logarithm(x) * exponent;
        return {exponential(product), specialBases(x) | beyond(product, largestProduct)};
    }

private:
    static F32x16 logarithm(F32x16 x) {
        // x = (1 + f) 2^e, with 1 + f from 2/3 up to 4/3.
        constexpr auto twoThirds = std::bit_cast<u32>(0.666666687F);
        const U32x16 offset = as<U32x16>(x) - twoThirds;
        const F32x16 e = toFloat(as<I32x16>(offset) >> 23);
        const F32x16 f = as<F32x16>((offset & 0x007FFFFF) + twoThirds) - 1;
        const F32x16 series =
            polynomial(f, 0.167194545F, -0.18974027F, 0.198618889F, -0.249080881F, 0.333351225F, -0.5F);
        return e * 0.693145752F + fma(e, 1.42860677e-06F, fma(series * f, f, f));
    }

    static F32x16 exponential(F32x16 power) {
        const F32x16 doublings = nearestDoublings(power);
        const F32x16 rest = fma(doublings, -0.693147182F, power);
        return timesPowerOfTwo(polynomial(rest, 0.165419281F, 0.503705382F, 1.00011802F, 1.0F), doublings);
    }
};

}  // namespace zmv
