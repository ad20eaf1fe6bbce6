// XSAVEC's compacted image: after the 512-byte legacy area and the 64-byte header, each requested component
// that is in use follows the last, from byte 576 (the upper halves of ymm0 to ymm15 first, when they are
// asked for). The header's XCOMP_BV has bit 63 and the requested components set. Exits 0 when the image is
// laid out so, and says what is wrong otherwise.
#include <cpuid.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

int main(void) {
    unsigned eax, ebx, ecx, edx;
    if (!__get_cpuid_count(0xD, 1, &eax, &ebx, &ecx, &edx) || !(eax & 2)) {
        printf("xsavec: the processor does not report XSAVEC\n");
        return 1;
    }
    uint8_t upper[16][16];
    for (int r = 0; r < 16; ++r)
        for (int b = 0; b < 16; ++b) upper[r][b] = (uint8_t)(16 * r + b + 1);
    static uint8_t image[4096] __attribute__((aligned(64)));
    memset(image, 0xEE, sizeof image);
    // The upper halves of ymm0 to ymm15 are set, then only the AVX component (bit 2) is saved.
    __asm__ volatile(
#define SET(n) \
    "vmovdqu (%[upper]), %%xmm" #n "\n\tvinserti128 $1, 16*" #n "(%[upper]), %%ymm" #n ", %%ymm" #n "\n\t"
        SET(0) SET(1) SET(2) SET(3) SET(4) SET(5) SET(6) SET(7) SET(8) SET(9) SET(10) SET(11) SET(12) SET(13)
            SET(14) SET(15)
#undef SET
                "xsavec %[image]"
        : [image] "+m"(image)
        : [upper] "r"(upper), "a"(4), "d"(0)
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11",
          "xmm12", "xmm13", "xmm14", "xmm15", "memory");
    uint64_t xstate_bv, xcomp_bv;
    memcpy(&xstate_bv, image + 512, 8);
    memcpy(&xcomp_bv, image + 520, 8);
    int failed = 0;
    if (xcomp_bv != (1ULL << 63 | 4)) {
        printf("xsavec: XCOMP_BV is %016llx, not 8000000000000004\n", (unsigned long long)xcomp_bv);
        failed = 1;
    }
    if (!(xstate_bv & 4)) {
        printf("xsavec: XSTATE_BV %016llx says the upper halves are not in use\n",
               (unsigned long long)xstate_bv);
        failed = 1;
    }
    for (int offset = 0; offset < 4096 - 256; offset += 16) {
        if (memcmp(image + offset, upper, 256) == 0) {
            if (offset != 576) {
                printf("xsavec: the upper halves of ymm0 to ymm15 are at byte %d, not 576\n", offset);
                failed = 1;
            }
            return failed;
        }
    }
    printf("xsavec: the upper halves of ymm0 to ymm15 are not in the image\n");
    return 1;
}
