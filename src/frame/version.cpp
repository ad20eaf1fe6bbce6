#include "frame/implementations.hpp"

namespace zmv {
namespace {

// The portable build says what it is, so that a program can tell the two builds apart.
#ifdef ZMV_PORTABLE
constexpr const char* buildName = "zmvCC portable, plain loops in place of AVX-512 (q5)";
#else
constexpr const char* buildName = "zmvCC AVX-512F/CD/BW/DQ/VL (q5)";
#endif

}  // namespace

const LibraryVersion* q5_zmvccGetLibVersion() {
    // Fixed texts, so that one source always builds the same bytes.
    static constexpr LibraryVersion version{
        .versionMajor = 2021,
        .versionMinor = 8,
        .versionUpdate = 0,
        .revision = 0xBA45569B,
        .targetCode = "q5",
        .name = buildName,
        .versionText = "2021.8 (r0xba45569b)",
        .buildDate = "Feb 17 2023",
    };
    return &version;
}

}  // namespace zmv
