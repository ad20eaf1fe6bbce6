// Any fixed rearrangement of the lanes of a few vectors, from its index formula.
//
//     constexpr ByteMap evenWords = laneMap<u16>([](int i) { return 2 * i; });
//     const U16x32 even = rearrange<evenWords>(low, high);
//
// The instructions are chosen at compile time, without VBMI. Counted per source vector, a map costs
//   - one shuffle if no byte leaves its quarter, or one permute if it moves whole words;
//   - a permute, and one shuffle in all, if each quarter of the result draws on at most eight words;
//   - otherwise twice that. Two cheap maps in a row often do better.
#pragma once

#include "simd/simd.hpp"

namespace zmv {

// What an index formula may return in place of a lane number.
inline constexpr int zeroLane = -1;
inline constexpr int anyLane = -2;

// For each byte of the result, the byte that it copies from the sources laid end to end.
struct ByteMap {
    i16 from[vectorBytes];
};

// The map that takes lane i from lane `source(i)`, for lanes of type T.
template <class T, class Formula>
constexpr ByteMap laneMap(Formula source) {
    ByteMap map{};
    for (int i = 0; i < vectorBytes; ++i) {
        const int lane = source(i / bytesOf<T>);
        map.from[i] = static_cast<i16>(lane < 0 ? lane : lane * bytesOf<T> + i % bytesOf<T>);
    }
    return map;
}

namespace plan {

// The source vectors that a map draws on, in rising order.
struct Sources {
    int count = 0;
    int index[8] = {};
};

constexpr Sources sourcesOf(const ByteMap& map) {
    unsigned used = 0;
    for (const int from : map.from) used |= from < 0 ? 0 : 1U << (from / vectorBytes);
    Sources sources;
    for (int i = 0; used >> i != 0; ++i) {
        if ((used >> i & 1) != 0) sources.index[sources.count++] = i;
    }
    return sources;
}

constexpr bool copiesOneSource(const ByteMap& map) {
    for (int i = 0; i < vectorBytes; ++i) {
        if (map.from[i] != anyLane && map.from[i] % vectorBytes != i) return false;
    }
    return sourcesOf(map).count <= 1;
}

constexpr bool staysInQuarters(const ByteMap& map) {
    for (int i = 0; i < vectorBytes; ++i) {
        if (map.from[i] >= 0 && map.from[i] % vectorBytes / quarterBytes != i / quarterBytes) return false;
    }
    return true;
}

inline constexpr int tornLane = -3;

// The source lane that fills lane `lane` of `size` bytes; zeroLane or anyLane; or tornLane if there is none.
constexpr int sourceLane(const ByteMap& map, int size, int lane) {
    int found = anyLane;
    for (int byte = 0; byte < size; ++byte) {
        const int from = map.from[lane * size + byte];
        if (from == anyLane) continue;
        const int source = from == zeroLane ? zeroLane : (from % size == byte ? from / size : tornLane);
        if (source == tornLane || (found != anyLane && found != source)) return tornLane;
        found = source;
    }
    return found;
}

// The widest lane, in bytes, that the map moves whole.
constexpr int widestLane(const ByteMap& map) {
    for (int size = 8; size > 1; size /= 2) {
        bool whole = true;
        for (int i = 0; i < vectorBytes / size; ++i) whole = whole && sourceLane(map, size, i) != tornLane;
        if (whole) return size;
    }
    return 1;
}

// A permute that fetches into each quarter the lanes that it needs, then a shuffle that places their bytes.
struct TwoSteps {
    bool possible = true;
    ByteMap fetch{};
    ByteMap place{};
};

constexpr TwoSteps twoSteps(const ByteMap& map, int size) {
    TwoSteps steps;
    steps.place = map;
    for (i16& from : steps.fetch.from) from = anyLane;
    for (int i = 0; i < vectorBytes; ++i) {
        if (map.from[i] < 0) continue;
        const int wanted = map.from[i] / size * size;
        const int end = (i / quarterBytes + 1) * quarterBytes;
        int slot = end - quarterBytes;
        while (slot < end && steps.fetch.from[slot] != anyLane && steps.fetch.from[slot] != wanted)
            slot += size;
        if (slot == end) return {.possible = false};
        for (int byte = 0; byte < size; ++byte) {
            steps.fetch.from[slot + byte] = static_cast<i16>(wanted + byte);
        }
        steps.place.from[i] = static_cast<i16>(slot + map.from[i] % size);
    }
    return steps;
}

// The map for the first (0) or second (1) eight bytes of each quarter, with zeros in the others.
constexpr ByteMap halfOf(const ByteMap& map, int half) {
    return laneMap<u8>([&](int i) { return i / 8 % 2 == half ? map.from[i] : zeroLane; });
}

constexpr U8x64 shuffleIndex(const ByteMap& map, int source) {
    return tabulate<U8x64>([&](int i) {
        return map.from[i] >= 0 && map.from[i] / vectorBytes == source ? map.from[i] % quarterBytes : 0x80;
    });
}

// One index serves every source, because a permute ignores the bits above its table.
template <class V>
constexpr V permuteIndex(const ByteMap& map, int secondSource) {
    return tabulate<V>([&](int i) {
        const int lane = sourceLane(map, bytesOf<Lane<V>>, i);
        return lane < 0 ? 0 : lane % laneCount<V> + (lane / laneCount<V> == secondSource ? laneCount<V> : 0);
    });
}

// The lanes that come from vector `source`, or for zeroLane those that are cleared.
template <class V>
constexpr Mask lanesFrom(const ByteMap& map, int source) {
    return lanesWhere([&](int i) {
        const int lane = i < laneCount<V> ? sourceLane(map, bytesOf<Lane<V>>, i) : anyLane;
        return (lane < 0 ? lane : lane / laneCount<V>) == source;
    });
}

template <ByteMap Map, int Next = 0, std::size_t N>
U8x64 byShuffles(const std::array<U8x64, N>& vectors) {
    constexpr Sources sources = sourcesOf(Map);
    constexpr U8x64 index = shuffleIndex(Map, sources.index[Next]);
    const U8x64 part = shuffleBytes(vectors[sources.index[Next]], index);
    if constexpr (Next + 1 < sources.count) return part | byShuffles<Map, Next + 1>(vectors);
    return part;
}

template <ByteMap Map, class V, int Count = sourcesOf(Map).count, std::size_t N>
V mergePermutes(const std::array<U8x64, N>& vectors) {
    constexpr Sources sources = sourcesOf(Map);
    constexpr V index = permuteIndex<V>(Map, sources.index[1]);
    const V last = as<V>(vectors[sources.index[Count - 1]]);
    if constexpr (Count == 1) {
        return permute(last, index);
    } else if constexpr (Count == 2) {
        return permute(as<V>(vectors[sources.index[0]]), last, index);
    } else {
        constexpr Mask fromLast = lanesFrom<V>(Map, sources.index[Count - 1]);
        return select(fromLast, permute(last, index), mergePermutes<Map, V, Count - 1>(vectors));
    }
}

template <ByteMap Map, int Size, std::size_t N>
U8x64 byPermutes(const std::array<U8x64, N>& vectors) {
    using V = Vector<UnsignedOfSize<Size>>;
    constexpr Mask cleared = lanesFrom<V>(Map, zeroLane);
    const V lanes = mergePermutes<Map, V>(vectors);
    return as<U8x64>(cleared == 0 ? lanes : select(~cleared, lanes, V{}));
}

template <ByteMap Map, std::size_t N>
U8x64 cheapest(const std::array<U8x64, N>& vectors) {
    constexpr Sources sources = sourcesOf(Map);
    constexpr int size = widestLane(Map);
    if constexpr (copiesOneSource(Map)) {
        return vectors[sources.index[0]];
    } else if constexpr (staysInQuarters(Map) && (sources.count <= 1 || size == 1)) {
        return byShuffles<Map>(vectors);
    } else if constexpr (size > 1) {
        return byPermutes<Map, size>(vectors);
    } else if constexpr (constexpr TwoSteps steps = twoSteps(Map, twoSteps(Map, 4).possible ? 4 : 2);
                         steps.possible) {
        return byShuffles<steps.place>(std::array{cheapest<steps.fetch>(vectors)});
    } else {
        return cheapest<halfOf(Map, 0)>(vectors) | cheapest<halfOf(Map, 1)>(vectors);
    }
}

template <class V, std::size_t N>
std::array<U8x64, N> asBytes(const std::array<V, N>& vectors) {
    return arrayOf<N>([&](int i) { return as<U8x64>(vectors[i]); });
}

}  // namespace plan

template <ByteMap Map, AnyVector V, std::size_t N>
V rearrange(const std::array<V, N>& vectors) {
    return as<V>(plan::cheapest<Map>(plan::asBytes(vectors)));
}

template <ByteMap Map, AnyVector V, class... More>
V rearrange(V first, More... more) {
    return rearrange<Map>(std::array{first, more...});
}

// The same result by byte permutes, one a source. Only for code that runs behind hasVbmi(). CI holds every
// path to that: it runs the AVX-512 build's tests and digest on a processor without VBMI, the host's own or
// an emulated Skylake-X, where a byte permute reached any other way stops them with an illegal instruction.
template <ByteMap Map, AnyVector V, std::size_t N>
V rearrangeWithVbmi(const std::array<V, N>& vectors) {
    return as<V>(plan::byPermutes<Map, 1>(plan::asBytes(vectors)));
}

}  // namespace zmv
