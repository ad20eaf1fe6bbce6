// x^(3/2) of the elements that its vector formulas leave out.
#pragma once

#include "pixel/checks.hpp"

namespace zmv {

// The bit patterns of 2^-83 and 2^84: the formulas cover these and all between.
inline constexpr u32 ThreeHalvesRangeLow = 0x16000000;
inline constexpr u32 ThreeHalvesRangeHigh = 0x69800000;

// A negative x gives MathDomainCode; -0 gives +0.
Status vspow3o2_cout_rare(const f32* x, f32* result);

}  // namespace zmv
