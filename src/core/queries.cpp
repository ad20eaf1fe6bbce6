#include <algorithm>
#include <atomic>

#include "core/identification.hpp"
#include "core/zmvcore.h"

namespace zmv {
namespace {

int detectFeatures() {
    const bool vbmi = systemSaves(avxState | avx512State) && bitField(identifyIfPresent(7).ecx, 1) != 0;
    return vbmi ? FeatureVbmi : 0;
}

// The largest of the caches that a leaf lists, one to a subleaf.
std::uint64_t largestListedCache(std::uint32_t leaf) {
    constexpr std::uint32_t mostCaches = 16;
    std::uint64_t largest = 0;
    for (std::uint32_t index = 0; index < mostCaches; ++index) {
        const Leaf cache = identifyIfPresent(leaf, index);
        if (bitField(cache.eax, 0, 5) == 0) break;
        const std::uint64_t ways = bitField(cache.ebx, 22, 10) + 1;
        const std::uint64_t partitions = bitField(cache.ebx, 12, 10) + 1;
        const std::uint64_t lineBytes = bitField(cache.ebx, 0, 12) + 1;
        const std::uint64_t sets = std::uint64_t{cache.ecx} + 1;
        largest = std::max(largest, ways * partitions * lineBytes * sets);
    }
    return largest;
}

// Processors describe their caches in one of three places. 0 if this one uses none.
int detectLargestCache() {
    std::uint64_t bytes = std::max(largestListedCache(4), largestListedCache(0x8000001D));
    if (bytes == 0) {
        const Leaf sizes = identifyIfPresent(0x80000006);
        const std::uint64_t secondLevelKiB = bitField(sizes.ecx, 16, 16);
        const std::uint64_t thirdLevelKiB = std::uint64_t{512} * bitField(sizes.edx, 18, 14);
        bytes = 1024 * std::max(secondLevelKiB, thirdLevelKiB);
    }
    return static_cast<int>(std::min<std::uint64_t>(bytes, INT32_MAX));
}

// Identification takes microseconds in a virtual machine, so answers are kept. Threads that race here store
// the same value.
template <int (*Detect)()>
int remembered() {
    constexpr int unknown = -1;
    static constinit std::atomic<int> kept{unknown};
    int answer = kept.load(std::memory_order_relaxed);
    if (answer == unknown) {
        answer = Detect();
        kept.store(answer, std::memory_order_relaxed);
    }
    return answer;
}

}  // namespace
}  // namespace zmv

int ownGetFeature(uint64_t featureMask) {
    const auto present = static_cast<uint64_t>(zmv::remembered<zmv::detectFeatures>());
    return (featureMask & ~present) == 0 ? 1 : 0;
}

int zmvGetMaxCacheSizeB(int* pSizeBytes) {
    const int bytes = zmv::remembered<zmv::detectLargestCache>();
    if (pSizeBytes == nullptr || bytes == 0) return -1;
    *pSizeBytes = bytes;
    return 0;
}
