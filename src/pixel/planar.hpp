// Images of one channel, and sets of them.
//
// Like every layout, each is a small view with `row(y)`, a reader `readPixels<V>(row, block)` and a writer
// `writePixels(row, block, lanes)`. A block has at most as many pixels as V has lanes. Lanes may be wider
// than samples: a reader then extends, and a writer saturates from signed lanes. Lanes past the block read as
// zero.
#pragma once

#include "pixel/channels.hpp"
#include "pixel/geometry.hpp"

namespace zmv {

// T is const in a source.
template <class T>
struct Plane {
    T* origin;
    i64 step;

    Plane row(i64 y) const { return {addBytes(origin, y * step), step}; }
};

template <class T>
Plane<T> viewC1(T* origin, i64 step) {
    return {origin, step};
}

template <class V, class T>
V readPixels(Plane<T> row, Block block) {
    using Sample = std::remove_const_t<T>;
    static_assert(Holds<V, Sample>);
    const auto samples = loadFirst<Vector<Sample>, laneCount<V>>(row.origin + block.x, block.count);
    if constexpr (sizeof(Lane<V>) == sizeof(T)) {
        return inRegister(as<V>(samples));
    } else {
        return widen<V>(samples);
    }
}

template <class T, int Count>
struct Planes {
    std::array<Plane<T>, Count> plane;

    Planes row(i64 y) const {
        return {arrayOf<Count>([&](int i) { return plane[i].row(y); })};
    }
};

// The planes of a caller's array, red first (see ChannelOrder).
template <ChannelOrder Order, class T, int Count>
Planes<T, Count> inOrder(Planes<T, Count> planes) {
    if constexpr (Order == Bgr) std::swap(planes.plane[0], planes.plane[2]);
    return planes;
}

// Planes that share a step.
template <int Count = 3, ChannelOrder Order = Rgb, class T>
Planes<T, Count> viewPlanes(T* const* origins, i64 step) {
    return inOrder<Order>(Planes<T, Count>{arrayOf<Count>([&](int i) { return viewC1(origins[i], step); })});
}

// Planes with a step each.
template <int Count = 3, ChannelOrder Order = Rgb, class T, class Step>
Planes<T, Count> viewPlanes(T* const* origins, const Step* steps) {
    return inOrder<Order>(
        Planes<T, Count>{arrayOf<Count>([&](int i) { return viewC1(origins[i], steps[i]); })});
}

// Which chroma plane follows the luma in a caller's array.
enum PlaneOrder { cbFirst, crFirst };

// The planes as Y, Cb, Cr, whichever way the caller has them.
template <class T>
Planes<T, 3> viewPlanes(T* const* origins, const int* steps, PlaneOrder order) {
    Planes<T, 3> planes = viewPlanes(origins, steps);
    if (order == crFirst) std::swap(planes.plane[1], planes.plane[2]);
    return planes;
}

template <class V, class T, int Count>
std::array<V, Count> readPixels(const Planes<T, Count>& row, Block block) {
    return arrayOf<Count>([&](int i) { return readPixels<V>(row.plane[i], block); });
}

template <class T, int Count, class V>
void writePixels(const Planes<T, Count>& row, Block block,
                 const std::array<V, std::size_t{Count}>& channels) {
    const auto packed = packChannels<T>(channels);
    unrolled<Count>([&](auto i) {
        constexpr int channel = i;
        constexpr ByteMap map =
            laneMap<T>([](int x) { return x < laneCount<V> ? packedPosition<T, V>(channel, x) : anyLane; });
        storeFirst<laneCount<V>>(row.plane[i].origin + block.x, as<Vector<T>>(rearrange<map>(packed)),
                                 block.count);
    });
}

template <class T, AnyVector V>
void writePixels(Plane<T> row, Block block, V lanes) {
    writePixels(Planes<T, 1>{{row}}, block, std::array{lanes});
}

}  // namespace zmv
