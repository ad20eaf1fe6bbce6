// The calling thread's floating-point state: MXCSR for vector code, and the x87 control and status words.
//
// The compiler does not know that arithmetic depends on this state and may move it across a change. Whatever
// has to run under a particular setting therefore goes into a [[gnu::noinline]] function of its own.
#pragma once

#include "simd/vector.hpp"

namespace zmv {

namespace mxcsr {
inline constexpr u32 flags = 0x003F;
inline constexpr u32 overflowFlag = 0x0008;
inline constexpr u32 precisionFlag = 0x0020;
inline constexpr u32 denormalsAreZero = 0x0040;
inline constexpr u32 rounding = 0x6000;
inline constexpr u32 roundToNearest = 0;
inline constexpr u32 powerOn = 0x1F80;  // all exceptions masked, round to nearest, denormals honoured
}  // namespace mxcsr

// ---- MXCSR. Each function that changes it and has a result returns the former value.

u32 ps_get_ssx();
void zmv_set_cw_ssx(u32 value);
u32 ps_set_ssx(u32 value, u32 mask);
u32 zmv_clear_ssx();

// Sets the rounding field, and writes nothing if it already holds `rc`.
u32 zmv_set_rc_ssx(u32 rc);

// Whether the processor has the denormals-are-zero bit.
int zmv_tst_daz_ssx();

// Rounds to nearest while it lives. A caller that rounded otherwise gets its whole MXCSR back, flags too;
// for any other, MXCSR is never written and the flags raised meanwhile stay.
class RoundToNearestGuard {
public:
    RoundToNearestGuard() : saved_(zmv_set_rc_ssx(mxcsr::roundToNearest)) {}
    RoundToNearestGuard(const RoundToNearestGuard&) = delete;
    RoundToNearestGuard& operator=(const RoundToNearestGuard&) = delete;

    ~RoundToNearestGuard() {
        if ((saved_ & mxcsr::rounding) != mxcsr::roundToNearest) zmv_set_cw_ssx(saved_);
    }

private:
    u32 saved_;
};

// ---- The x87 words. Each function that changes one and has a result returns the former value.

u32 ps_get_cw_fpu();
u32 ps_get_sw_fpu();
void zmv_set_cw_fpu(u32 word);
u32 ps_set_cw_fpu(u32 value, u32 mask);

// As ps_set_cw_fpu, but writes nothing if the bits already hold `value`.
u32 zmv_set_rcpc_fpu(u32 value, u32 mask);

// Clears the exception flags.
u32 ps_clear_fpu();

// ---- The x87 words in the portable layout: inexact 0x01, underflow 0x02, overflow 0x04, zero-divide 0x08,
// invalid 0x10, denormal 0x80000; rounding 0x300; precision 0x30000 (0 for 64 bits, 0x10000 for 53, 0x20000
// for 24); infinity control 0x40000.

// Returns the new control word.
u32 zmv_control87(u32 value, u32 mask);

u32 zmv_status87();

// Returns the flags, then clears them.
u32 zmv_clear87();

// ---- Classification by bits, which raises no flag.

int zmv_isnan(f64 value);
int zmv_finite(f64 value);

}  // namespace zmv
