// The floating-point environment in which the vector math kernels compute.
#pragma once

#include <optional>

#include "frame/float_control.hpp"

namespace zmv {

// Masks all x87 exceptions. Returns 1, and fills in `masked`, only if that changed the control word.
int qbt_zrx_kernel_modify_fpucw_mask_exceptions(u16* former, u16* masked);

// While it lives, all exceptions are masked, results round to nearest and subnormals are honoured. The
// arithmetic that relies on this goes into a [[gnu::noinline]] function: see float_control.hpp.
//
// A caller with other settings gets its whole MXCSR back, flags too. Any other caller loses every flag but
// precision, also those that it had raised itself. The x87 flags are always cleared.
class MathEnvironment {
public:
    MathEnvironment();
    MathEnvironment(const MathEnvironment&) = delete;
    MathEnvironment& operator=(const MathEnvironment&) = delete;
    ~MathEnvironment();

    // To be called before a scalar handler. Only the first call does anything.
    void maskX87Exceptions();

private:
    u32 formerMxcsr_;
    bool x87Masked_ = false;
    std::optional<u16> x87ControlToRestore_;
};

// Whether an MXCSR value has the settings of a MathEnvironment, whatever its flags.
constexpr bool hasKernelSettings(u32 state) {
    return (state & ~mxcsr::flags) == mxcsr::powerOn;
}

// Whether MXCSR has them now. They are all of the environment that the vector formulas depend on.
inline bool hasMathSettings() {
    return hasKernelSettings(ps_get_ssx());
}

}  // namespace zmv
