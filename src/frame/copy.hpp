// Copies of arrays and of 8-bit regions. Source and destination are the same memory or do not overlap,
// which the sanitized builds check, a region's row by row. Each returns NullPointerError for a null pointer,
// then SizeError for a length, width or height below 1.
#pragma once

#include "pixel/checks.hpp"

namespace zmv {

Status q5_zmvsCopy_8u(const u8* pSrc, u8* pDst, int len);

// For f32 and i32. Elements move as bit patterns.
template <OneOf<f32, i32> T>
Status q5_zmvsCopy(const T* pSrc, T* pDst, int len);

Status q5_zmviCopy_8u_C1R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize);
Status q5_zmviCopy_8u_C1R_L(const u8* pSrc, i64 srcStep, u8* pDst, i64 dstStep, RoiSizeL roiSize);

}  // namespace zmv
