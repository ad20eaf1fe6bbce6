// Fills of arrays and of 8-bit regions.
// Each service returns NullPointerError for a null pointer, then SizeError for a length, width or height
// below 1.
#pragma once

#include "pixel/checks.hpp"

namespace zmv {

// The value keeps its bits, also a NaN or a negative zero.
Status q5_zmvsSet_32f(f32 value, f32* pDst, int len);

Status q5_zmviSet_8u_C1R(u8 value, u8* pDst, int dstStep, RoiSize roiSize);

// A fill that never streams and checks nothing. The array may have any alignment.
template <OneOf<u8, u16, u32> T>
void q5_ownsSet(T pattern, void* pDst, i64 len);

}  // namespace zmv
