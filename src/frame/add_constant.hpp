// Adding a constant to an array, or subtracting one. Both work in place, and a zero constant copies the bits.
// Each returns NullPointerError for a null pointer, then SizeError for a length below 1.
#pragma once

#include "pixel/checks.hpp"

namespace zmv {

// value + pSrc[i]
Status q5_zmvsAddC_32f(const f32* pSrc, f32* pDst, int len, f32 value);

// pSrc[i] - value
Status q5_zmvsSubC_32f(const f32* pSrc, f32* pDst, int len, f32 value);

}  // namespace zmv
