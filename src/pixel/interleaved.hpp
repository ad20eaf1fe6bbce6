// Images whose pixels hold their channels side by side. planar.hpp says how readers and writers behave.
#pragma once

#include "pixel/channels.hpp"
#include "pixel/geometry.hpp"

namespace zmv {

// A pixel has `Stride` samples. Kernels see the first `Count`; any other is never written, and the
// memory may end before the last pixel's.
template <class T, int Stride, int Count = Stride, ChannelOrder Order = Rgb>
struct Interleaved {
    T* origin;
    i64 step;

    Interleaved row(i64 y) const { return {addBytes(origin, y * step), step}; }

    static constexpr int pixelBytes = Stride * bytesOf<T>;
    static constexpr Mask usedBytes = lanesWhere([](int byte) { return byte / bytesOf<T> % Stride < Count; });

    static constexpr int position(int channel) { return Order == Bgr && channel < 3 ? 2 - channel : channel; }
};

template <class T>
Interleaved<T, 2> viewC2(T* origin, i64 step) {
    return {origin, step};
}

template <ChannelOrder Order = Rgb, class T>
Interleaved<T, 3, 3, Order> viewC3(T* origin, i64 step) {
    return {origin, step};
}

template <ChannelOrder Order = Rgb, class T>
Interleaved<T, 4, 4, Order> viewC4(T* origin, i64 step) {
    return {origin, step};
}

template <ChannelOrder Order = Rgb, class T>
Interleaved<T, 4, 3, Order> viewAC4(T* origin, i64 step) {
    return {origin, step};
}

template <class V, class T, int Stride, int Count, ChannelOrder Order>
std::array<V, Count> readPixels(Interleaved<T, Stride, Count, Order> row, Block block) {
    using View = decltype(row);
    // Masked loads are slow, so only the end of a row avoids the unused samples.
    const auto run = loadRun<laneCount<V> * View::pixelBytes>(row.origin + block.x * Stride,
                                                              block.count * View::pixelBytes,
                                                              block.last ? View::usedBytes : allLanes);
    const auto loaded = arrayOf<std::tuple_size_v<decltype(run)>>([&](int i) { return inRegister(run[i]); });
    return arrayOf<Count>([&](auto channel) {
        return pickChannel<V, std::remove_const_t<T>, Stride, View::position(channel)>(loaded);
    });
}

template <class T, int Stride, int Count, ChannelOrder Order, class V>
void writePixels(Interleaved<T, Stride, Count, Order> row, Block block,
                 const std::array<V, std::size_t{Count}>& channels) {
    using View = decltype(row);
    const auto run =
        mergeChannels<T, Stride>(arrayOf<Count>([&](int i) { return channels[View::position(i)]; }));
    storeRun<laneCount<V> * View::pixelBytes>(row.origin + block.x * Stride, run,
                                              block.count * View::pixelBytes, View::usedBytes);
}

// A four-channel destination that takes three channels from the kernel and sets the fourth to a constant.
template <class T, ChannelOrder Order>
struct ConstantAlpha {
    Interleaved<T, 4, 4, Order> pixels;
    T alpha;

    ConstantAlpha row(i64 y) const { return {pixels.row(y), alpha}; }
};

template <ChannelOrder Order = Rgb, class T>
ConstantAlpha<T, Order> viewC4(T* origin, i64 step, std::type_identity_t<T> alpha) {
    return {{origin, step}, alpha};
}

// The pointer that a view was made from.
template <class View>
auto* originOf(View view) {
    return view.origin;
}

template <class T, ChannelOrder Order>
T* originOf(ConstantAlpha<T, Order> view) {
    return view.pixels.origin;
}

template <class T, ChannelOrder Order, class V>
void writePixels(ConstantAlpha<T, Order> row, Block block, const Triple<V>& channels) {
    const V alpha = splat<V>(static_cast<Lane<V>>(row.alpha));
    writePixels(row.pixels, block, Quad<V>{channels[0], channels[1], channels[2], alpha});
}

}  // namespace zmv
