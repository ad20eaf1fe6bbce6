// The power kernels: which exponents each flavour serves by something quicker than its general formula.
#include "frame/copy.hpp"
#include "frame/fill.hpp"
#include "tone/math/driver.hpp"
#include "tone/math/kernels.hpp"
#include "tone/math/power_ep.hpp"
#include "tone/math/power_ha.hpp"
#include "tone/math/power_la.hpp"

namespace zmv {
namespace {

// The choices that power() makes for one accuracy: which exponents have a kernel of their own, and
// which kernel takes the rest.
struct Flavour {
    // Both ends are included, and the range also holds 0 and 1, which need no arithmetic.
    int lowestWhole;  // the whole exponents that are multiplied out
    int highestWhole;
    // Also the last step of the whole powers below -1.
    MathKernel* reciprocal;
    MathKernel* root;
    MathKernel* inverseRoot;
    MathKernel* threeHalves;
    PowerKernel* general;
};

constexpr Flavour la{.lowestWhole = -4,
                     .highestWhole = 9,
                     .reciprocal = own_zmvs_sInv_X8LAynn,
                     .root = own_zmvs_sSqrt_X8LAynn,
                     .inverseRoot = own_zmvs_sInvSqrt_X8LAynn,
                     .threeHalves = own_zmvs_sPow3o2_X8LAynn,
                     .general = applyFormula<PowerLa, f32>};

// The range is narrow so that a chain rounds only once: exponent 2 is a single product, while 3
// already goes to the general formula.
constexpr Flavour ha{.lowestWhole = -1,
                     .highestWhole = 2,
                     .reciprocal = own_zmvs_sInv_X8HAynn,
                     .root = own_zmvs_sSqrt_X8HAynn,
                     .inverseRoot = own_zmvs_sInvSqrt_X8HAynn,
                     .threeHalves = own_zmvs_sPow3o2_X8HAynn,
                     .general = applyFormula<PowerHa, f32>};

constexpr Flavour ep{.lowestWhole = -4,
                     .highestWhole = 9,
                     .reciprocal = own_zmvs_sInv_X8EPnnn,
                     .root = own_zmvs_sSqrt_X8EPnnn,
                     .inverseRoot = own_zmvs_sInvSqrt_X8EPnnn,
                     .threeHalves = own_zmvs_sPow3o2_X8EPnnn,
                     .general = applyFormula<PowerEp, f32>};

// One factor after another. Repeated squaring would round otherwise.
struct Chain {
    // At least 2 in the calls below.
    int factors;

    F32x16 operator()(F32x16 x) const {
        F32x16 product = x;
        // Starts at 1 because product already holds the first factor: 4 factors take three
        // multiplications.
        for (int i = 1; i < factors; ++i) product *= x;
        return product;
    }
};

// Exponents other than 0 and 1 leave the argument checks to the kernels they call.
Status wholePower(const Flavour& flavour, const f32* pSrc, f32* pDst, int len, int exponent) {
    if (exponent == -1) return flavour.reciprocal(pSrc, pDst, len);
    if (exponent < 0) {
        const Status status = applyFormula<Chain>(pSrc, pDst, len, -exponent);
        // The second pass works in place on the products: for x = 2 and exponent -3, pDst holds 8,
        // then 0.125. If the first pass fails its checks, pDst is not touched again.
        return status != NoError ? status : flavour.reciprocal(pDst, pDst, len);
    }
    if (exponent > 1) return applyFormula<Chain>(pSrc, pDst, len, exponent);

    // No kernel runs for 0 and 1, so the checks are made here, before the environment is changed.
    if (const Status status = checkArrays(pSrc, pDst, len); status != NoError) return status;
    const MathEnvironment environment;  // for what it does to the caller's flags
    // Exponent 0 gives 1 for every element, even a NaN, as the source is not read.
    return exponent == 0 ? q5_zmvsSet_32f(1, pDst, len) : q5_zmvsCopy(pSrc, pDst, len);
}

// By their bits: the caller's environment, which is still in force, might take a subnormal for zero or trap
// on a NaN.
bool same(f32 a, f32 b) {
    return as<u32>(a) == as<u32>(b);
}

Status power(const Flavour& flavour, const f32* pSrc, f32* pDst, int len, f32 b) {
    if (same(b, 0.5F)) return flavour.root(pSrc, pDst, len);
    if (same(b, -0.5F)) return flavour.inverseRoot(pSrc, pDst, len);
    if (same(b, 1.5F)) return flavour.threeHalves(pSrc, pDst, len);
    // Its bits differ from those of +0, so the loop below would miss it.
    if (same(b, -0.0F)) return wholePower(flavour, pSrc, pDst, len, 0);
    for (int whole = flavour.lowestWhole; whole <= flavour.highestWhole; ++whole) {
        if (same(b, static_cast<f32>(whole))) return wholePower(flavour, pSrc, pDst, len, whole);
    }
    // Takes fractions such as 2.5, whole numbers outside the range, infinities and NaN.
    return flavour.general(pSrc, pDst, len, b);
}

}  // namespace

Status own_zmvs_sPowx_X8LAynn(const f32* pSrc, f32* pDst, int len, f32 b) {
    return power(la, pSrc, pDst, len, b);
}

Status own_zmvs_sPowx_X8HAynn(const f32* pSrc, f32* pDst, int len, f32 b) {
    return power(ha, pSrc, pDst, len, b);
}

Status own_zmvs_sPowx_X8EPnnn(const f32* pSrc, f32* pDst, int len, f32 b) {
    // Only these exact floats are caught. A neighbouring value, or -2/3, goes on to power().
    if (same(b, 0.333333343F)) return own_zmvs_sCbrt_X8EPnnn(pSrc, pDst, len);
    if (same(b, -0.333333343F)) return own_zmvs_sInvCbrt_X8EPnnn(pSrc, pDst, len);
    if (same(b, 0.666666687F)) return own_zmvs_sPow2o3_X8EPnnn(pSrc, pDst, len);
    return power(ep, pSrc, pDst, len, b);
}

Status q5_zmvsPowx_32f_A21(const f32* pSrc, f32* pDst, int len, f32 b) {
    // Entry 0 is the LA kernel, so whole exponents from -4 to 9 are multiplied out here too.
    return own_zmvs_sPowx_X8_ttab[0](pSrc, pDst, len, b);
}

}  // namespace zmv
