// The processor's identification registers.
#pragma once

#include <cstdint>

namespace zmv {

struct Leaf {
    std::uint32_t eax;
    std::uint32_t ebx;
    std::uint32_t ecx;
    std::uint32_t edx;
};

inline constexpr std::uint32_t firstExtendedLeaf = 0x80000000;

// Also waits for all earlier instructions to finish.
inline Leaf identify(std::uint32_t leaf, std::uint32_t subleaf = 0) {
    Leaf answer{};
    asm volatile("cpuid"
                 : "=a"(answer.eax), "=b"(answer.ebx), "=c"(answer.ecx), "=d"(answer.edx)
                 : "a"(leaf), "c"(subleaf)
                 : "memory");
    return answer;
}

// All zeros for a leaf past the processor's last, where identify() would repeat another leaf.
inline Leaf identifyIfPresent(std::uint32_t leaf, std::uint32_t subleaf = 0) {
    return leaf <= identify(leaf & firstExtendedLeaf).eax ? identify(leaf, subleaf) : Leaf{};
}

constexpr int bitField(std::uint32_t word, int first, int count = 1) {
    return static_cast<int>((word >> first) & ((1U << count) - 1));
}

// Register sets, as bits of XCR0.
inline constexpr std::uint32_t avxState = 0x06;
inline constexpr std::uint32_t avx512State = 0xE0;

// Whether the operating system preserves all of these register sets.
inline bool systemSaves(std::uint32_t state) {
    if (bitField(identify(1).ecx, 27) == 0) return false;
    std::uint32_t enabled = 0;
    asm volatile("xgetbv" : "=a"(enabled) : "c"(0) : "edx");
    return (enabled & state) == state;
}

}  // namespace zmv
