// What all vector math kernels do around their formula: the checks, the environment, the blocks and the
// repair of special lanes.
//
// A formula is a function object from F32x16 to F32x16. If it does not cover every argument it returns
// MathLanes instead, and has a scalar `Status handle(const f32* x, f32* result)` for the rest.
#pragma once

#include "pixel/walk.hpp"
#include "tone/math/environment.hpp"
#include "tone/math/special_lanes.hpp"

namespace zmv {

// Stands in the lanes past the end of an array: no handler has anything to report of it.
inline constexpr f32 TailFillValue = 0.75F;

// Its address tells the error hook which kernel is calling.
template <class Formula>
inline constexpr u32 ZRX_THISFUNC_NAME = 0;

// The error hook: told of each element that has a code, whose stored result it may replace. It does nothing.
inline void own_zmvs_sError(Status /*code*/, int /*index*/, const f32* /*firstArguments*/,
                            const f32* /*secondArguments*/, f32* /*firstResults*/, f32* /*secondResults*/,
                            const u32* /*kernelName*/) {}

// A formula made of two plain functions.
template <auto Lanes, auto Handler>
struct WithHandler {
    MathLanes operator()(F32x16 x) const { return Lanes(x); }
    static Status handle(const f32* x, f32* result) { return Handler(x, result); }
};

inline Status checkArrays(const f32* pSrc, const f32* pDst, int len) {
    if (len < 1) return SizeError;
    return anyNull(pSrc, pDst) ? NullPointerError : NoError;
}

template <class Formula>
class FormulaRun {
public:
    FormulaRun(const f32* pSrc, f32* pDst) : pSrc_(pSrc), pDst_(pDst) {}

    // Out of line, so that no arithmetic leaves the environment, not even that of the formula's constructor.
    template <class... Parameter>
    [[gnu::noinline]] ZMV_KERNEL Status over(int len, Parameter... parameters) {
        const Formula formula{parameters...};
        forEachBlock<laneCount<F32x16>>({0, len}, [&, from = pSrc_, to = pDst_](Block block) {
            const Mask live = firstLanes(block.count);
            auto x = as<F32x16>(readSamples<16>(flat(from), block)[0]);
            if (block.last) x = select(live, x, splat<F32x16>(TailFillValue));
            if constexpr (std::is_same_v<decltype(formula(x)), MathLanes>) {
                const auto [value, special] = formula(x);
                writeSamples<16>(flat(to), block, {as<U8x64>(value)});
                if ((special & live) != 0) [[unlikely]] {
                    repair(formula, x, special & live, block.x);
                }
            } else {
                writeSamples<16>(flat(to), block, {as<U8x64>(formula(x))});
            }
        });
        return status_;
    }

private:
    // Replaces the results of the `special` lanes of the block that begins at element `first`.
    [[gnu::noinline]] void repair(const Formula& formula, F32x16 x, Mask special, i64 first) {
        environment_.maskX87Exceptions();
        for (; special != 0; special &= special - 1) {
            const int lane = std::countr_zero(special);
            const auto index = static_cast<int>(first + lane);
            const f32 argument = x[lane];
            f32 result = 0;
            const Status code = formula.handle(&argument, &result);
            store(pDst_ + index, result);
            if (code == NoError) continue;
            own_zmvs_sError(code, index, pSrc_, pSrc_, pDst_, pDst_, &ZRX_THISFUNC_NAME<Formula>);
            status_ = code;
        }
    }

    MathEnvironment environment_;
    const f32* pSrc_;
    f32* pDst_;
    Status status_ = NoError;
};

// The kernel of `Formula{parameters...}`.
template <class Formula, class... Parameter>
Status applyFormula(const f32* pSrc, f32* pDst, int len, Parameter... parameters) {
    if (const Status status = checkArrays(pSrc, pDst, len); status != NoError) return status;
    if constexpr (checked) expect(sameOrApart(pSrc, pDst, i64{len} * bytesOf<f32>));
    return FormulaRun<Formula>(pSrc, pDst).over(len, parameters...);
}

}  // namespace zmv
