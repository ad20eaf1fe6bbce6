// x^(1/2), x^(-1/2) and x^(3/2), all from the processor's estimate of x^(-1/2). EP takes the estimate as it
// is, LA makes one Newton step, and HA makes it from an exact residual.
#include "tone/math/driver.hpp"
#include "tone/math/kernels.hpp"
#include "tone/math/three_halves_handler.hpp"

namespace zmv {
namespace {

// The start of every formula.
struct Estimates {
    // The order of these fields matters: each is initialized from those before it, and the
    // structured bindings below unpack them by position.
    F32x16 inverse;  // x^(-1/2)
    F32x16 halfInverse;
    F32x16 root;
    F32x16 shortfall;  // the fraction by which all three are too small

    // If the estimate is (1 - e) / sqrt(x), then root * halfInverse is (1 - e)^2 / 2, about 1/2 -
    // e, so taking it from 1/2 leaves e.
    explicit Estimates(F32x16 x)
        : inverse(reciprocalSqrtEstimate(x)),
          halfInverse(inverse * 0.5F),
          root(x * inverse),
          shortfall(fma(-root, halfInverse, splat<F32x16>(0.5F))) {}

    // One Newton step. It serves inverse, halfInverse and root alike, since all three are short by
    // the same fraction.
    F32x16 refined(F32x16 estimate) const { return fma(shortfall, estimate, estimate); }
};

// ---- x^(1/2)

// A NaN finds its own way through the formulas.
MathLanes forPositiveAndFinite(F32x16 x, F32x16 value) {
    // Zero and infinity must be left out because their estimates are infinite and zero, and x *
    // inverse would then be NaN.
    return {value, isOfClass<float_class::zero | float_class::infinite | float_class::negativeFinite>(x)};
}

// A zero or positive infinity is its own root. -0 is not less than 0, so it keeps its sign and
// raises no code.
Status vssqrt_cout_rare(const f32* x, f32* result) {
    *result = *x < 0 ? defaultNan : *x;
    return *x < 0 ? MathDomainCode : NoError;
}

MathLanes rootLa(F32x16 x) {
    const Estimates estimates(x);
    return forPositiveAndFinite(x, estimates.refined(estimates.root));
}

// The residual of a tiny x would underflow, so it is formed 2^78 times as large.
MathLanes rootHa(F32x16 x) {
    const auto [inverse, halfInverse, root, shortfall] = Estimates(x);
    // An inverse above 2^39 means an x below about 2^-78.
    const Mask tiny = less(splat<F32x16>(0x1p39F), inverse);
    const auto scaled = [&](F32x16 value, f32 factor) { return select(tiny, value * factor, value); };
    const F32x16 scaledRoot = scaled(root, 0x1p39F);
    const F32x16 residual = fma(-scaledRoot, scaledRoot, scaled(x, 0x1p78F));
    // Adds (x - root^2) / (2 sqrt(x)). The scales cancel: for x = 2^-100 the root 2^-50 becomes
    // 2^-11 and x becomes 2^-22, so the residual is 2^78 times too large, and halfInverse goes
    // from 2^49 to 2^-29 to make up for it.
    return forPositiveAndFinite(x, fma(scaled(halfInverse, 0x1p-78F), residual, root));
}

MathLanes rootEp(F32x16 x) {
    return forPositiveAndFinite(x, Estimates(x).root);
}

// ---- x^(-1/2)

Status vsinvsqrt_cout_rare(const f32* x, f32* result) {
    *result = *x < 0 ? defaultNan : 1 / *x;
    // The result is already an infinity with the sign of the zero. This test comes first only to
    // choose the code, as a zero is not negative.
    if (*x == 0) return MathSingularityCode;
    return *x < 0 ? MathDomainCode : NoError;
}

MathLanes inverseRootLa(F32x16 x) {
    const Estimates estimates(x);
    return forPositiveAndFinite(x, estimates.refined(estimates.inverse));
}

MathLanes inverseRootHa(F32x16 x) {
    const auto [inverse, halfInverse, root, shortfall] = Estimates(x);
    // The shortfall was formed from a rounded root. The inner fma recovers what that rounding
    // lost, x * inverse - root, and the outer one takes its share, times halfInverse, off the
    // shortfall.
    const F32x16 exactShortfall = fma(-halfInverse, fma(inverse, x, -root), shortfall);
    return forPositiveAndFinite(x, fma(exactShortfall, inverse, inverse));
}

MathLanes inverseRootEp(F32x16 x) {
    return forPositiveAndFinite(x, Estimates(x).inverse);
}

// ---- x^(3/2)

MathLanes forNormalResults(F32x16 x, F32x16 value) {
    // As an unsigned number, the pattern of a negative float is above that of any positive one, so
    // a single range test can judge sign and size together.
    return {value, bitsOutside(x, ThreeHalvesRangeLow, ThreeHalvesRangeHigh)};
}

MathLanes threeHalvesLa(F32x16 x) {
    // Only the value of rootLa is used; its special lanes are dropped, since the range test on x
    // decides here.
    return forNormalResults(x, rootLa(x).value * x);
}

MathLanes threeHalvesHa(F32x16 x) {
    const Estimates estimates(x);
    const F32x16 root = estimates.refined(estimates.root);
    // What the root still lacks, (x - root^2) / (2 sqrt(x)), times x. The final fma adds it to
    // root * x before that product is rounded.
    const F32x16 correction = fma(-root, root, x) * (estimates.refined(estimates.halfInverse) * x);
    return forNormalResults(x, fma(root, x, correction));
}

MathLanes threeHalvesEp(F32x16 x) {
    return forNormalResults(x, Estimates(x).root * x);
}

}  // namespace

Status own_zmvs_sSqrt_X8LAynn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<rootLa, vssqrt_cout_rare>>(pSrc, pDst, len);
}

Status own_zmvs_sSqrt_X8HAynn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<rootHa, vssqrt_cout_rare>>(pSrc, pDst, len);
}

Status own_zmvs_sSqrt_X8EPnnn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<rootEp, vssqrt_cout_rare>>(pSrc, pDst, len);
}

Status own_zmvs_sInvSqrt_X8LAynn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<inverseRootLa, vsinvsqrt_cout_rare>>(pSrc, pDst, len);
}

Status own_zmvs_sInvSqrt_X8HAynn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<inverseRootHa, vsinvsqrt_cout_rare>>(pSrc, pDst, len);
}

Status own_zmvs_sInvSqrt_X8EPnnn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<inverseRootEp, vsinvsqrt_cout_rare>>(pSrc, pDst, len);
}

// Unlike the other handlers here, this one also computes ordinary powers: a small positive x can
// lie below the formula's range and still have a result other than zero.
Status own_zmvs_sPow3o2_X8LAynn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<threeHalvesLa, vspow3o2_cout_rare>>(pSrc, pDst, len);
}

Status own_zmvs_sPow3o2_X8HAynn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<threeHalvesHa, vspow3o2_cout_rare>>(pSrc, pDst, len);
}

Status own_zmvs_sPow3o2_X8EPnnn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<threeHalvesEp, vspow3o2_cout_rare>>(pSrc, pDst, len);
}

}  // namespace zmv
