// Between pixels as they lie in memory and one vector a channel, as kernels want them.
#pragma once

#include <algorithm>

#include "simd/rearrange.hpp"

namespace zmv {

template <class V>
using Triple = std::array<V, 3>;

template <class V>
using Quad = std::array<V, 4>;

// How many vectors hold `bytes`.
constexpr int vectorsFor(int bytes) {
    return (bytes + vectorBytes - 1) / vectorBytes;
}

// The first `bytes` of a run of at most `Most`, less those of each vector that `wanted` leaves out.
template <int Most>
auto loadRun(const void* from, i64 bytes, Mask wanted = allLanes) {
    return arrayOf<vectorsFor(Most)>([&](auto i) {
        constexpr int start = i * vectorBytes;
        return loadBytes<accessSize(Most - start)>(static_cast<const u8*>(from) + start,
                                                   firstLanes(bytes - start) & wanted);
    });
}

template <int Most>
void storeRun(void* to, const std::array<U8x64, vectorsFor(Most)>& run, i64 bytes, Mask wanted = allLanes) {
    unrolled<vectorsFor(Most)>([&](auto i) {
        constexpr int start = i * vectorBytes;
        storeBytes<accessSize(Most - start)>(static_cast<u8*>(to) + start, run[i],
                                             firstLanes(bytes - start) & wanted);
    });
}

// Lanes of V can hold samples of type T: they are as wide, or wider integers.
template <class V, class T>
concept Holds = sizeof(Lane<V>) == sizeof(T) ||
                (IntegerVector<V> && std::is_integral_v<T> && sizeof(Lane<V>) > sizeof(T));

// The map that puts sample `source(i)` into lane i. A signed sample goes to the top, for pickSamples to
// shift.
template <class V, class T, class Formula>
constexpr ByteMap sampleMap(Formula source) {
    constexpr int parts = bytesOf<Lane<V>> / bytesOf<T>;
    constexpr int home = std::is_signed_v<T> ? parts - 1 : 0;
    constexpr int filler = std::is_signed_v<T> ? anyLane : zeroLane;
    return laneMap<T>([&](int i) { return i % parts == home ? source(i / parts) : filler; });
}

// The samples that a sampleMap names, each extended to its lane.
template <class V, class T, ByteMap Map, std::size_t N>
V pickSamples(const std::array<U8x64, N>& run) {
    static_assert(Holds<V, T>);
    constexpr int spareBits = 8 * (bytesOf<Lane<V>> - bytesOf<T>);
    const V lanes = as<V>(rearrange<Map>(run));
    if constexpr (std::is_signed_v<T> && spareBits > 0) return lanes >> spareBits;
    return lanes;
}

// Channel `Channel` of a run of pixels of `Stride` samples each.
template <class V, class T, int Stride, int Channel, std::size_t N>
V pickChannel(const std::array<U8x64, N>& run) {
    if constexpr (laneCount<V> == 64 && Stride == 3) {
        // Quarter q of the three vectors first gets the 48 bytes of pixels 16q to 16q + 15.
        const auto grouped = arrayOf<3>([&](auto part) {
            constexpr int first = part;
            constexpr ByteMap map = laneMap<u64>([](int i) { return (i / 2 * 3 + first) * 2 + i % 2; });
            return rearrange<map>(run);
        });
        constexpr ByteMap map = laneMap<u8>([](int i) {
            const int byte = i % 16 * 3 + Channel;
            return byte / 16 * vectorBytes + i / 16 * 16 + byte % 16;
        });
        return as<V>(rearrange<map>(grouped));
    } else if constexpr (laneCount<V> == 64 && Stride == 4) {
        // Each quarter first sorts its four pixels by channel.
        constexpr ByteMap sort = laneMap<u8>([](int i) { return i / 16 * 16 + i % 4 * 4 + i % 16 / 4; });
        constexpr ByteMap map = laneMap<u32>([](int i) { return 4 * i + Channel; });
        return as<V>(rearrange<map>(arrayOf<4>([&](int i) { return rearrange<sort>(run[i]); })));
    } else {
        constexpr ByteMap map = sampleMap<V, T>([](int i) { return i * Stride + Channel; });
        return pickSamples<V, T, map>(run);
    }
}

// Saturates channels to samples of type T and packs them into as few vectors as hold them.
template <class T, class V, std::size_t N>
auto packChannels(const std::array<V, N>& channels) {
    static_assert(Holds<V, T>);
    if constexpr (sizeof(Lane<V>) == sizeof(T)) {
        return plan::asBytes(channels);
    } else {
        using Half = std::conditional_t<sizeof(Lane<V>) == 2 * sizeof(T), Vector<T>, I16x32>;
        return packChannels<T>(arrayOf<(N + 1) / 2>([&](std::size_t i) {
            return packSaturate<Half>(channels[2 * i], channels[std::min(2 * i + 1, N - 1)]);
        }));
    }
}

// Where packChannels leaves a channel of a pixel, counted in samples.
template <class T, class V>
constexpr int packedPosition(int channel, int pixel) {
    constexpr int channelsPerVector = bytesOf<Lane<V>> / bytesOf<T>;
    constexpr int perQuarter = laneCount<V> / 4;
    const int quarter = channel / channelsPerVector * 4 + pixel / perQuarter;
    return (quarter * channelsPerVector + channel % channelsPerVector) * perQuarter + pixel % perQuarter;
}

// The run of pixels of `Stride` samples each that begin with these channels, saturated to T.
template <class T, int Stride, class V, std::size_t N>
auto mergeChannels(const std::array<V, N>& channels) {
    constexpr int samples = laneCount<V> * Stride;
    constexpr int vectors = vectorsFor(samples * bytesOf<T>);
    const auto packed = packChannels<T>(channels);
    if constexpr (sizeof(T) == 1 && Stride == 3) {
        // Each quarter interleaves its own pixels, spilling into further vectors; then the pieces close up.
        constexpr int perQuarter = samples / 4;
        const auto pieces = arrayOf<vectors>([&](auto part) {
            constexpr int first = part * quarterBytes;
            constexpr ByteMap map = laneMap<u8>([](int i) {
                const int byte = first + i % 16;
                return byte < perQuarter ? packedPosition<T, V>(byte % 3, (i / 16 * perQuarter + byte) / 3)
                                         : anyLane;
            });
            return rearrange<map>(packed);
        });
        return arrayOf<vectors>([&](auto part) {
            constexpr int first = part * vectorBytes;
            constexpr ByteMap map = laneMap<u8>([](int i) {
                const int quarter = (first + i) / perQuarter;
                const int byte = (first + i) % perQuarter;
                return quarter < 4 ? byte / 16 * vectorBytes + quarter * 16 + byte % 16 : anyLane;
            });
            return rearrange<map>(pieces);
        });
    } else {
        return arrayOf<vectors>([&](auto part) {
            constexpr int first = part * laneCount<Vector<T>>;
            constexpr ByteMap map = laneMap<T>([](int i) {
                const int channel = (first + i) % Stride;
                const bool given = first + i < samples && channel < int{N};
                return given ? packedPosition<T, V>(channel, (first + i) / Stride) : anyLane;
            });
            return rearrange<map>(packed);
        });
    }
}

}  // namespace zmv
