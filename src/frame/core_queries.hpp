// The two questions that the library asks of the core library. It keeps neither answer.
#pragma once

#include <optional>

#include "core/zmvcore.h"

namespace zmv {

inline bool hasVbmi() {
    return ownGetFeature(FeatureVbmi) != 0;
}

inline std::optional<int> largestCacheBytes() {
    int bytes = 0;
    if (zmvGetMaxCacheSizeB(&bytes) != 0) return std::nullopt;
    return bytes;
}

}  // namespace zmv
