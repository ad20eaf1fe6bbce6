// Between pixels as they lie in memory and one vector a channel, as kernels want them.
#pragma once

#include <algorithm>

#include "simd/rearrange.hpp"

namespace zmv {

template <class V>
using Triple = std::array<V, 3>;

template <class V>
using Quad = std::array<V, 4>;

// Kernels always see red first: a view of Bgr pixels swaps channels 0 and 2, as it reads and writes them if
// they are interleaved, and as it is made if they are planes. Pixels that are not RGB at all are taken as
// they lie, which is what Rgb does.
enum ChannelOrder { Rgb, Bgr };

// How many vectors hold `bytes`.
constexpr int vectorsFor(int bytes) {
    return (bytes + vectorBytes - 1) / vectorBytes;
}

// The first `bytes` of a run of at most `Most`, less those of each vector that `wanted` leaves out.
template <int Most>
auto loadRun(const void* from, i64 bytes, Mask wanted = allLanes) {
    expect(bytes <= Most);
    return arrayOf<vectorsFor(Most)>([&](auto i) {
        constexpr int start = i * vectorBytes;
        return loadBytes<accessSize(Most - start)>(static_cast<const u8*>(from) + start,
                                                   firstLanes(bytes - start) & wanted);
    });
}

template <int Most>
void storeRun(void* to, const std::array<U8x64, vectorsFor(Most)>& run, i64 bytes, Mask wanted = allLanes) {
    expect(bytes <= Most);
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

// Byte 2i from `even` and byte 2i + 1 from `odd`.
inline U8x64 alternateBytes(U8x64 even, U8x64 odd) {
    constexpr Mask oddBytes = lanesWhere([](int i) { return i % 2 == 1; });
    return select(oddBytes, odd, even);
}

inline U8x64 swapAdjacentBytes(U8x64 bytes) {
    constexpr ByteMap map = laneMap<u8>([](int i) { return i ^ 1; });
    return rearrange<map>(bytes);
}

// Channel `Channel` of a run of pixels of `Stride` samples each.
template <class V, class T, int Stride, int Channel, std::size_t N>
V pickChannel(const std::array<U8x64, N>& run) {
    if constexpr (laneCount<V> == 64 && Stride == 3) {
        // Two pixels are the three words (R0 G0) (B0 R1) (G1 B1), and whole words are cheap to move.
        constexpr ByteMap first = laneMap<u16>([](int pair) { return 3 * pair + Channel / 2; });
        constexpr ByteMap second = laneMap<u16>([](int pair) { return 3 * pair + (3 + Channel) / 2; });
        const U8x64 even = rearrange<first>(run);
        const U8x64 odd = rearrange<second>(run);
        return as<V>(Channel == 1 ? swapAdjacentBytes(alternateBytes(odd, even)) : alternateBytes(even, odd));
    } else if constexpr (laneCount<V> == 64 && Stride == 4) {
        // Each quarter first sorts its four pixels by channel; then each half of the run gathers two
        // channels.
        constexpr ByteMap sort = laneMap<u8>([](int i) { return i / 16 * 16 + i % 4 * 4 + i % 16 / 4; });
        constexpr ByteMap two = laneMap<u32>([](int i) { return i % 8 * 4 + Channel / 2 * 2 + i / 8; });
        constexpr ByteMap one = laneMap<u64>([](int i) { return i / 4 * 8 + Channel % 2 * 4 + i % 4; });
        return as<V>(rearrange<one>(arrayOf<2>([&](int half) {
            return rearrange<two>(rearrange<sort>(run[2 * half]), rearrange<sort>(run[2 * half + 1]));
        })));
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

// Saturates the even and the odd columns to samples, and takes them in turn.
template <class T, class V>
Vector<T> packInTurn(V even, V odd) {
    constexpr ByteMap map = laneMap<T>([](int x) { return packedPosition<T, V>(x % 2, x / 2); });
    return rearrange<map>(packSaturate<Vector<T>>(even, odd));
}

// What packChannels makes of the consecutive parts of one channel, put into their order.
template <class T, class V>
inline constexpr ByteMap partsInOrder = laneMap<T>([](int x) {
    return packedPosition<T, V>(x / laneCount<V>, x % laneCount<V>);
});

// The run of pixels of `Stride` samples each that begin with these channels, saturated to T.
template <class T, int Stride, class V, std::size_t N>
auto mergeChannels(const std::array<V, N>& channels) {
    constexpr int samples = laneCount<V> * Stride;
    constexpr int vectors = vectorsFor(samples * bytesOf<T>);
    const auto packed = packChannels<T>(channels);
    if constexpr (laneCount<V> == 64 && Stride == 3) {
        // The way of pickChannel, backwards.
        const U8x64 middle = swapAdjacentBytes(packed[1]);
        const std::array words{alternateBytes(packed[0], middle), alternateBytes(packed[2], packed[0]),
                               alternateBytes(middle, packed[2])};
        return arrayOf<3>([&](auto part) {
            constexpr int first = part * 32;
            constexpr ByteMap map =
                laneMap<u16>([](int i) { return (first + i) % 3 * 32 + (first + i) / 3; });
            return rearrange<map>(words);
        });
    } else if constexpr (laneCount<V> == 64 && Stride == 4 && N >= 3) {
        // Pixels first go to the quarter from which two rounds of interleaving put them in order.
        constexpr ByteMap transpose = laneMap<u32>([](int i) { return i % 4 * 4 + i / 4; });
        const auto spread = arrayOf<N>([&](int i) { return rearrange<transpose>(packed[i]); });
        const auto low = [&](int a, int b) { return as<U16x32>(interleaveLow(spread[a], spread[b])); };
        const auto high = [&](int a, int b) { return as<U16x32>(interleaveHigh(spread[a], spread[b])); };
        return plan::asBytes(std::array{
            interleaveLow(low(0, 1), low(2, N - 1)), interleaveHigh(low(0, 1), low(2, N - 1)),
            interleaveLow(high(0, 1), high(2, N - 1)), interleaveHigh(high(0, 1), high(2, N - 1))});
    } else if constexpr (sizeof(T) == 1 && Stride == 3) {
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
