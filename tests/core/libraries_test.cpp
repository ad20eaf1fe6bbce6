// The two shared libraries, loaded by path as a plug-in host would load them.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "core/zmvcore.h"
#include "zmvcc.h"

namespace {

template <class Function>
Function* find(const char* name) {
    // Each function type has its own copy of this static, but dlopen returns the same handle for a
    // library that is already loaded.
    static void* const library = dlopen(ZMV_LIBRARY_PATH, RTLD_NOW);
    void* const symbol = library == nullptr ? nullptr : dlsym(library, name);
    // dlerror describes whichever of the two steps failed.
    if (symbol == nullptr) throw std::runtime_error(dlerror());
    return reinterpret_cast<Function*>(symbol);
}

// The type comes from the header's declaration and the address from the loaded library, so calls
// are still checked by the compiler.
#define LOADED(name) find<decltype(name)>(#name)

TEST(Library, ReportsItsVersion) {
    const LibraryVersion* version = LOADED(zmvccGetLibVersion)();
    EXPECT_EQ(version, LOADED(zmvccGetLibVersion)());
    EXPECT_EQ(
        std::tuple(version->versionMajor, version->versionMinor, version->versionUpdate, version->revision),
        std::tuple(2021, 8, 0, 0xBA45569B));
    // The length is given because a comparison of C strings would stop at the first zero byte.
    EXPECT_EQ(std::string(version->targetCode, 4), std::string("q5\0\0", 4));
#ifdef ZMV_PORTABLE
    EXPECT_STREQ(version->name, "zmvCC portable, plain loops in place of AVX-512 (q5)");
#else
    EXPECT_STREQ(version->name, "zmvCC AVX-512F/CD/BW/DQ/VL (q5)");
#endif
    EXPECT_STREQ(version->versionText, "2021.8 (r0xba45569b)");
    EXPECT_STREQ(version->buildDate, "Feb 17 2023");
}

TEST(Library, ConvertsThroughItsEntryTable) {
    // One pixel serves as source and destination.
    std::array<uint8_t, 3> pixel{255, 0, 0};
    EXPECT_EQ(LOADED(zmviRGBToYCbCr_8u_C3R)(pixel.data(), 3, pixel.data(), 3, {1, 1}), NoError);
    EXPECT_EQ(pixel, (std::array<uint8_t, 3>{82, 90, 240}));
}

TEST(Core, KnowsVbmiAndNoOtherFeature) {
    EXPECT_EQ(LOADED(ownGetFeature)(FeatureVbmi) != 0, __builtin_cpu_supports("avx512vbmi") != 0);
    // One more bit in the mask has to give zero even where VBMI is present.
    EXPECT_EQ(LOADED(ownGetFeature)(FeatureVbmi | 1), 0);
}

TEST(Core, FindsACacheAtLeastAsLargeAsTheSecondLevel) {
    const long secondLevel = sysconf(_SC_LEVEL2_CACHE_SIZE);
    // sysconf gives zero or a negative number where the size is unknown.
    if (secondLevel <= 0) GTEST_SKIP() << "this processor does not describe its caches";
    // Asked twice, so that an answer kept from the first call is checked too.
    for (int asked = 0; asked < 2; ++asked) {
        int bytes = 0;
        ASSERT_EQ(LOADED(zmvGetMaxCacheSizeB)(&bytes), 0);
        EXPECT_GE(bytes, secondLevel);
    }
    EXPECT_NE(LOADED(zmvGetMaxCacheSizeB)(nullptr), 0);
}

}  // namespace
