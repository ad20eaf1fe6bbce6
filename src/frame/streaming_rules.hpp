// When a copy or a fill stores past the caches. Below its fixed threshold none asks the core library, and
// none streams if the question fails.
#pragma once

#include <bit>

#include "frame/core_queries.hpp"
#include "pixel/walk.hpp"

namespace zmv {

inline constexpr i64 ImageCopyStreamingThreshold = 0x300000;
inline constexpr i64 VectorCopyStreamingThreshold = 0x400000;
inline constexpr i64 ImageFillStreamingThreshold = 0x600000;
inline constexpr i64 VectorFillStreamingThreshold = 0x200000;

// Source and destination together would fill the largest cache.
inline bool copyStreams(i64 bytes, i64 threshold) {
    if (bytes <= threshold) return false;
    const auto cache = largestCacheBytes();
    return cache && bytes >= (*cache >> 1);
}

inline bool arrayFillStreams(const f32* to, i64 bytes) {
    if (bytes <= VectorFillStreamingThreshold || misalignment(to, bytesOf<f32>) != 0) return false;
    const int cache = largestCacheBytes().value_or(0);
    return cache > 0 && bytes > cache;
}

inline bool imageFillStreams(Size size) {
    if (std::bit_width<u64>(size.width) + std::bit_width<u64>(size.height) >= 32) return true;
    const i64 bytes = size.width * size.height;
    if (bytes <= ImageFillStreamingThreshold) return false;
    const auto cache = largestCacheBytes();
    return cache && bytes >= *cache;
}

}  // namespace zmv
