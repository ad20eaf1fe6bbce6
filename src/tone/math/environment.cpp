/*
 * Gives the math kernels their floating-point settings and takes them back afterwards. The
 * constructor saves MXCSR and changes it only if its settings differ. The x87 control word is left
 * alone until a scalar handler is due, and is saved only if masking changes it. The destructor
 * decides from these saved values what to write back.
 */
#include "tone/math/environment.hpp"

namespace zmv {
namespace {

constexpr u32 x87ExceptionMasks = 0x3F;
constexpr u32 x87ExceptionFlags = 0xFF;  // with the stack fault and the summary

}  // namespace

int qbt_zrx_kernel_modify_fpucw_mask_exceptions(u16* former, u16* masked) {
    *former = static_cast<u16>(ps_get_cw_fpu());
    if ((*former & x87ExceptionMasks) == x87ExceptionMasks) return 0;
    *masked = static_cast<u16>(*former | x87ExceptionMasks);
    ps_clear_fpu();  // loading the word would deliver a pending exception
    zmv_set_cw_fpu(*masked);
    return 1;
}

MathEnvironment::MathEnvironment() : formerMxcsr_(ps_get_ssx()) {
    if (!hasKernelSettings(formerMxcsr_)) zmv_set_cw_ssx((formerMxcsr_ & mxcsr::flags) | mxcsr::powerOn);
}

MathEnvironment::~MathEnvironment() {
    // This comes before the control word is restored: with exceptions unmasked again, a flag still
    // set would trap at a later x87 instruction.
    if ((ps_get_sw_fpu() & x87ExceptionFlags) != 0) ps_clear_fpu();
    if (x87ControlToRestore_) zmv_set_cw_fpu(*x87ControlToRestore_);

    constexpr u32 errorFlags = mxcsr::flags & ~mxcsr::precisionFlag;
    if (!hasKernelSettings(formerMxcsr_)) {
        zmv_set_cw_ssx(formerMxcsr_);
    } else if (const u32 state = ps_get_ssx(); (state & errorFlags) != 0) {
        zmv_set_cw_ssx(state & ~errorFlags);
    }
}

void MathEnvironment::maskX87Exceptions() {
    if (std::exchange(x87Masked_, true)) return;
    u16 former = 0;
    u16 masked = 0;
    if (qbt_zrx_kernel_modify_fpucw_mask_exceptions(&former, &masked) != 0) x87ControlToRestore_ = former;
}

}  // namespace zmv
