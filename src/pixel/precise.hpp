// Arithmetic with 113 bits, from which the tables are rounded while the library is built. None of it runs
// later.
#pragma once

#include "simd/vector.hpp"

namespace zmv::precise {

using Real = __float128;

// For x from 1/2 to 2, as 2 artanh((x - 1) / (x + 1)).
consteval Real ln(Real x) {
    const Real z = (x - 1) / (x + 1);
    Real sum = 0;
    for (int n = 73; n > 0; n -= 2) sum = sum * z * z + Real{1} / n;
    return 2 * z * sum;
}

inline constexpr Real ln2 = ln(2);

// For x from -2 to 2.
consteval Real exp(Real x) {
    Real sum = 1;
    for (int n = 40; n > 0; --n) sum = 1 + sum * x / n;
    return sum;
}

// By Newton's method from 1, for x from 1/128 to 8.
constexpr Real cubeRoot(Real x) {
    Real root = 1;
    for (int i = 0; i < 16; ++i) root -= (root - x / (root * root)) / 3;
    return root;
}

// base^(numerator / denominator)
consteval Real power(Real base, int numerator, int denominator) {
    return exp(ln(base) * numerator / denominator);
}

// Toward zero, to `bits` binary places.
consteval Real truncated(Real x, int bits) {
    const Real scale = i64{1} << bits;
    return static_cast<i64>(x * scale) / scale;
}

// A positive x to the nearest number with `bits` binary places.
consteval Real rounded(Real x, int bits) {
    return truncated(x + Real{0.5} / (i64{1} << bits), bits);
}

// A number as the sum of two.
template <class T>
struct Pair {
    T high;
    T low;
};

// `high`, and what x has beyond it.
template <class T>
consteval Pair<T> split(Real x, Real high) {
    return {static_cast<T>(high), static_cast<T>(x - static_cast<T>(high))};
}

template <class T>
consteval Pair<T> split(Real x) {
    return split<T>(x, x);
}

}  // namespace zmv::precise
