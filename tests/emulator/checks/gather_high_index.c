// EVEX gathers whose index register is one of zmm16 to zmm31: each lane whose mask bit is set loads the
// element that its index selects, and the mask ends empty. Exits 0 when they do, and names what failed
// otherwise (an instruction the processor refuses is reported as such).
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

// Runs three gathers in inline assembly and compares each with plain table lookups. main installs
// the signal handler, fills the tables and indices, then lets each block widen its lanes to 64
// bits for compare, which also checks the mask left behind. The results are combined into the exit
// status, so a mismatch in one block does not stop the next, whereas a refused instruction ends
// the process at once.
static void refused(int signal) {
    (void)signal;
    // write may be called in a signal handler, where printf may not. The length leaves out the
    // terminating zero.
    static const char text[] = "a gather with its index in zmm16 to zmm31 raised an invalid-opcode fault\n";
    (void)!write(STDOUT_FILENO, text, sizeof text - 1);
    // Returning would resume at the refused instruction and raise the same signal again.
    _exit(1);
}

static int32_t table32[256];
static int64_t table64[256];

static int compare(const char* what, const int64_t* got, const int64_t* expected, int lanes,
                   uint64_t mask_left) {
    // Stops at the first wrong lane, so the mask is looked at only when all the lanes match.
    for (int i = 0; i < lanes; ++i) {
        if (got[i] != expected[i]) {
            printf("%s: lane %d is %lld, not %lld\n", what, i, (long long)got[i], (long long)expected[i]);
            return 1;
        }
    }
    // A gather clears each mask bit as its lane completes, so a bit still set means unfinished
    // work.
    if (mask_left != 0) {
        printf("%s: the mask is %llx afterwards, not 0\n", what, (unsigned long long)mask_left);
        return 1;
    }
    return 0;
}

int main(void) {
    signal(SIGILL, refused);
    for (int i = 0; i < 256; ++i) {
        table32[i] = 1000 + 7 * i;
        // These values need more than 32 bits, so a load of half an element would show.
        table64[i] = 1000000000000LL + 11 * i;
    }
    int32_t index32[16];
    int64_t index64[8];
    // The multipliers are odd, so no two lanes share an index, and the remainder keeps each inside
    // the table: lane 7 has 264 % 256 = 8.
    for (int i = 0; i < 16; ++i) index32[i] = (i * 37 + 5) % 256;
    for (int i = 0; i < 8; ++i) index64[i] = (i * 53 + 3) % 256;
    int failed = 0;

    {  // vpgatherdd, index in zmm20, destination zmm21
        int32_t got32[16];
        int64_t got[16], expected[16];
        uint64_t mask_left;
        // kxnorw sets the low 16 mask bits, one for each lane. The destination starts at zero,
        // which is not in the table, so a skipped lane shows. The table is passed only as an
        // address, and the memory clobber makes the compiler store its contents first.
        __asm__ volatile(
            "vmovdqu32 %[index], %%zmm20\n\t"
            "vpxord %%zmm21, %%zmm21, %%zmm21\n\t"
            "kxnorw %%k0, %%k0, %%k1\n\t"
            "vpgatherdd (%[base], %%zmm20, 4), %%zmm21%{%%k1%}\n\t"
            "vmovdqu32 %%zmm21, %[got]\n\t"
            "kmovq %%k1, %[left]"
            : [got] "=m"(got32), [left] "=r"(mask_left)
            : [index] "m"(index32), [base] "r"(table32)
            : "xmm20", "xmm21", "k1", "memory");
        for (int i = 0; i < 16; ++i) {
            got[i] = got32[i];
            expected[i] = table32[index32[i]];
        }
        failed |= compare("vpgatherdd with index zmm20", got, expected, 16, mask_left);
    }
    {  // vpgatherqq, index in zmm31, destination zmm16, half the lanes masked off
        int64_t got[8], expected[8];
        uint64_t mask_left;
        // The destination starts as all ones, so a lane that is masked off must still read -1. The
        // mask 0x5a has bits 1, 3, 4 and 6 set: lane 1 loads entry 56, and lane 0 stays as it was.
        __asm__ volatile(
            "vmovdqu64 %[index], %%zmm31\n\t"
            "vpternlogq $0xff, %%zmm16, %%zmm16, %%zmm16\n\t"
            "movl $0x5a, %%eax\n\t"
            "kmovw %%eax, %%k2\n\t"
            "vpgatherqq (%[base], %%zmm31, 8), %%zmm16%{%%k2%}\n\t"
            "vmovdqu64 %%zmm16, %[got]\n\t"
            "kmovq %%k2, %[left]"
            : [got] "=m"(got), [left] "=r"(mask_left)
            : [index] "m"(index64), [base] "r"(table64)
            : "eax", "xmm16", "xmm31", "k2", "memory");
        for (int i = 0; i < 8; ++i) expected[i] = (0x5a >> i & 1) ? table64[index64[i]] : -1;
        failed |= compare("vpgatherqq with index zmm31", got, expected, 8, mask_left);
    }
    {  // vgatherdps into ymm, index in ymm17
        float gotf[8];
        int64_t got[8], expected[8];
        uint64_t mask_left;
        // Takes the first eight indices and a mask of eight bits. The table holds integers, which
        // the gather moves as raw bits without converting them.
        __asm__ volatile(
            "vmovdqu32 %[index], %%ymm17\n\t"
            "vpxord %%ymm2, %%ymm2, %%ymm2\n\t"
            "kxnorb %%k0, %%k0, %%k3\n\t"
            "vgatherdps (%[base], %%ymm17, 4), %%ymm2%{%%k3%}\n\t"
            "vmovups %%ymm2, %[got]\n\t"
            "kmovq %%k3, %[left]"
            : [got] "=m"(gotf), [left] "=r"(mask_left)
            : [index] "m"(index32), [base] "r"(table32)
            : "xmm2", "xmm17", "k3", "memory");
        for (int i = 0; i < 8; ++i) {
            int32_t bits;
            // Copies the bits back out, since a cast from float would convert the value.
            memcpy(&bits, &gotf[i], sizeof bits);
            got[i] = bits;
            expected[i] = table32[index32[i]];
        }
        failed |= compare("vgatherdps with index ymm17", got, expected, 8, mask_left);
    }
    return failed;
}
