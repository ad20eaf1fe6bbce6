// 32 floats, held in two vectors.
//
// The models are long chains of dependent steps. Taking two vectors through each step together keeps the
// processor busy, and matches the 32 words in which integer samples are read and written.
#pragma once

#include "simd/simd.hpp"

namespace zmv::models {

struct MaskPair {
    Mask low, high;
};

struct I32x32 {
    I32x16 low, high;

    friend I32x32 operator+(I32x32 a, I32x32 b) { return {a.low + b.low, a.high + b.high}; }
    friend I32x32 operator>>(I32x32 a, int bits) { return {a.low >> bits, a.high >> bits}; }
};

// Each function does to both halves what its namesake in the vector layer does.
struct F32x32 {
    F32x16 low, high;

    F32x32(F32x16 first, F32x16 second) : low(first), high(second) {}
    F32x32(f32 value) : low(splat<F32x16>(value)), high(low) {}

    friend F32x32 operator-(F32x32 a) { return {-a.low, -a.high}; }
    friend F32x32 operator+(F32x32 a, F32x32 b) { return {a.low + b.low, a.high + b.high}; }
    friend F32x32 operator-(F32x32 a, F32x32 b) { return {a.low - b.low, a.high - b.high}; }
    friend F32x32 operator*(F32x32 a, F32x32 b) { return {a.low * b.low, a.high * b.high}; }
    friend F32x32 operator/(F32x32 a, F32x32 b) { return {a.low / b.low, a.high / b.high}; }

    friend F32x32 fma(F32x32 a, F32x32 b, F32x32 c) {
        return {fma(a.low, b.low, c.low), fma(a.high, b.high, c.high)};
    }

    friend F32x32 min(F32x32 a, F32x32 b) { return {min(a.low, b.low), min(a.high, b.high)}; }
    friend F32x32 max(F32x32 a, F32x32 b) { return {max(a.low, b.low), max(a.high, b.high)}; }
    friend F32x32 clamp(F32x32 a, f32 least, f32 most) { return min(max(a, least), most); }
    friend F32x32 abs(F32x32 a) { return {abs(a.low), abs(a.high)}; }

    friend F32x32 reciprocalEstimate(F32x32 a) {
        return {reciprocalEstimate(a.low), reciprocalEstimate(a.high)};
    }
    friend F32x32 refinedReciprocal(F32x32 a) {
        return {refinedReciprocal(a.low), refinedReciprocal(a.high)};
    }

    friend MaskPair less(F32x32 a, F32x32 b) { return {less(a.low, b.low), less(a.high, b.high)}; }
    friend MaskPair equal(F32x32 a, F32x32 b) { return {equal(a.low, b.low), equal(a.high, b.high)}; }

    friend MaskPair lessOrEqual(F32x32 a, F32x32 b) {
        return {lessOrEqual(a.low, b.low), lessOrEqual(a.high, b.high)};
    }

    friend F32x32 select(MaskPair mask, F32x32 ifSet, F32x32 ifClear) {
        return {select(mask.low, ifSet.low, ifClear.low), select(mask.high, ifSet.high, ifClear.high)};
    }

    friend I32x32 roundToInt(F32x32 a) { return {roundToInt(a.low), roundToInt(a.high)}; }
    friend I32x32 truncateToInt(F32x32 a) { return {truncateToInt(a.low), truncateToInt(a.high)}; }
};

// Lanes made of two words each. Their order is one that `narrow` undoes.
inline I32x32 joinWords(U16x32 lower, U16x32 upper = U16x32{}) {
    return {as<I32x16>(interleaveLow(lower, upper)), as<I32x16>(interleaveHigh(lower, upper))};
}

// Saturated to words of type Word.
template <class Word>
U16x32 narrow(I32x32 lanes) {
    return as<U16x32>(packSaturate<Vector<Word>>(lanes.low, lanes.high));
}

inline F32x32 floatsOf(I32x32 lanes) {
    return {toFloat(lanes.low), toFloat(lanes.high)};
}

inline F32x32 floatsOf(U16x32 words) {
    return floatsOf(joinWords(words));
}

inline F32x32 floatsOf(F32x32 floats) {
    return floats;
}

// `formula` of the lanes of the operands, in double precision, with its results converted to lanes of To.
template <class To, class Formula, std::same_as<F32x16>... Operand>
To inDoubles(Formula formula, Operand... operands) {
    using Half = Vector<Lane<To>, 8>;
    const auto low = convertLanes<Half>(formula(toDoubles<0>(operands)...));
    const auto high = convertLanes<Half>(formula(toDoubles<1>(operands)...));
    return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

}  // namespace zmv::models
