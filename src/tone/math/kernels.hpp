// Functions of every element of a float array, in three flavours of accuracy:
//
//     HA  within one unit in the last place
//     LA  within a few
//     EP  within a relative error of 2^-12
//
// Source and destination are the same array or do not overlap, which the sanitized builds check. A kernel
// returns SizeError for a length below 1, then NullPointerError. Otherwise it computes every element in a
// MathEnvironment, and returns the last MathSingularityCode or MathDomainCode that an element gave, or
// NoError.
//
// The reciprocals, the roots and the general HA power start from one of the processor's 14-bit estimates, so
// their last bits are not the same in the portable build. No export reaches them.
#pragma once

#include "pixel/checks.hpp"

namespace zmv {

using MathKernel = Status(const f32* pSrc, f32* pDst, int len);
using PowerKernel = Status(const f32* pSrc, f32* pDst, int len, f32 b);

// ---- x^b. Small whole exponents are multiplied out, and those of the kernels further down are handed over.

PowerKernel own_zmvs_sPowx_X8LAynn;
PowerKernel own_zmvs_sPowx_X8HAynn;
PowerKernel own_zmvs_sPowx_X8EPnnn;

inline constexpr std::array<PowerKernel*, 3> own_zmvs_sPowx_X8_ttab = {
    own_zmvs_sPowx_X8LAynn, own_zmvs_sPowx_X8HAynn, own_zmvs_sPowx_X8EPnnn};

// Always the first flavour of the table.
PowerKernel q5_zmvsPowx_32f_A21;

// ---- 1 / x. A zero is a singularity.

MathKernel own_zmvs_sInv_X8LAynn;
MathKernel own_zmvs_sInv_X8HAynn;
MathKernel own_zmvs_sInv_X8EPnnn;

// ---- x^(1/2). Here and in the next two groups, a negative x is outside the domain, but -0 is not.

MathKernel own_zmvs_sSqrt_X8LAynn;
MathKernel own_zmvs_sSqrt_X8HAynn;
MathKernel own_zmvs_sSqrt_X8EPnnn;

// ---- x^(-1/2). A zero is a singularity.

MathKernel own_zmvs_sInvSqrt_X8LAynn;
MathKernel own_zmvs_sInvSqrt_X8HAynn;
MathKernel own_zmvs_sInvSqrt_X8EPnnn;

// ---- x^(3/2)

MathKernel own_zmvs_sPow3o2_X8LAynn;
MathKernel own_zmvs_sPow3o2_X8HAynn;
MathKernel own_zmvs_sPow3o2_X8EPnnn;

// ---- The real cube root, its reciprocal, for which a zero is a singularity, and its square.

MathKernel own_zmvs_sCbrt_X8EPnnn;
MathKernel own_zmvs_sInvCbrt_X8EPnnn;
MathKernel own_zmvs_sPow2o3_X8EPnnn;

}  // namespace zmv
