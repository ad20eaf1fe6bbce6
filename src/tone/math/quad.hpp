// Arithmetic with 113 bits, from which the tables are rounded while the library is built. None of it runs
// later.
#pragma once

#include "simd/vector.hpp"

namespace zmv::quad {

using Quad = __float128;

// For x from 1/2 to 2, as 2 artanh((x - 1) / (x + 1)).
consteval Quad ln(Quad x) {
    const Quad z = (x - 1) / (x + 1);
    Quad sum = 0;
    for (int n = 73; n > 0; n -= 2) sum = sum * z * z + Quad{1} / n;
    return 2 * z * sum;
}

inline constexpr Quad ln2 = ln(2);

// For x from -2 to 2.
consteval Quad exp(Quad x) {
    Quad sum = 1;
    for (int n = 40; n > 0; --n) sum = 1 + sum * x / n;
    return sum;
}

// base^(numerator / denominator)
consteval Quad power(Quad base, int numerator, int denominator) {
    return exp(ln(base) * numerator / denominator);
}

// Toward zero, to `bits` binary places.
consteval Quad truncated(Quad x, int bits) {
    const Quad scale = i64{1} << bits;
    return static_cast<i64>(x * scale) / scale;
}

// A positive x to the nearest number with `bits` binary places.
consteval Quad rounded(Quad x, int bits) {
    return truncated(x + Quad{0.5} / (i64{1} << bits), bits);
}

// A number as the sum of two.
template <class T>
struct Pair {
    T high;
    T low;
};

// `high`, and what x has beyond it.
template <class T>
consteval Pair<T> split(Quad x, Quad high) {
    return {static_cast<T>(high), static_cast<T>(x - static_cast<T>(high))};
}

template <class T>
consteval Pair<T> split(Quad x) {
    return split<T>(x, x);
}

}  // namespace zmv::quad
