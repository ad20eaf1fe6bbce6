/*
 * Produces repeatable uniform numbers by adding two 32-bit generators and mapping the sum linearly
 * onto the requested range. Init takes the lags from the seed and the mean and scale from the
 * bounds, and must run before the first draw. Each successful draw advances the caller's state, so
 * drawing 3 values and then 5 gives the same as drawing 8.
 */
#include "frame/random.hpp"

#include <cmath>

#include "simd/simd.hpp"

namespace zmv {
namespace {

static_assert(sizeof(UniformRandomState) == 56);

template <class T>
constexpr i32 typeTagOf = std::is_same_v<T, i16> ? 38 : 39;

constexpr u32 congruentialStart = 0x436CBAE9;
constexpr u32 borrowCorrection = 18;

constexpr u32 nextCongruential(u32 value) {
    return 69069 * value + 0x3C6EF373;
}

i32 nextInteger(UniformRandomState& state) {
    const u32 difference = state.lag2 - state.lag3 + static_cast<u32>(state.borrow);
    // The difference's sign bit becomes a borrow of 0 or -1, which then masks the correction. With
    // lag2 = 5, lag3 = 7 and no borrow, the difference is 0xFFFFFFFE, so borrow becomes -1 and
    // lag1 becomes 0xFFFFFFFE - 18 = 0xFFFFFFEC. The next step subtracts one more.
    state.borrow = static_cast<i32>(difference) >> 31;
    state.lag3 = state.lag2;
    state.lag2 = state.lag1;
    state.lag1 = difference - (borrowCorrection & static_cast<u32>(state.borrow));
    state.lcgState = nextCongruential(state.lcgState);
    return static_cast<i32>(state.lag1 + state.lcgState);
}

}  // namespace

Status q5_zmvsRandUniformGetSize(int* pSize) {
    if (anyNull(pSize)) return NullPointerError;
    *pSize = bytesOf<UniformRandomState>;
    return NoError;
}

template <OneOf<i16, f32> T>
Status q5_zmvsRandUniformInit(UniformRandomState* pState, T low, T high, u32 seed) {
    if (anyNull(pState)) return NullPointerError;
    *pState = {
        .typeTag = typeTagOf<T>,
        .seed = seed,
        .range = {},
        .mean = static_cast<f64>(low + high) * 0.5,
        .scale = static_cast<f64>(high - low) * 0x1p-32,
        .lcgState = congruentialStart,
        .lag1 = seed,
        .lag2 = nextCongruential(seed),
        .lag3 = nextCongruential(nextCongruential(seed)),
        .borrow = -1,
        .padding = 0,
    };
    store(pState->range, std::array{low, high});
    return NoError;
}

template <OneOf<i16, f32> T>
Status q5_zmvsRandUniform(T* pDst, int len, UniformRandomState* pState) {
    if (anyNull(pDst, pState)) return NullPointerError;
    if (len < 1) return SizeError;
    if (pState->typeTag != typeTagOf<T>) return StateTypeError;
    UniformRandomState state = *pState;
    for (int i = 0; i < len; ++i) {
        // The integer runs from -2^31 to 2^31 - 1, and scale is the width of the range over 2^32.
        // For 0 to 10 the mean is 5, so the lowest integer gives 0 and the highest just under 10,
        // which lrint takes to 10 when rounding to nearest.
        const f64 value = std::fma(nextInteger(state), state.scale, state.mean);
        if constexpr (std::is_same_v<T, i16>) {
            store(pDst + i, static_cast<i16>(std::lrint(value)));
        } else {
            store(pDst + i, static_cast<f32>(value));
        }
    }
    *pState = state;
    return NoError;
}

// The templates are defined in this source file, so other files can link only to the types
// instantiated here.
template Status q5_zmvsRandUniformInit(UniformRandomState*, i16, i16, u32);
template Status q5_zmvsRandUniformInit(UniformRandomState*, f32, f32, u32);
template Status q5_zmvsRandUniform(i16*, int, UniformRandomState*);
template Status q5_zmvsRandUniform(f32*, int, UniformRandomState*);

}  // namespace zmv
