// The primitives as plain loops. This file defines what each one means; avx512.hpp gives the same results.
#pragma once

#include <xmmintrin.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "simd/expect.hpp"
#include "simd/vector.hpp"

namespace zmv::portable {

namespace detail {

// Out of line, or each use of a primitive would unroll into hundreds of instructions.
template <class V, class Formula>
[[gnu::noinline]] V eachLane(Formula formula) {
    std::array<Lane<V>, laneCount<V>> result;
    for (int i = 0; i < laneCount<V>; ++i) result[i] = static_cast<Lane<V>>(formula(i));
    return as<V>(result);
}

template <class V, class Predicate>
[[gnu::noinline]] Mask maskOfLanes(Predicate holds) {
    Mask mask = 0;
    for (int i = 0; i < laneCount<V>; ++i) mask |= Mask{holds(i)} << i;
    return mask;
}

template <class T>
T saturate(i64 value) {
    return static_cast<T>(
        std::clamp<i64>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

inline i32 wholeToInt(f32 whole) {
    return whole >= -0x1p31F && whole < 0x1p31F ? static_cast<i32>(whole) : std::numeric_limits<i32>::min();
}

inline bool has(Mask mask, int lane) {
    return ((mask >> lane) & 1) != 0;
}

}  // namespace detail

// ---- Memory

// The bytes that `mask` picks among the `Size` (16, 32 or 64) at `from`; the rest are zero and not read.
template <int Size>
U8x64 loadBytes(const void* from, Mask mask) {
    return detail::eachLane<U8x64>(
        [&](int i) { return i < Size && detail::has(mask, i) ? static_cast<const u8*>(from)[i] : 0; });
}

// Stores the bytes that `mask` picks among the first `Size` (16, 32 or 64); the rest are not touched.
template <int Size>
[[gnu::noinline]] void storeBytes(void* to, U8x64 bytes, Mask mask) {
    for (int i = 0; i < Size; ++i) {
        if (detail::has(mask, i)) static_cast<u8*>(to)[i] = bytes[i];
    }
}

// The value itself. Without this, GCC repeats a load for each use, which is slow if it straddles cache lines.
template <AnyVector V>
V inRegister(V value) {
    return value;
}

// Stores past the caches, at a multiple of 64. A run of these ends with streamingFence(). Elsewhere the
// AVX-512 build's instruction faults, and a plain store would not: the sanitized builds check.
inline void storeStreaming(void* to, U8x64 bytes) {
    expect(reinterpret_cast<std::uintptr_t>(to) % vectorBytes == 0);
    std::memcpy(to, &bytes, sizeof bytes);
}

inline void streamingFence() {
    std::atomic_signal_fence(std::memory_order_release);
}

// Lane i is `table[index[i]]`. The table's type is that of the lanes, so no lane reads past its entry.
template <OneOf<I32x16, U32x16, F32x16> V>
V gather(const Lane<V>* table, I32x16 index) {
    return as<V>(detail::eachLane<U32x16>([&](int i) {
        u32 bits = 0;
        std::memcpy(&bits, table + index[i], sizeof bits);
        return bits;
    }));
}

inline F64x8 gather(const f64* table, U64x8 index) {
    return detail::eachLane<F64x8>([&](int i) { return table[index[i]]; });
}

// ---- Masks

template <AnyVector V>
Mask less(V a, V b) {
    return detail::maskOfLanes<V>([&](int i) { return a[i] < b[i]; });
}

template <AnyVector V>
Mask lessOrEqual(V a, V b) {
    return detail::maskOfLanes<V>([&](int i) { return a[i] <= b[i]; });
}

template <AnyVector V>
Mask equal(V a, V b) {
    return detail::maskOfLanes<V>([&](int i) { return a[i] == b[i]; });
}

template <AnyVector V>
V select(Mask mask, V ifSet, V ifClear) {
    return detail::eachLane<V>([&](int i) { return detail::has(mask, i) ? ifSet[i] : ifClear[i]; });
}

// ---- Moving lanes

// Byte i is byte `index[i] % 16` of its own quarter, or zero where the index has its top bit set.
inline U8x64 shuffleBytes(U8x64 bytes, U8x64 index) {
    return detail::eachLane<U8x64>(
        [&](int i) { return index[i] >= 0x80 ? 0 : bytes[i / quarterBytes * quarterBytes + index[i] % 16]; });
}

// Lane i is lane `index[i]` of the table, counted modulo its size. Byte lanes need VBMI.
template <AnyVector V>
V permute(V table, BitsOf<V> index) {
    return detail::eachLane<V>([&](int i) { return table[index[i] % laneCount<V>]; });
}

// The same for a table of two vectors.
template <AnyVector V>
V permute(V low, V high, BitsOf<V> index) {
    return detail::eachLane<V>([&](int i) {
        const auto lane = index[i] % laneCount<V>;
        return (index[i] & laneCount<V>) != 0 ? high[lane] : low[lane];
    });
}

// The same in the lanes that `mask` picks. The others keep their index, for another table to look up.
inline U16x32 permuteWhere(Mask mask, U16x32 low, U16x32 high, U16x32 index) {
    return select(mask, permute(low, high, index), index);
}

// In each quarter, the lanes of the lower halves of a and b in turn: a0 b0 a1 b1 ...
template <AnyVector V>
V interleaveLow(V a, V b) {
    constexpr int perQuarter = laneCount<V> / 4;
    return detail::eachLane<V>([&](int i) {
        const int lane = i / perQuarter * perQuarter + i % perQuarter / 2;
        return i % 2 == 0 ? a[lane] : b[lane];
    });
}

// The same for the upper halves.
template <AnyVector V>
V interleaveHigh(V a, V b) {
    constexpr int perQuarter = laneCount<V> / 4;
    return detail::eachLane<V>([&](int i) {
        const int lane = i / perQuarter * perQuarter + (perQuarter + i % perQuarter) / 2;
        return i % 2 == 0 ? a[lane] : b[lane];
    });
}

// The first lanes of `narrow`, as many as To holds, each extended by its own signedness.
template <OneOf<I16x32, U16x32, I32x16, U32x16> To, OneOf<U8x64, U16x32, I16x32> From>
To widen(From narrow) {
    return detail::eachLane<To>([&](int i) { return narrow[i]; });
}

// Saturates to lanes of half the width. Each quarter holds that quarter of a, then that quarter of b.
template <OneOf<U8x64, I8x64, U16x32, I16x32> To, OneOf<I16x32, I32x16> From>
To packSaturate(From a, From b) {
    constexpr int perQuarter = laneCount<From> / 4;
    return detail::eachLane<To>([&](int i) {
        const int lane = i / (2 * perQuarter) * perQuarter + i % perQuarter;
        return detail::saturate<Lane<To>>(i / perQuarter % 2 == 0 ? a[lane] : b[lane]);
    });
}

// ---- Arithmetic on any lanes

// a if a < b, else b: so b where either is NaN.
template <AnyVector V>
V min(V a, V b) {
    return detail::eachLane<V>([&](int i) { return a[i] < b[i] ? a[i] : b[i]; });
}

// a if a > b, else b: so b where either is NaN.
template <AnyVector V>
V max(V a, V b) {
    return detail::eachLane<V>([&](int i) { return a[i] > b[i] ? a[i] : b[i]; });
}

// The most negative integer stays as it is.
template <OneOf<I8x64, I16x32, I32x16, F32x16, F64x8> V>
V abs(V value) {
    using Wide = std::conditional_t<FloatVector<V>, Lane<V>, i64>;
    return detail::eachLane<V>([&](int i) { return std::abs(static_cast<Wide>(value[i])); });
}

// ---- Integer arithmetic

template <OneOf<U8x64, U16x32, I16x32> V>
V addSaturate(V a, V b) {
    return detail::eachLane<V>([&](int i) { return detail::saturate<Lane<V>>(a[i] + b[i]); });
}

template <OneOf<U8x64, U16x32, I16x32> V>
V subtractSaturate(V a, V b) {
    return detail::eachLane<V>([&](int i) { return detail::saturate<Lane<V>>(a[i] - b[i]); });
}

// (a + b + 1) >> 1, without overflow.
template <OneOf<U8x64, U16x32> V>
V average(V a, V b) {
    return detail::eachLane<V>([&](int i) { return (a[i] + b[i] + 1) >> 1; });
}

// (a * b) >> 16.
template <OneOf<U16x32, I16x32> V>
V mulHigh(V a, V b) {
    return detail::eachLane<V>([&](int i) { return (i64{a[i]} * b[i]) >> 16; });
}

// (a * b + 2^14) >> 15.
inline I16x32 mulHighRounded(I16x32 a, I16x32 b) {
    return detail::eachLane<I16x32>([&](int i) { return (a[i] * b[i] + 0x4000) >> 15; });
}

// a[2i] * b[2i] + a[2i + 1] * b[2i + 1], modulo 2^32.
inline I32x16 multiplyAddPairs(I16x32 a, I16x32 b) {
    return detail::eachLane<I32x16>(
        [&](int i) { return i64{a[2 * i]} * b[2 * i] + i64{a[2 * i + 1]} * b[2 * i + 1]; });
}

// a[2i] * b[2i] + a[2i + 1] * b[2i + 1], saturated.
inline I16x32 multiplyAddPairs(U8x64 a, I8x64 b) {
    return detail::eachLane<I16x32>(
        [&](int i) { return detail::saturate<i16>(a[2 * i] * b[2 * i] + a[2 * i + 1] * b[2 * i + 1]); });
}

// ---- Floating-point arithmetic, in the caller's rounding mode

// a * b + c, rounded once.
template <FloatVector V>
V fma(V a, V b, V c) {
    return detail::eachLane<V>([&](int i) { return std::fma(a[i], b[i], c[i]); });
}

// a + b, with a's payload where both are NaN. The compiler is free to swap the operands of a plain sum.
inline F32x16 addInOrder(F32x16 a, F32x16 b) {
    return detail::eachLane<F32x16>([&](int i) { return a[i] + (std::isnan(a[i]) ? a[i] : b[i]); });
}

// The same for a * b.
inline F32x16 multiplyInOrder(F32x16 a, F32x16 b) {
    return detail::eachLane<F32x16>([&](int i) { return a[i] * (std::isnan(a[i]) ? a[i] : b[i]); });
}

// The first (0) or second (1) eight lanes.
template <int Half>
F64x8 toDoubles(F32x16 value) {
    return detail::eachLane<F64x8>([&](int i) { return value[8 * Half + i]; });
}

inline F32x16 toFloats(F64x8 low, F64x8 high) {
    return detail::eachLane<F32x16>([&](int i) { return i < 8 ? low[i] : high[i - 8]; });
}

template <FloatVector V>
V sqrt(V value) {
    return detail::eachLane<V>([&](int i) { return std::sqrt(value[i]); });
}

template <FloatVector V>
V floor(V value) {
    return detail::eachLane<V>([&](int i) { return std::floor(value[i]); });
}

// 1 / value within a relative error of 2^-14. The last bits differ between the backends.
template <FloatVector V>
V reciprocalEstimate(V value) {
    return 1 / value;
}

// 1 / sqrt(value) within a relative error of 2^-14. The last bits differ between the backends.
template <FloatVector V>
V reciprocalSqrtEstimate(V value) {
    return 1 / sqrt(value);
}

// The lanes that are of one of the `Classes` of float_class.
template <int Classes>
Mask isOfClass(F32x16 value) {
    return detail::maskOfLanes<F32x16>([&](int i) {
        if (std::isnan(value[i])) return (Classes & float_class::nan) != 0;
        if (std::isinf(value[i])) return (Classes & float_class::infinite) != 0;
        if (value[i] == 0) return (Classes & float_class::zero) != 0;
        return value[i] < 0 && (Classes & float_class::negativeFinite) != 0;
    });
}

// floor(log2 |value|), also of a subnormal: minus infinity for zero, and infinity for an infinity.
inline F32x16 exponentOf(F32x16 value) {
    return detail::eachLane<F32x16>([&](int i) { return std::logb(value[i]); });
}

// |value| brought into [1, 2) by a power of two, also a subnormal. Zeros and infinities give 1.
inline F32x16 mantissaOf(F32x16 value) {
    return detail::eachLane<F32x16>([&](int i) {
        int exponent = 0;
        return value[i] == 0 || std::isinf(value[i]) ? 1 : 2 * std::frexp(std::abs(value[i]), &exponent);
    });
}

// value * 2^floor(exponent), rounded once. For a NaN value with an infinite exponent the backends differ.
inline F32x16 timesPowerOfTwo(F32x16 value, F32x16 exponent) {
    return detail::eachLane<F32x16>([&](int i) {
        const f64 whole = std::floor(exponent[i]);
        if (!std::isfinite(whole)) return value[i] * std::exp2(whole);
        return std::ldexp(f64{value[i]}, static_cast<int>(std::clamp(whole, -400.0, 400.0)));
    });
}

// In the caller's rounding mode. NaN, and whatever does not fit, gives INT32_MIN. This is the scalar
// instruction: compilers expand rint for the default mode alone, and may round the magnitude and restore the
// sign, so that -2.5 would round up under FE_DOWNWARD.
inline I32x16 roundToInt(F32x16 value) {
    return detail::eachLane<I32x16>([&](int i) { return _mm_cvtss_si32(_mm_set_ss(value[i])); });
}

// Toward zero. NaN, and whatever does not fit, gives INT32_MIN.
inline I32x16 truncateToInt(F32x16 value) {
    return detail::eachLane<I32x16>([&](int i) { return detail::wholeToInt(std::trunc(value[i])); });
}

}  // namespace zmv::portable
