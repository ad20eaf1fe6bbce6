// 1 / x: the processor's estimate, alone or after one Newton step.
#include "tone/math/driver.hpp"
#include "tone/math/kernels.hpp"

namespace zmv {
namespace {

Status vsinv_cout_rare(const f32* x, f32* result) {
    *result = 1 / *x;
    // Zero still gets its signed infinity, and the code only reports it.
    return *x == 0 ? MathSingularityCode : NoError;
}

constexpr int zeroOrInfinite = float_class::zero | float_class::infinite;

MathLanes refined(F32x16 x) {
    // The estimate is tested, not x, so that an x too small for its reciprocal to fit is caught
    // too: 1 / 2^-140 is beyond a float, and a Newton step from infinity gives NaN.
    return {refinedReciprocal(x), isOfClass<zeroOrInfinite>(reciprocalEstimate(x))};
}

MathLanes estimated(F32x16 x) {
    // With no Newton step to spoil an infinite estimate, testing x itself is enough.
    return {reciprocalEstimate(x), isOfClass<zeroOrInfinite>(x)};
}

}  // namespace

Status own_zmvs_sInv_X8LAynn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<refined, vsinv_cout_rare>>(pSrc, pDst, len);
}

Status own_zmvs_sInv_X8HAynn(const f32* pSrc, f32* pDst, int len) {
    return own_zmvs_sInv_X8LAynn(pSrc, pDst, len);
}

Status own_zmvs_sInv_X8EPnnn(const f32* pSrc, f32* pDst, int len) {
    return applyFormula<WithHandler<estimated, vsinv_cout_rare>>(pSrc, pDst, len);
}

}  // namespace zmv
