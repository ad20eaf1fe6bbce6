// The vector layer: the types, the primitives of this build's backend, and what is made of them.
#pragma once

#include <bit>
#include <concepts>
#include <cstring>

#include "simd/expect.hpp"
#include "simd/vector.hpp"

// ZMV_KERNEL marks a function into which everything that it calls is inlined, so that constants stay in
// registers and the masks of whole blocks vanish; what is noinline, defined in another file or called through
// a pointer stays a call. The mark goes on the outermost function that is to be one piece of code: as a rule
// the walk over the rows, and also work that a walk calls through a pointer or in another file or keeps
// noinline, or that an unmarked walk calls (AHD's tile): a row, a run of samples, a pattern of thresholds, a
// tile's reads or writes, a stage of a tile, a transposition, a formula. What is noinline only to stay out of
// the loop or under a floating-point setting has no mark. A marked function that a marked one calls directly
// is inlined there like any other, unless it is noinline; its mark serves its other callers.
#ifdef ZMV_PORTABLE
#include "simd/portable.hpp"
#define ZMV_KERNEL
namespace zmv {
using namespace portable;
}
#else
#include "simd/avx512.hpp"
#define ZMV_KERNEL [[gnu::flatten]]
namespace zmv {
using namespace avx512;
}
#endif

namespace zmv {

// `pointer` moved by a distance in bytes, which need not be a whole number of samples.
template <class T>
T* addBytes(T* pointer, i64 bytes) {
    using Byte = std::conditional_t<std::is_const_v<T>, const u8, u8>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(pointer) + bytes);
}

// How far `pointer` lies past a multiple of `alignment`.
inline int misalignment(const void* pointer, int alignment = vectorBytes) {
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(pointer) % static_cast<unsigned>(alignment));
}

// Whether the `bytes` bytes at `a` are those at `b`, or none of them.
inline bool sameOrApart(const void* a, const void* b, i64 bytes) {
    const auto first = reinterpret_cast<std::uintptr_t>(a);
    const auto second = reinterpret_cast<std::uintptr_t>(b);
    const auto length = static_cast<std::uintptr_t>(bytes);
    // Each difference wraps to a huge number where its first address is the lower.
    return first == second || (first - second >= length && second - first >= length);
}

// A vector or a single sample, at any alignment.
template <class V>
V load(const void* from) {
    V value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <class V>
void store(void* to, V value) {
    std::memcpy(to, &value, sizeof value);
}

// Asks the caches for the `Bytes` that begin `distance` bytes past `pointer`. A hint, which never faults.
// GCC would drop a call of it as having no effect, unless it is inlined first.
template <int Bytes>
[[gnu::always_inline]] inline void prefetch(const void* pointer, i64 distance) {
    const auto address = reinterpret_cast<std::uintptr_t>(pointer) + static_cast<std::uintptr_t>(distance);
#pragma GCC unroll 8
    for (int i = 0; i < Bytes; i += vectorBytes) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the address may lie outside the image.
        __builtin_prefetch(reinterpret_cast<const void*>(address + i));
    }
}

// The narrowest access that holds `bytes`: a wider one would straddle cache lines for nothing.
constexpr int accessSize(int bytes) {
    return bytes <= 16 ? 16 : (bytes <= 32 ? 32 : vectorBytes);
}

// The first `count` lanes, of at most `Most`; the others are zero and their memory is not read.
template <AnyVector V, int Most = laneCount<V>>
V loadFirst(const void* from, i64 count) {
    constexpr int size = bytesOf<Lane<V>>;
    expect(count <= Most);
    return as<V>(loadBytes<accessSize(Most * size)>(from, firstLanes(count * size)));
}

// Stores the first `count` lanes, of at most `Most`.
template <int Most = vectorBytes, AnyVector V>
void storeFirst(void* to, V value, i64 count) {
    constexpr int size = bytesOf<Lane<V>>;
    expect(count <= Most);
    storeBytes<accessSize(Most * size)>(to, as<U8x64>(value), firstLanes(count * size));
}

// NaN gives `low`.
template <AnyVector V>
V clamp(V value, Lane<V> low, Lane<V> high) {
    return min(max(value, splat<V>(low)), splat<V>(high));
}

template <OneOf<U16x32, I16x32> V>
V mulHigh(V a, Lane<V> factor) {
    return mulHigh(a, splat<V>(factor));
}

template <FloatVector V>
V fma(V a, Lane<V> factor, V addend) {
    return fma(a, splat<V>(factor), addend);
}

template <FloatVector V>
V fma(V a, Lane<V> factor, Lane<V> addend) {
    return fma(a, splat<V>(factor), splat<V>(addend));
}

// `Count` floats as their lower and their upper 16 bits, so that a permute of words looks up either half of
// 32 entries at once.
template <int Count>
struct alignas(vectorBytes) SplitFloats {
    static_assert(Count % 32 == 0);
    u16 lower[Count];
    u16 upper[Count];

    constexpr void set(int entry, f32 value) {
        lower[entry] = static_cast<u16>(std::bit_cast<u32>(value));
        upper[entry] = static_cast<u16>(std::bit_cast<u32>(value) >> 16);
    }
};

// The processor's estimate of 1 / value after one Newton step.
template <FloatVector V>
V refinedReciprocal(V value) {
    const V estimate = reciprocalEstimate(value);
    return fma(-estimate, fma(value, estimate, splat<V>(-1)), estimate);
}

// By Horner's rule with fused steps, from the coefficient of the highest power down.
template <FloatVector V, std::same_as<Lane<V>>... Lower>
V polynomial(V x, Lane<V> highest, Lower... lower) {
    V sum = splat<V>(highest);
    ((sum = fma(sum, x, splat<V>(lower))), ...);
    return sum;
}

}  // namespace zmv
