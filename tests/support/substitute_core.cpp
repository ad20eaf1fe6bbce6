/*
 * Answers the two core queries from the newest SubstituteCore on the calling thread, and counts
 * them.
 */
#include "support/substitute_core.hpp"

#include <utility>

#include "core/zmvcore.h"

namespace zmv::test {
namespace {

thread_local SubstituteCore* innermost = nullptr;

SubstituteCore& current() {
    // The constructor of usual makes itself the innermost, so the pointer is set afterwards and
    // usual stays beneath later objects.
    if (innermost == nullptr) {
        thread_local SubstituteCore usual;
    }
    return *innermost;
}

}  // namespace

bool canRunVbmi() {
#ifdef ZMV_PORTABLE
    return true;
#else
    return __builtin_cpu_supports("avx512vbmi");
#endif
}

std::vector<bool> vbmiAnswers() {
    return canRunVbmi() ? std::vector{false, true} : std::vector{false};
}

SubstituteCore::SubstituteCore() : outer_(std::exchange(innermost, this)) {}

SubstituteCore::~SubstituteCore() {
    // Relies on objects dying in the reverse of the order in which they were made, as scopes
    // ensure.
    innermost = outer_;
}

}  // namespace zmv::test

int ownGetFeature(uint64_t featureMask) {
    auto& core = zmv::test::current();
    ++core.featureQueries;
    // The mask must equal FeatureVbmi; combined with another bit it gets 0.
    return featureMask == FeatureVbmi && core.vbmi ? 1 : 0;
}

int zmvGetMaxCacheSizeB(int* pSizeBytes) {
    auto& core = zmv::test::current();
    ++core.cacheQueries;
    // A failing query leaves a size that must not be believed.
    *pSizeBytes = core.cacheBytes.value_or(1);
    return core.cacheBytes ? 0 : -1;
}
