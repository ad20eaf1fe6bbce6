// Uniform random numbers of type i16 or f32: a subtract-with-borrow sequence plus a congruential one.
// Each function returns NullPointerError for a null pointer before it tests anything else.
#pragma once

#include "pixel/checks.hpp"

namespace zmv {

// Packed, because it may lie anywhere in a caller's scratch buffer.
struct [[gnu::packed, gnu::may_alias]] UniformRandomState {
    i32 typeTag;
    u32 seed;
    u8 range[8];  // low, then high, in the type of the output
    f64 mean;
    f64 scale;
    u32 lcgState;
    u32 lag1;  // the newest
    u32 lag2;
    u32 lag3;
    i32 borrow;
    u32 padding;
};

// The size of the state, which is the same for both types.
Status q5_zmvsRandUniformGetSize(int* pSize);

// The values will run from low to high. They are rounded, so high itself can come out.
template <OneOf<i16, f32> T>
Status q5_zmvsRandUniformInit(UniformRandomState* pState, T low, T high, u32 seed);

// The next `len` values. Returns SizeError for a length below 1, then StateTypeError for a state that was
// made for the other type.
template <OneOf<i16, f32> T>
Status q5_zmvsRandUniform(T* pDst, int len, UniformRandomState* pState);

}  // namespace zmv
