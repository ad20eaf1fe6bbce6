// Lanes that each stand for two columns of a mosaic: one green site and one red or blue.
//
// They are twice as wide as a sample, which leaves room for arithmetic. Each kind of site then fills whole
// vectors, and no lane is computed for nothing.
#pragma once

#include "pixel/channels.hpp"

namespace zmv {

template <class T>
using PairLanes = std::conditional_t<sizeof(T) == 1, I16x32, I32x16>;

template <class T>
using UnsignedPairLanes = BitsOf<PairLanes<T>>;

template <class T>
inline constexpr int sampleBits = 8 * bytesOf<T>;

// The samples of the even (0) or odd (1) columns.
template <int Parity, class V>
PairLanes<Lane<V>> columnsOf(V samples) {
    using T = Lane<V>;
    const auto pairs = as<UnsignedPairLanes<T>>(samples);
    return as<PairLanes<T>>(Parity == 0 ? pairs & T(~0) : pairs >> sampleBits<T>);
}

}  // namespace zmv
