// The images of a reduction, and the scale in which every method works.
//
// A sample's working value is a float from 0 to topOf its type; a signed sample is first raised by 32768.
// A code is the same for the destination, as an integer that has yet to be saturated.
#pragma once

#include "pixel/walk.hpp"

namespace zmv::reduce {

// How the samples of a pixel lie, as a code that the layers of a reduction pass on. For C1, C3 and AC4, whose
// fourth sample is left alone, the code is the number of samples in a pixel. C4, whose four samples are all
// reduced, takes the next code, 5. So a stride is the code up to 4, and only AC4 reduces fewer samples than
// its stride.
enum class ReduceBitsLayoutCode { c1 = 1, c3 = 3, ac4 = 4, c4 = 5 };
using enum ReduceBitsLayoutCode;

template <class S, class D>
struct Images {
    Plane<const S> source;
    Plane<D> destination;
    Size size;
    ReduceBitsLayoutCode layout;

    // The samples in a pixel, and how many of them are reduced.
    int stride() const { return layout == c4 ? 4 : static_cast<int>(layout); }
    int channels() const { return layout == ac4 ? 3 : stride(); }

    // Up to the last one that is reduced.
    i64 samplesInRow() const { return (size.width - 1) * stride() + channels(); }
};

template <class T>
inline constexpr bool isFloat = std::is_same_v<T, f32>;

template <class T>
inline constexpr int topOf = isFloat<T> ? 1 : (sizeof(T) == 1 ? 255 : 65535);

// Whether S to D is the pair From to To.
template <class S, class D, class From, class To>
inline constexpr bool isPair = (std::is_same_v<S, From> && std::is_same_v<D, To>);

// The working values of the first sample of each of 16 pixels.
template <class S, int Stride = 1, std::size_t N>
F32x16 workingValues(const std::array<U8x64, N>& run) {
    if constexpr (isFloat<S>) {
        return pickChannel<F32x16, S, Stride, 0>(run);
    } else {
        constexpr int raise = std::is_signed_v<S> ? 32768 : 0;
        if constexpr (Stride == 1) return toFloat(widen<I32x16>(as<Vector<S>>(run[0])) + raise);
        return toFloat(pickChannel<I32x16, S, Stride, 0>(run) + raise);
    }
}

// Between samples of type T and unsigned ones, either way.
template <class T>
U8x64 flipIfSigned(U8x64 samples) {
    if constexpr (std::is_signed_v<T>) return as<U8x64>(as<U16x32>(samples) ^ 0x8000);
    return samples;
}

// The levels are k * step for k from 0 to `lastLevel`. Both `step` and `inv` are rounded.
struct Levels {
    f32 lastLevel;
    f32 step;
    f32 inv;
};

template <class S>
Levels levelsOf(int lastLevel) {
    const auto last = static_cast<f32>(lastLevel);
    return {last, topOf<S> / last, last / topOf<S>};
}

// From a dithered level to its code. A 16-bit level keeps its upper byte for an 8-bit destination.
template <class S, class D>
inline constexpr f32 codeScale = isFloat<S> ? topOf<D> : (sizeof(S) > sizeof(D) ? 1.0F / 256 : 1);

// The pairs that some methods round to a code rather than truncate, and what those methods add.
template <class S, class D>
inline constexpr bool isRoundingPair = isFloat<S> || isPair<S, D, i16, u8>;

template <class S, class D>
inline constexpr f32 roundingBias = !isRoundingPair<S, D> ? 0 : (isFloat<S> ? 0.5F : 0.5F / 256);

inline constexpr I32x16 laneNumbers = tabulate<I32x16>([](int i) { return i; });

}  // namespace zmv::reduce
