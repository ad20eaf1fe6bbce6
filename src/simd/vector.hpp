// Vector types, and what can be said about them without naming an instruction.
//
// The compiler supplies + - * / << >> & | ^, comparisons and `a < b ? x : y` on every type here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace zmv {

using u8 = std::uint8_t;
using i8 = std::int8_t;
using u16 = std::uint16_t;
using i16 = std::int16_t;
using u32 = std::uint32_t;
using i32 = std::int32_t;
using u64 = std::uint64_t;
using i64 = std::int64_t;
using f32 = float;
using f64 = double;

inline constexpr int vectorBytes = 64;

// Shuffles and packs work inside each 128-bit quarter of a vector.
inline constexpr int quarterBytes = 16;

template <class T>
inline constexpr int bytesOf = static_cast<int>(sizeof(T));

template <class T, int Count>
struct VectorOf {
    using Type [[gnu::vector_size(sizeof(T) * Count)]] = T;
};

template <class T, int Count = vectorBytes / bytesOf<T>>
using Vector = typename VectorOf<T, Count>::Type;

using U8x64 = Vector<u8>;
using I8x64 = Vector<i8>;
using U16x32 = Vector<u16>;
using I16x32 = Vector<i16>;
using U32x16 = Vector<u32>;
using I32x16 = Vector<i32>;
using U64x8 = Vector<u64>;
using I64x8 = Vector<i64>;
using F32x16 = Vector<f32>;
using F64x8 = Vector<f64>;

template <class V>
using Lane = std::remove_cvref_t<decltype(std::declval<V>()[0])>;

template <class V>
inline constexpr int laneCount = bytesOf<V> / bytesOf<Lane<V>>;

template <class V, class... Types>
concept OneOf = (std::is_same_v<V, Types> || ...);

template <class V>
concept FloatVector = OneOf<V, F32x16, F64x8>;

template <class V>
concept IntegerVector = OneOf<V, U8x64, I8x64, U16x32, I16x32, U32x16, I32x16, U64x8, I64x8>;

template <class V>
concept AnyVector = FloatVector<V> || IntegerVector<V>;

template <int Bytes>
using UnsignedOfSize =
    std::conditional_t<Bytes == 1, u8,
                       std::conditional_t<Bytes == 2, u16, std::conditional_t<Bytes == 4, u32, u64>>>;

// Unsigned lanes as wide as those of V: its bit patterns, or indices into it.
template <class V>
using BitsOf = Vector<UnsignedOfSize<bytesOf<Lane<V>>>>;

// Bit i stands for lane i.
using Mask = u64;

inline constexpr Mask allLanes = ~Mask{0};

// The first `count` lanes; none for a count below 1.
constexpr Mask firstLanes(i64 count) {
    if (count >= 64) return allLanes;
    return count <= 0 ? 0 : (Mask{1} << count) - 1;
}

// The lanes i, of 64, for which `holds(i)`.
template <class Predicate>
constexpr Mask lanesWhere(Predicate holds) {
    Mask mask = 0;
    for (int i = 0; i < 64; ++i) mask |= Mask{holds(i)} << i;
    return mask;
}

// Kinds of floating-point value, to be joined with |.
namespace float_class {
inline constexpr int nan = 0x81;
inline constexpr int zero = 0x06;
inline constexpr int infinite = 0x18;
inline constexpr int negativeFinite = 0x40;  // without -0
}  // namespace float_class

// The same bits as another type.
template <class To, class From>
To as(From value) {
    return __builtin_bit_cast(To, value);
}

// Lane i holds `formula(i)`.
template <class V, class Formula>
constexpr V tabulate(Formula formula) {
    const auto expand = [&]<int... I>(std::integer_sequence<int, I...>) {
        return V{static_cast<Lane<V>>(formula(I))...};
    };
    return expand(std::make_integer_sequence<int, laneCount<V>>{});
}

template <class V>
constexpr V splat(Lane<V> value) {
    const auto expand = [&]<int... I>(std::integer_sequence<int, I...>) {
        return V{(void(I), value)...};
    };
    return expand(std::make_integer_sequence<int, laneCount<V>>{});
}

// Converts each lane as static_cast would. For floats to integers see roundToInt and truncateToInt.
template <class To, class From>
To convertLanes(From value) {
    return __builtin_convertvector(value, To);
}

inline F32x16 toFloat(I32x16 value) {
    return convertLanes<F32x16>(value);
}

// Calls `body(i)` for i = 0 .. Count - 1, each i a compile-time constant.
template <int Count, class Body>
constexpr void unrolled(Body&& body) {
    const auto expand = [&]<int... I>(std::integer_sequence<int, I...>) {
        (body(std::integral_constant<int, I>{}), ...);
    };
    expand(std::make_integer_sequence<int, Count>{});
}

// The array of `element(i)` for i = 0 .. Count - 1, each i a compile-time constant.
template <int Count, class Element>
constexpr auto arrayOf(Element&& element) {
    const auto expand = [&]<int... I>(std::integer_sequence<int, I...>) {
        return std::array{element(std::integral_constant<int, I>{})...};
    };
    return expand(std::make_integer_sequence<int, Count>{});
}

}  // namespace zmv
