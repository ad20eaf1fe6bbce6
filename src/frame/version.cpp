#include "frame/implementations.hpp"

namespace zmv {

const LibraryVersion* q5_zmvccGetLibVersion() {
    // Fixed texts, so that one source always builds the same bytes.
    static constexpr LibraryVersion version{
        .versionMajor = 2021,
        .versionMinor = 8,
        .versionUpdate = 0,
        .revision = 0xBA45569B,
        .targetCode = "q5",
        .name = "zmvCC AVX-512F/CD/BW/DQ/VL (q5)",
        .versionText = "2021.8 (r0xba45569b)",
        .buildDate = "Feb 17 2023",
    };
    return &version;
}

}  // namespace zmv
