// Copies of the planes that a conversion leaves as they are.
#pragma once

#include "pixel/planar.hpp"

namespace zmv::chroma {

// The rows must not overlap, which the sanitized builds check. With `nonTemporal`, whole cache lines go past
// the caches, and a fence follows.
void q5_ownccCopy_8u_C1_B1(const u8* pSrc, u8* pDst, u32 len, int nonTemporal);

// Copies nothing for a height below 1.
void copyPlane(Plane<const u8> source, Plane<u8> destination, Size size);

}  // namespace zmv::chroma
