// A merge-masked VPBROADCASTB from memory into a zmm register: the lanes whose mask bit is set take the byte,
// the others keep their old values. Exits 0 when it does, and names the first wrong lane otherwise.
#include <stdint.h>
#include <stdio.h>

// Fills zmm1 with `before`, broadcasts the byte into its first `length` bytes under `mask`, and compares.
static int check(uint64_t mask, int length) {
    uint8_t before[64], after[64];
    const uint8_t byte = 0xA5;
    for (int i = 0; i < 64; ++i) before[i] = (uint8_t)i;
#define BROADCAST(destination)                                  \
    __asm__ volatile(                                           \
        "vmovdqu8 %[old], %%zmm1\n\t"                           \
        "kmovq %[mask], %%k1\n\t"                               \
        "vpbroadcastb %[byte], %%" destination                  \
        "%{%%k1%}\n\t"                                          \
        "vmovdqu8 %%zmm1, %[new]"                               \
        : [new] "=m"(after)                                     \
        : [old] "m"(before), [mask] "r"(mask), [byte] "m"(byte) \
        : "xmm1", "k1", "memory")
    if (length == 64) BROADCAST("zmm1");
    if (length == 32) BROADCAST("ymm1");
    if (length == 16) BROADCAST("xmm1");
#undef BROADCAST
    for (int i = 0; i < 64; ++i) {
        // A write to ymm or xmm zeroes the lanes above it.
        const uint8_t expected = i >= length ? 0 : (mask >> i & 1) ? byte : before[i];
        if (after[i] != expected) {
            printf("vpbroadcastb m8 into a %d-byte register under mask %016llx: lane %d is %02x, not %02x\n",
                   length, (unsigned long long)mask, i, after[i], expected);
            return 1;
        }
    }
    return 0;
}

int main(void) {
    static const uint64_t masks[] = {0xFFFFFFFFFFFFFFFF, 0x5555555555555555, 0x8000000000000001,
                                     0x00000000FFFFFFFF, 0xFFFFFFFF00000000, 0x0000000000000001,
                                     0x0000000000000000};
    int failed = 0;
    for (unsigned m = 0; m < sizeof masks / sizeof masks[0]; ++m) {
        failed |= check(masks[m], 64);
        failed |= check(masks[m], 32);
        failed |= check(masks[m], 16);
    }
    return failed;
}
