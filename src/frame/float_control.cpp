/*
 * Reads and changes the calling thread's MXCSR and x87 words, and classifies doubles by their
 * bits. A masked change reads the word, merges the new bits through replaceBits and writes the
 * result. It hands back what it read, so that a caller can restore it, except in zmv_control87,
 * which returns the new word. The 87 functions translate between the x87 layout and the portable
 * one.
 */
#include "frame/float_control.hpp"

namespace zmv {
namespace {

constexpr u32 replaceBits(u32 word, u32 value, u32 mask) {
    return (word & ~mask) | (value & mask);
}

// The portable bit of each x87 exception, in the x87's order.
constexpr std::array<u32, 6> portableExceptions = {0x10, 0x80000, 0x08, 0x04, 0x02, 0x01};

// A field or flag of the control word, in both layouts.
struct Field {
    u32 x87;
    u32 portable;
};

constexpr Field precision{0x0300, 0x30000};
constexpr Field precision24{0x0000, 0x20000};
constexpr Field precision53{0x0200, 0x10000};
constexpr Field precision64{0x0300, 0x00000};
constexpr Field rounding{0x0C00, 0x300};
constexpr Field infinityControl{0x1000, 0x40000};

// Serves both words, since the control word's masks and the status word's flags share the low six
// bits in the same order. A status of 0x21 has bits 0 and 5 set and gives 0x10 | 0x01 = 0x11.
u32 exceptionsToPortable(u32 word) {
    u32 portable = 0;
    for (u32 i = 0; i < portableExceptions.size(); ++i) {
        if ((word >> i & 1) != 0) portable |= portableExceptions[i];
    }
    return portable;
}

u32 controlToPortable(u32 word) {
    // Rounding keeps its two-bit code and only moves from bits 10-11 to bits 8-9. For 0x037F the
    // exceptions give 0x8001F, and rounding and 64-bit precision add nothing.
    u32 portable = exceptionsToPortable(word) | (word & rounding.x87) >> 2;
    if ((word & precision.x87) == precision53.x87) portable |= precision53.portable;
    if ((word & precision.x87) == precision24.x87) portable |= precision24.portable;
    if ((word & infinityControl.x87) != 0) portable |= infinityControl.portable;
    return portable;
}

u32 controlFromPortable(u32 portable) {
    u32 word = (portable & rounding.portable) << 2;
    for (u32 i = 0; i < portableExceptions.size(); ++i) {
        if ((portable & portableExceptions[i]) != 0) word |= 1U << i;
    }
    // 24-bit precision needs no line, because its x87 code is 0 and those bits of the word are
    // still clear.
    if ((portable & precision.portable) == precision64.portable) word |= precision64.x87;
    if ((portable & precision.portable) == precision53.portable) word |= precision53.x87;
    if ((portable & infinityControl.portable) != 0) word |= infinityControl.x87;
    return word;
}

constexpr u64 infinityBits = u64{0x7FF} << 52;

u64 magnitudeBits(f64 value) {
    // The shifts push the sign out, so both infinities become infinityBits. A NaN has the same
    // exponent and a nonzero fraction and so compares above it; finite values compare below.
    return as<u64>(value) << 1 >> 1;
}

}  // namespace

u32 ps_get_ssx() {
    u32 value = 0;
    asm volatile("stmxcsr %0" : "=m"(value) : : "memory");
    return value;
}

void zmv_set_cw_ssx(u32 value) {
    // Setting a bit that the processor reserves makes ldmxcsr fault.
    asm volatile("ldmxcsr %0" : : "m"(value) : "memory");
}

u32 ps_set_ssx(u32 value, u32 mask) {
    const u32 former = ps_get_ssx();
    zmv_set_cw_ssx(replaceBits(former, value, mask));
    return former;
}

u32 zmv_clear_ssx() {
    return ps_set_ssx(mxcsr::powerOn, ~u32{0});
}

u32 zmv_set_rc_ssx(u32 rc) {
    const u32 former = ps_get_ssx();
    if ((former & mxcsr::rounding) != rc) zmv_set_cw_ssx(replaceBits(former, rc, mxcsr::rounding));
    return former;
}

int zmv_tst_daz_ssx() {
    constexpr int writableBitsAt = 7;
    // fxsave writes 512 bytes and faults unless they are 16-byte aligned. Word 7, at byte 28, is
    // the mask of writable MXCSR bits; a mask of 0 stands for the default 0xFFBF, whose bit 6 is
    // clear too.
    alignas(16) std::array<u32, 128> state{};
    asm volatile("fxsave %0" : "+m"(state));
    return (state[writableBitsAt] & mxcsr::denormalsAreZero) != 0 ? 1 : 0;
}

u32 ps_get_cw_fpu() {
    u16 word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

u32 ps_get_sw_fpu() {
    u16 word = 0;
    asm volatile("fnstsw %0" : "=m"(word));
    return word;
}

void zmv_set_cw_fpu(u32 word) {
    const auto narrow = static_cast<u16>(word);
    asm volatile("fldcw %0" : : "m"(narrow) : "memory");
}

u32 ps_set_cw_fpu(u32 value, u32 mask) {
    const u32 former = ps_get_cw_fpu();
    zmv_set_cw_fpu(replaceBits(former, value, mask));
    return former;
}

u32 zmv_set_rcpc_fpu(u32 value, u32 mask) {
    const u32 former = ps_get_cw_fpu();
    if ((former & mask) != value) zmv_set_cw_fpu(replaceBits(former, value, mask));
    return former;
}

u32 ps_clear_fpu() {
    // Read first, because fnclex wipes the flags that are returned.
    const u32 former = ps_get_sw_fpu();
    asm volatile("fnclex" : : : "memory");
    return former;
}

u32 zmv_control87(u32 value, u32 mask) {
    const u32 portable = replaceBits(controlToPortable(ps_get_cw_fpu()), value, mask);
    zmv_set_cw_fpu(controlFromPortable(portable));
    return portable;
}

u32 zmv_status87() {
    return exceptionsToPortable(ps_get_sw_fpu());
}

u32 zmv_clear87() {
    return exceptionsToPortable(ps_clear_fpu());
}

int zmv_isnan(f64 value) {
    return magnitudeBits(value) > infinityBits ? 1 : 0;
}

int zmv_finite(f64 value) {
    return magnitudeBits(value) < infinityBits ? 1 : 0;
}

}  // namespace zmv
