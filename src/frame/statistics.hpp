// Maximum, sum and mean of a one-channel region. Steps count bytes.
// Each returns NullPointerError for a null pointer, then SizeError for a width or height below 1.
#pragma once

#include "pixel/checks.hpp"

namespace zmv {

// sumInDouble sums in 64-bit floats. Any other hint sums in 32-bit floats, unless rows have at most 16
// samples.
using SumHint = int;
inline constexpr SumHint sumInSingle = 1;
inline constexpr SumHint sumInDouble = 2;

// A NaN displaces the maximum so far of its lane, and is displaced by that lane's next sample.
Status q5_zmviMax_32f_C1R(const f32* pSrc, int srcStep, RoiSize roiSize, f32* pMax);

// The order of the additions, and so the last bits, depend on the address of each row.
Status q5_zmviSum_32f_C1R(const f32* pSrc, int srcStep, RoiSize roiSize, f64* pSum, SumHint hint);
Status q5_zmviMean_32f_C1R(const f32* pSrc, int srcStep, RoiSize roiSize, f64* pMean, SumHint hint);

// Whether a mean of `roiSize` from a sum in 32-bit floats may have lost its sum to an overflow: the mean is
// not finite, or the sum reached the largest float, where a rounding mode towards zero holds a positive
// overflow.
bool mayHaveOverflowed(f64 mean, RoiSize roiSize);

}  // namespace zmv
