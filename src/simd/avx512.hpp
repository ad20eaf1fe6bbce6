// The primitives as AVX-512 instructions. portable.hpp says what each one means.
#pragma once

// GCC 12 mistakes the deliberately undefined operands inside its own intrinsics for our oversight.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop

#include "simd/vector.hpp"

namespace zmv::avx512 {

namespace detail {

// The integer intrinsics take an untyped __m512i whatever the lanes are, so typed vectors pass
// through here first.
template <class V>
__m512i raw(V value) {
    return as<__m512i>(value);
}

// Picks an instruction by lane width alone, for operations that merely move bits and so treat
// signed, unsigned and floating-point lanes alike.
template <class V, int Bytes>
inline constexpr bool lanesAre = bytesOf<Lane<V>> == Bytes;

// Integer and floating-point comparisons number their predicates differently, so the caller names
// one of each and the lane type decides which is used. They are template arguments because the
// instructions encode them as immediates. Signed and unsigned lanes need separate instructions:
// 0xFF is above 1 as a u8 but below it as an i8.
template <int IntegerTest, int FloatTest, class V>
Mask compare(V a, V b) {
    if constexpr (OneOf<V, F32x16>) return _mm512_cmp_ps_mask(a, b, FloatTest);
    if constexpr (OneOf<V, F64x8>) return _mm512_cmp_pd_mask(a, b, FloatTest);
    if constexpr (OneOf<V, U8x64>) return _mm512_cmp_epu8_mask(raw(a), raw(b), IntegerTest);
    if constexpr (OneOf<V, I8x64>) return _mm512_cmp_epi8_mask(raw(a), raw(b), IntegerTest);
    if constexpr (OneOf<V, U16x32>) return _mm512_cmp_epu16_mask(raw(a), raw(b), IntegerTest);
    if constexpr (OneOf<V, I16x32>) return _mm512_cmp_epi16_mask(raw(a), raw(b), IntegerTest);
    if constexpr (OneOf<V, U32x16>) return _mm512_cmp_epu32_mask(raw(a), raw(b), IntegerTest);
    if constexpr (OneOf<V, I32x16>) return _mm512_cmp_epi32_mask(raw(a), raw(b), IntegerTest);
    if constexpr (OneOf<V, U64x8>) return _mm512_cmp_epu64_mask(raw(a), raw(b), IntegerTest);
    if constexpr (OneOf<V, I64x8>) return _mm512_cmp_epi64_mask(raw(a), raw(b), IntegerTest);
}

// The VBMI permutes are assembly, so that the compiler is never allowed to use VBMI on its own.
inline __m512i permuteBytes(__m512i table, __m512i index) {
    __m512i result;
    // The operands are in AT&T order, with the destination last: table, index, result.
    asm("vpermb %2, %1, %0" : "=v"(result) : "v"(index), "v"(table));
    return result;
}

// This instruction overwrites its first table with the result, hence the read-write constraint.
// `low` is a by-value copy, so the caller's vector survives. Bit 6 of an index byte chooses
// `high`.
inline __m512i permuteBytes(__m512i low, __m512i high, __m512i index) {
    asm("vpermt2b %2, %1, %0" : "+v"(low) : "v"(index), "v"(high));
    return low;
}

}  // namespace detail

// ---- Memory

template <int Size>
U8x64 loadBytes(const void* from, Mask mask) {
    // The zero-extending casts matter: a plain widening cast would leave the bytes above `Size`
    // undefined, whereas callers may count on zeros. Bytes that the mask leaves out cannot fault,
    // so a load may reach past the end of a row.
    if constexpr (Size == 16) return as<U8x64>(_mm512_zextsi128_si512(_mm_maskz_loadu_epi8(mask, from)));
    if constexpr (Size == 32) return as<U8x64>(_mm512_zextsi256_si512(_mm256_maskz_loadu_epi8(mask, from)));
    if constexpr (Size == 64) return as<U8x64>(_mm512_maskz_loadu_epi8(mask, from));
}

template <int Size>
void storeBytes(void* to, U8x64 bytes, Mask mask) {
    // The narrowing casts just name the low part of the register. Bytes outside the mask are
    // neither written nor able to fault, so neighbouring pixels keep their values.
    if constexpr (Size == 16) _mm_mask_storeu_epi8(to, mask, _mm512_castsi512_si128(detail::raw(bytes)));
    if constexpr (Size == 32) _mm256_mask_storeu_epi8(to, mask, _mm512_castsi512_si256(detail::raw(bytes)));
    if constexpr (Size == 64) _mm512_mask_storeu_epi8(to, mask, detail::raw(bytes));
}

template <AnyVector V>
V inRegister(V value) {
    // The empty assembly claims to read and modify the value in a vector register. The compiler
    // therefore has to load it once, and can't fold the load into each later use.
    asm("" : "+v"(value));
    return value;
}

inline void storeStreaming(void* to, U8x64 bytes) {
    _mm512_stream_si512(static_cast<__m512i*>(to), detail::raw(bytes));
}

inline void streamingFence() {
    // Streaming stores are weakly ordered. The fence makes them visible to other cores before any
    // store that follows it, such as a flag saying that the data is ready.
    _mm_sfence();
}

template <OneOf<I32x16, U32x16, F32x16> V>
V gather(const Lane<V>* table, I32x16 index) {
    // The integer gather serves float tables too, since it copies 32-bit patterns unchanged. The
    // scale turns an index into a byte offset: index 3 reads at byte 12.
    return as<V>(_mm512_i32gather_epi32(detail::raw(index), table, sizeof(u32)));
}

inline F64x8 gather(const f64* table, U64x8 index) {
    return _mm512_i64gather_pd(detail::raw(index), table, sizeof(f64));
}

// ---- Masks

template <AnyVector V>
Mask less(V a, V b) {
    // The ordered, quiet predicate is false where either operand is NaN, so `less(a, b)` and
    // `lessOrEqual(b, a)` can both be clear in a lane.
    return detail::compare<_MM_CMPINT_LT, _CMP_LT_OQ>(a, b);
}

template <AnyVector V>
Mask lessOrEqual(V a, V b) {
    return detail::compare<_MM_CMPINT_LE, _CMP_LE_OQ>(a, b);
}

template <AnyVector V>
Mask equal(V a, V b) {
    // For floats this is not a comparison of bits: -0 equals +0, and a NaN does not equal itself.
    return detail::compare<_MM_CMPINT_EQ, _CMP_EQ_OQ>(a, b);
}

template <AnyVector V>
V select(Mask mask, V ifSet, V ifClear) {
    using namespace detail;
    // The masked moves take the value for clear bits first, so the arguments are in the opposite
    // order to this function's.
    if constexpr (OneOf<V, F32x16>) return _mm512_mask_mov_ps(ifClear, mask, ifSet);
    if constexpr (OneOf<V, F64x8>) return _mm512_mask_mov_pd(ifClear, mask, ifSet);
    if constexpr (lanesAre<V, 1>) return as<V>(_mm512_mask_mov_epi8(raw(ifClear), mask, raw(ifSet)));
    if constexpr (lanesAre<V, 2>) return as<V>(_mm512_mask_mov_epi16(raw(ifClear), mask, raw(ifSet)));
    if constexpr (lanesAre<V, 4>) return as<V>(_mm512_mask_mov_epi32(raw(ifClear), mask, raw(ifSet)));
    if constexpr (lanesAre<V, 8>) return as<V>(_mm512_mask_mov_epi64(raw(ifClear), mask, raw(ifSet)));
}

// ---- Moving lanes

inline U8x64 shuffleBytes(U8x64 bytes, U8x64 index) {
    return as<U8x64>(_mm512_shuffle_epi8(detail::raw(bytes), detail::raw(index)));
}

template <AnyVector V>
V permute(V table, BitsOf<V> index) {
    using namespace detail;
    if constexpr (lanesAre<V, 1>) return as<V>(permuteBytes(raw(table), raw(index)));
    // These intrinsics want the index before the table, unlike the byte version above. The
    // hardware reads just the low bits of each index, which gives the modulo: with 32 lanes, index
    // 37 selects lane 5.
    if constexpr (lanesAre<V, 2>) return as<V>(_mm512_permutexvar_epi16(raw(index), raw(table)));
    if constexpr (lanesAre<V, 4>) return as<V>(_mm512_permutexvar_epi32(raw(index), raw(table)));
    if constexpr (lanesAre<V, 8>) return as<V>(_mm512_permutexvar_epi64(raw(index), raw(table)));
}

template <AnyVector V>
V permute(V low, V high, BitsOf<V> index) {
    using namespace detail;
    if constexpr (lanesAre<V, 1>) return as<V>(permuteBytes(raw(low), raw(high), raw(index)));
    // The index goes between the two tables. The bit above the lane number selects the table: with
    // 16-bit lanes, index 37 = 32 + 5 selects lane 5 of `high`.
    if constexpr (lanesAre<V, 2>) return as<V>(_mm512_permutex2var_epi16(raw(low), raw(index), raw(high)));
    if constexpr (lanesAre<V, 4>) return as<V>(_mm512_permutex2var_epi32(raw(low), raw(index), raw(high)));
    if constexpr (lanesAre<V, 8>) return as<V>(_mm512_permutex2var_epi64(raw(low), raw(index), raw(high)));
}

inline U16x32 permuteWhere(Mask mask, U16x32 low, U16x32 high, U16x32 index) {
    using detail::raw;
    // The mask2 form keeps the index in lanes whose mask bit is clear; the plain masked form would
    // keep `low` there.
    return as<U16x32>(_mm512_mask2_permutex2var_epi16(raw(low), raw(index), mask, raw(high)));
}

template <AnyVector V>
V interleaveLow(V a, V b) {
    using namespace detail;
    if constexpr (lanesAre<V, 1>) return as<V>(_mm512_unpacklo_epi8(raw(a), raw(b)));
    if constexpr (lanesAre<V, 2>) return as<V>(_mm512_unpacklo_epi16(raw(a), raw(b)));
    // Quarters don't mix: 32-bit lanes come out as a0 b0 a1 b1, then a4 b4 a5 b5, and so on.
    if constexpr (lanesAre<V, 4>) return as<V>(_mm512_unpacklo_epi32(raw(a), raw(b)));
    if constexpr (lanesAre<V, 8>) return as<V>(_mm512_unpacklo_epi64(raw(a), raw(b)));
}

template <AnyVector V>
V interleaveHigh(V a, V b) {
    using namespace detail;
    if constexpr (lanesAre<V, 1>) return as<V>(_mm512_unpackhi_epi8(raw(a), raw(b)));
    if constexpr (lanesAre<V, 2>) return as<V>(_mm512_unpackhi_epi16(raw(a), raw(b)));
    // With 32-bit lanes the result starts a2 b2 a3 b3, then a6 b6 a7 b7.
    if constexpr (lanesAre<V, 4>) return as<V>(_mm512_unpackhi_epi32(raw(a), raw(b)));
    if constexpr (lanesAre<V, 8>) return as<V>(_mm512_unpackhi_epi64(raw(a), raw(b)));
}

template <OneOf<I16x32, U16x32, I32x16, U32x16> To, OneOf<U8x64, U16x32, I16x32> From>
To widen(From narrow) {
    static_assert(sizeof(Lane<To>) > sizeof(Lane<From>));
    // Lanes at least double in width, so the lower half of the source holds all that can fit in
    // the result.
    const __m256i half = _mm512_castsi512_si256(detail::raw(narrow));
    // The assertion leaves bytes as the one possible source for 16-bit lanes, so the source type
    // needs no test here.
    if constexpr (detail::lanesAre<To, 2>) return as<To>(_mm512_cvtepu8_epi16(half));
    if constexpr (OneOf<From, U16x32>) return as<To>(_mm512_cvtepu16_epi32(half));
    if constexpr (OneOf<From, I16x32>) return as<To>(_mm512_cvtepi16_epi32(half));
    // Going from bytes to 32 bits is a fourfold widening, so 16 source bytes fill the result.
    return as<To>(_mm512_cvtepu8_epi32(_mm256_castsi256_si128(half)));
}

template <OneOf<U8x64, I8x64, U16x32, I16x32> To, OneOf<I16x32, I32x16> From>
To packSaturate(From a, From b) {
    using detail::raw;
    static_assert(2 * sizeof(Lane<To>) == sizeof(Lane<From>));
    // The unsigned packs still read their input as signed: -5 becomes 0 and 300 becomes 255.
    if constexpr (OneOf<To, U8x64>) return as<To>(_mm512_packus_epi16(raw(a), raw(b)));
    if constexpr (OneOf<To, I8x64>) return as<To>(_mm512_packs_epi16(raw(a), raw(b)));
    if constexpr (OneOf<To, U16x32>) return as<To>(_mm512_packus_epi32(raw(a), raw(b)));
    if constexpr (OneOf<To, I16x32>) return as<To>(_mm512_packs_epi32(raw(a), raw(b)));
}

// ---- Arithmetic on any lanes

template <AnyVector V>
V min(V a, V b) {
    // The operand order counts: the instruction returns its second operand if either is NaN, or if
    // both are zeros of different sign, just as `a < b ? a : b` does.
    if constexpr (OneOf<V, F32x16>) return _mm512_min_ps(a, b);
    if constexpr (OneOf<V, F64x8>) return _mm512_min_pd(a, b);
    if constexpr (IntegerVector<V>) return a < b ? a : b;
}

template <AnyVector V>
V max(V a, V b) {
    if constexpr (OneOf<V, F32x16>) return _mm512_max_ps(a, b);
    if constexpr (OneOf<V, F64x8>) return _mm512_max_pd(a, b);
    if constexpr (IntegerVector<V>) return a > b ? a : b;
}

template <OneOf<I8x64, I16x32, I32x16, F32x16, F64x8> V>
V abs(V value) {
    if constexpr (OneOf<V, I8x64>) return as<V>(_mm512_abs_epi8(detail::raw(value)));
    if constexpr (OneOf<V, I16x32>) return as<V>(_mm512_abs_epi16(detail::raw(value)));
    if constexpr (OneOf<V, I32x16>) return as<V>(_mm512_abs_epi32(detail::raw(value)));
    if constexpr (OneOf<V, F32x16>) return _mm512_abs_ps(value);
    if constexpr (OneOf<V, F64x8>) return _mm512_abs_pd(value);
}

// ---- Integer arithmetic

template <OneOf<U8x64, U16x32, I16x32> V>
V addSaturate(V a, V b) {
    using detail::raw;
    if constexpr (OneOf<V, U8x64>) return as<V>(_mm512_adds_epu8(raw(a), raw(b)));
    if constexpr (OneOf<V, U16x32>) return as<V>(_mm512_adds_epu16(raw(a), raw(b)));
    if constexpr (OneOf<V, I16x32>) return as<V>(_mm512_adds_epi16(raw(a), raw(b)));
}

template <OneOf<U8x64, U16x32, I16x32> V>
V subtractSaturate(V a, V b) {
    using detail::raw;
    // Unsigned lanes stop at zero, so 100 - 200 gives 0 rather than 156.
    if constexpr (OneOf<V, U8x64>) return as<V>(_mm512_subs_epu8(raw(a), raw(b)));
    if constexpr (OneOf<V, U16x32>) return as<V>(_mm512_subs_epu16(raw(a), raw(b)));
    if constexpr (OneOf<V, I16x32>) return as<V>(_mm512_subs_epi16(raw(a), raw(b)));
}

template <OneOf<U8x64, U16x32> V>
V average(V a, V b) {
    // The sum is formed with an extra bit and halves round up: 255 and 254 average to 255.
    if constexpr (OneOf<V, U8x64>) return as<V>(_mm512_avg_epu8(detail::raw(a), detail::raw(b)));
    if constexpr (OneOf<V, U16x32>) return as<V>(_mm512_avg_epu16(detail::raw(a), detail::raw(b)));
}

template <OneOf<U16x32, I16x32> V>
V mulHigh(V a, V b) {
    // The high half depends on signedness: 0xFFFF times 2 gives 1 for unsigned lanes, but -1 for
    // signed ones.
    if constexpr (OneOf<V, U16x32>) return as<V>(_mm512_mulhi_epu16(detail::raw(a), detail::raw(b)));
    if constexpr (OneOf<V, I16x32>) return as<V>(_mm512_mulhi_epi16(detail::raw(a), detail::raw(b)));
}

inline I16x32 mulHighRounded(I16x32 a, I16x32 b) {
    // Treats the lanes as fractions of 2^15: 16384 is one half, and times 3 it gives 2, from 1.5
    // rounded. The product of -32768 with itself does not fit and wraps to -32768.
    return as<I16x32>(_mm512_mulhrs_epi16(detail::raw(a), detail::raw(b)));
}

inline I32x16 multiplyAddPairs(I16x32 a, I16x32 b) {
    // The sum overflows in one case, when all four inputs are -32768: 2^31 wraps to INT32_MIN.
    return as<I32x16>(_mm512_madd_epi16(detail::raw(a), detail::raw(b)));
}

inline I16x32 multiplyAddPairs(U8x64 a, I8x64 b) {
    // The operands can't be exchanged, as the first is read as unsigned and the second as signed.
    // Two products of 255 * 127 add up to 64770, which saturates to 32767.
    return as<I16x32>(_mm512_maddubs_epi16(detail::raw(a), detail::raw(b)));
}

// ---- Floating-point arithmetic

template <FloatVector V>
V fma(V a, V b, V c) {
    if constexpr (OneOf<V, F32x16>) return _mm512_fmadd_ps(a, b, c);
    if constexpr (OneOf<V, F64x8>) return _mm512_fmadd_pd(a, b, c);
}

inline F32x16 addInOrder(F32x16 a, F32x16 b) {
    F32x16 sum;
    // When both inputs are NaN, the instruction passes on the payload of its first source.
    // Assembly pins `a` to that place, which in AT&T order is the middle operand.
    asm("vaddps %2, %1, %0" : "=v"(sum) : "v"(a), "v"(b));
    return sum;
}

inline F32x16 multiplyInOrder(F32x16 a, F32x16 b) {
    F32x16 product;
    asm("vmulps %2, %1, %0" : "=v"(product) : "v"(a), "v"(b));
    return product;
}

template <int Half>
F64x8 toDoubles(F32x16 value) {
    // The lower half needs just a cast, the upper a real extraction. Widening to double is exact.
    return _mm512_cvtps_pd(Half == 0 ? _mm512_castps512_ps256(value) : _mm512_extractf32x8_ps(value, 1));
}

inline F32x16 toFloats(F64x8 low, F64x8 high) {
    // Each half is rounded in the current rounding mode. The cast leaves the upper eight lanes
    // undefined, and the insertion then fills them.
    return _mm512_insertf32x8(_mm512_castps256_ps512(_mm512_cvtpd_ps(low)), _mm512_cvtpd_ps(high), 1);
}

template <FloatVector V>
V sqrt(V value) {
    if constexpr (OneOf<V, F32x16>) return _mm512_sqrt_ps(value);
    if constexpr (OneOf<V, F64x8>) return _mm512_sqrt_pd(value);
}

template <FloatVector V>
V floor(V value) {
    // The scale bits of this immediate are zero, which means rounding to whole numbers. The second
    // flag keeps the rounding from raising the inexact exception.
    constexpr int down = _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC;
    if constexpr (OneOf<V, F32x16>) return _mm512_roundscale_ps(value, down);
    if constexpr (OneOf<V, F64x8>) return _mm512_roundscale_pd(value, down);
}

template <FloatVector V>
V reciprocalEstimate(V value) {
    // A zero gives an infinity of the same sign.
    if constexpr (OneOf<V, F32x16>) return _mm512_rcp14_ps(value);
    if constexpr (OneOf<V, F64x8>) return _mm512_rcp14_pd(value);
}

template <FloatVector V>
V reciprocalSqrtEstimate(V value) {
    if constexpr (OneOf<V, F32x16>) return _mm512_rsqrt14_ps(value);
    if constexpr (OneOf<V, F64x8>) return _mm512_rsqrt14_pd(value);
}

template <int Classes>
Mask isOfClass(F32x16 value) {
    // The classes are a bit set encoded in the instruction, so they have to be known at compile
    // time.
    return _mm512_fpclass_ps_mask(value, Classes);
}

inline F32x16 exponentOf(F32x16 value) {
    // The exponent comes back as a float: 10 gives 3, and 0.375 gives -2.
    return _mm512_getexp_ps(value);
}

inline F32x16 mantissaOf(F32x16 value) {
    // The sign is dropped: -10 gives 1.25, which together with its exponent of 3 restores the
    // magnitude, 1.25 * 8.
    return _mm512_getmant_ps(value, _MM_MANT_NORM_1_2, _MM_MANT_SIGN_zero);
}

inline F32x16 timesPowerOfTwo(F32x16 value, F32x16 exponent) {
    // The instruction floors the exponent itself, so 3 with an exponent of 2.7 gives 12. The power
    // of two is never formed as a float, so it may lie outside the float range while the result is
    // still right.
    return _mm512_scalef_ps(value, exponent);
}

inline I32x16 roundToInt(F32x16 value) {
    // Follows the current rounding mode; under the default, ties go to even, so 2.5 gives 2 and
    // 3.5 gives 4.
    return as<I32x16>(_mm512_cvtps_epi32(value));
}

inline I32x16 truncateToInt(F32x16 value) {
    // The extra t in the intrinsic's name means truncation whatever the rounding mode: -2.7 gives
    // -2.
    return as<I32x16>(_mm512_cvttps_epi32(value));
}

}  // namespace zmv::avx512
