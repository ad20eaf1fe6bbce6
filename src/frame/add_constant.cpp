/*
 * Combines the elements of a float array with one constant, sixteen at a time. Both services pass
 * their operation to one routine, which checks the arguments, hands a zero constant to the array
 * copy, and otherwise converts a short head before the rest.
 */
#include "frame/add_constant.hpp"

#include "frame/copy.hpp"
#include "pixel/walk.hpp"

namespace zmv {
namespace {

// The elements to take first so that the stores of the others are aligned. A short array is not worth it.
int headLength(const f32* to, int length) {
    constexpr int shortestAligned = 81;
    // Whole elements cannot align an address that is not a multiple of 4.
    if (length < shortestAligned || misalignment(to, bytesOf<f32>) != 0) return 0;
    // At 20 bytes past a boundary, 44 remain, so the head is 11 elements. The remainder turns a
    // full 64 into 0.
    return (vectorBytes - misalignment(to)) % vectorBytes / bytesOf<f32>;
}

template <class Combine>
ZMV_KERNEL Status combineWithConstant(const f32* pSrc, f32* pDst, int len, f32 value, Combine combine) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (len < 1) return SizeError;
    // Negative zero compares equal and is copied too.
    if (value == 0) return q5_zmvsCopy(pSrc, pDst, len);
    const auto convert = [=](F32x16 elements) { return combine(elements, splat<F32x16>(value)); };
    const int head = headLength(pDst, len);
    convertSpan<F32x16>(viewC1(pSrc, 0), viewC1(pDst, 0), {0, head}, convert);
    convertSpan<F32x16>(viewC1(pSrc, 0), viewC1(pDst, 0), {head, len}, convert);
    return NoError;
}

}  // namespace

Status q5_zmvsAddC_32f(const f32* pSrc, f32* pDst, int len, f32 value) {
    return combineWithConstant(pSrc, pDst, len, value, [](F32x16 elements, F32x16 constant) {
        return addInOrder(constant, elements);
    });
}

Status q5_zmvsSubC_32f(const f32* pSrc, f32* pDst, int len, f32 value) {
    return combineWithConstant(pSrc, pDst, len, value,
                               [](F32x16 elements, F32x16 constant) { return elements - constant; });
}

}  // namespace zmv
