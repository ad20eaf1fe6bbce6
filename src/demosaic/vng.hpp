// The arithmetic of demosaicing by a variable number of gradients, for a vector of sites of one kind.
//
// Lanes are signed and twice as wide as the samples. No value exceeds 16 times the largest sample.
#pragma once

#include "demosaic/column_pairs.hpp"

namespace zmv::vng {

// How far a pixel's neighbourhood extends on each side.
inline constexpr int reach = 2;

// From one pixel to another: down and to the right.
struct Offset {
    int y;
    int x;

    constexpr Offset operator+(Offset other) const { return {y + other.y, x + other.x}; }
    constexpr Offset operator-() const { return {-y, -x}; }
    constexpr Offset operator-(Offset other) const { return *this + -other; }

    constexpr bool isDiagonal() const { return y != 0 && x != 0; }
    constexpr Offset vertical() const { return {y, 0}; }
    constexpr Offset horizontal() const { return {0, x}; }

    // One step at right angles to an axis.
    constexpr Offset sideways() const { return {x * x, y * y}; }
};

inline constexpr Offset centre{0, 0};

// N, E, S, W, NE, SE, NW, SW.
using VngDirection = Offset;
inline constexpr std::array<VngDirection, 8> directions{
    {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

// Each lane stands for two pixels side by side, and these are the 5 x 6 samples around them.
template <class V>
using Window = std::array<std::array<V, 2 * reach + 2>, 2 * reach + 1>;

enum class Site { chroma, green };

// The left (0) or right (1) pixels of a window.
template <class V>
struct Neighbourhood {
    const Window<V>& window;
    int column;

    V operator()(Offset at) const { return window[reach + at.y][reach + column + at.x]; }

    // Always subtracts in reading order, so that the compiler sees which differences the directions and the
    // two sites share, and forms each once.
    V distance(Offset a, Offset b) const {
        const bool inOrder = a.y != b.y ? a.y < b.y : a.x < b.x;
        return abs((*this)(inOrder ? a : b) - (*this)(inOrder ? b : a));
    }
};

// How much the picture changes towards `d`: differences between samples of one colour, of total weight 8.
template <Site Kind, class V>
V gradient(Neighbourhood<V> p, VngDirection d) {
    const auto across = [&](Offset middle) { return p.distance(middle - d, middle + d); };
    if (!d.isDiagonal()) {
        const Offset side = d.sideways();
        const auto line = [&](Offset middle) {
            return across(middle - side) + 2 * across(middle) + across(middle + side);
        };
        return line(centre) + line(d);
    }
    const Offset v = d.vertical();
    const Offset h = d.horizontal();
    if (Kind == Site::green) return 2 * (across(centre) + across(d) + across(v) + across(h));
    return 2 * (across(centre) + across(d)) + (p.distance(v, -h) + p.distance(h, -v)) +
           (p.distance(v + d, v) + p.distance(h + d, h));
}

// Twice each colour as it looks towards `d`: the red or blue of the site's row, green, and the third colour.
template <Site Kind, class V>
Triple<V> pairSums(Neighbourhood<V> p, VngDirection d) {
    const V own = p(centre) + p(d + d);
    const V next = 2 * p(d);
    if (d.isDiagonal()) {
        const Offset v = d.vertical();
        const Offset h = d.horizontal();
        const V inRows = p(h) + p(v + d);
        const V inColumns = p(v) + p(h + d);
        if (Kind == Site::green) return {inRows, next, inColumns};
        return {own, (inRows + inColumns) >> 1, next};
    }
    const auto flanking = [&](Offset middle) { return p(middle - d.sideways()) + p(middle + d.sideways()); };
    if (Kind == Site::chroma) return {own, next, flanking(d)};
    if (d.y == 0) return {next, own, flanking(d + d)};
    return {flanking(d + d), own, next};
}

// A true division, rounded in the caller's mode. A product with the reciprocal would break ties.
inline I32x16 quotient(I32x16 dividend, I32x16 divisor) {
    return roundToInt(toFloat(dividend) / toFloat(divisor));
}

// Widening into the upper half of a lane keeps the sign, and the factor of 2^16 cancels.
inline I16x32 quotient(I16x32 dividend, I16x32 divisor) {
    const auto low = [](I16x32 value) { return as<I32x16>(interleaveLow(I16x32{}, value)); };
    const auto high = [](I16x32 value) { return as<I32x16>(interleaveHigh(I16x32{}, value)); };
    return packSaturate<I16x32>(quotient(low(dividend), low(divisor)),
                                quotient(high(dividend), high(divisor)));
}

// The colours in the order of pairSums, not yet saturated: the site's sample, plus the mean difference from
// its own colour over the calmer directions.
template <Site Kind, class V>
Triple<V> interpolate(Neighbourhood<V> p) {
    const auto gradients = arrayOf<8>([&](auto i) { return gradient<Kind>(p, directions[i]); });
    V lowest = gradients[0];
    V highest = gradients[0];
    unrolled<8>([&](auto i) {
        lowest = min(lowest, gradients[i]);
        highest = max(highest, gradients[i]);
    });
    const V threshold = lowest + max(highest >> 1, splat<V>(1));

    Triple<V> sums{};
    V divisor{};
    unrolled<8>([&](auto i) {
        const Mask chosen = less(gradients[i], threshold);
        const Triple<V> pairs = pairSums<Kind>(p, directions[i]);
        unrolled<3>(
            [&](auto colour) { sums[colour] = select(chosen, sums[colour] + pairs[colour], sums[colour]); });
        divisor = select(chosen, divisor + 2, divisor);
    });

    constexpr int own = Kind == Site::green ? 1 : 0;
    return arrayOf<3>([&](auto colour) {
        return colour == own ? p(centre) : p(centre) + quotient(sums[colour] - sums[own], divisor);
    });
}

}  // namespace zmv::vng
