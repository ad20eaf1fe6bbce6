// The row loop and the checks that the colour models share.
//
// A model is a pure function of the channels of a block of pixels. It sees integer samples as unsigned codes
// in words: a 16s sample is raised by 32768 on the way in and lowered on the way out.
#pragma once

#include "models/float_pair.hpp"
#include "pixel/checks.hpp"
#include "pixel/walk.hpp"

namespace zmv::models {

// The lanes that hold one channel of a block of samples of type T.
template <class T>
using Channel =
    std::conditional_t<std::is_integral_v<T>, U16x32, std::conditional_t<OneOf<T, f32>, F32x32, F64x8>>;

template <class T>
using Pixels = Triple<Channel<T>>;

template <OneOf<u8, u16> T>
inline constexpr f32 fullScale = sizeof(T) == 1 ? 255 : 65535;

template <class V>
Triple<F32x32> floatsOf(const Triple<V>& pixels) {
    return {floatsOf(pixels[0]), floatsOf(pixels[1]), floatsOf(pixels[2])};
}

// Saturated to codes. Those of 8 bits stay signed words, which the writer saturates further.
template <OneOf<u8, u16> T>
U16x32 codesOf(I32x32 lanes) {
    return narrow<std::conditional_t<sizeof(T) == 1, i16, u16>>(lanes);
}

// In the caller's rounding mode. Floating-point samples are stored as they are.
template <class T>
Pixels<T> rounded(const Triple<F32x32>& values) {
    if constexpr (OneOf<T, f32>) {
        return values;
    } else {
        return arrayOf<3>([&](int i) { return codesOf<T>(roundToInt(values[i])); });
    }
}

template <class T>
Pixels<T> truncated(const Triple<F32x32>& values) {
    return arrayOf<3>([&](int i) { return codesOf<T>(truncateToInt(values[i])); });
}

// Limited to 0 .. 1, but NaN and -0 pass.
inline Pixels<f32> withinUnitRange(const Pixels<f32>& values) {
    return arrayOf<3>([&](int i) { return min(1, max(0, values[i])); });
}

namespace detail {

template <class View>
struct SampleOf;

template <class T, int Stride, int Count, ChannelOrder Order>
struct SampleOf<Interleaved<T, Stride, Count, Order>> : std::remove_const<T> {};

template <class T, int Count>
struct SampleOf<Planes<T, Count>> : std::remove_const<T> {};

template <class View>
concept HasWidePixels = (View::pixelBytes > 4);

// Wide pixels come from beyond the caches, and the processor's own look-ahead falls short of them.
template <int Width, class View>
[[gnu::always_inline]] inline void fetchAhead(const View& row, i64 x) {
    if constexpr (HasWidePixels<View>) prefetchPixels<Width>(row, x);
}

inline Block firstHalf(Block block) {
    return {block.x, std::min(block.count, 16), block.last};
}

inline Block secondHalf(Block block) {
    return {block.x + 16, std::max(block.count - 16, 0), block.last};
}

template <class View, class T = typename SampleOf<View>::type>
auto readChannels(const View& row, Block block) {
    if constexpr (OneOf<T, f32>) {
        const auto low = readPixels<F32x16>(row, firstHalf(block));
        const auto high = readPixels<F32x16>(row, secondHalf(block));
        return arrayOf<3>([&](int i) { return F32x32{low[i], high[i]}; });
    } else if constexpr (OneOf<T, i16>) {
        const auto samples = readPixels<U16x32>(row, block);
        return arrayOf<3>([&](int i) { return samples[i] ^ 0x8000; });
    } else {
        return readPixels<Channel<T>>(row, block);
    }
}

template <class View, class V, std::size_t N, class T = typename SampleOf<View>::type>
void writeChannels(const View& row, Block block, const std::array<V, N>& channels) {
    if constexpr (OneOf<T, f32>) {
        writePixels(row, firstHalf(block), arrayOf<N>([&](int i) { return channels[i].low; }));
        writePixels(row, secondHalf(block), arrayOf<N>([&](int i) { return channels[i].high; }));
    } else if constexpr (OneOf<T, f64>) {
        writePixels(row, block, channels);
    } else {
        constexpr u16 bias = OneOf<T, i16> ? 0x8000 : 0;
        writePixels(row, block, arrayOf<N>([&](int i) { return as<I16x32>(channels[i] ^ bias); }));
    }
}

}  // namespace detail

// Writes `Convert(pixels, parameters...)` for each block of the region, reading the next block while the
// processor waits on the long arithmetic of this one. Works in place.
template <auto Convert, class Source, class Destination, class... Parameter>
ZMV_KERNEL void convertRows(Source source, Destination destination, Size size, Parameter... parameters) {
    constexpr int width = OneOf<typename detail::SampleOf<Source>::type, f64> ? 8 : 32;
    for (i64 y = 0; y < size.height; ++y) {
        const Source from = source.row(y);
        const Destination to = destination.row(y);
        const auto read = [&](Block block) {
            detail::fetchAhead<width>(from, block.x);
            detail::fetchAhead<width>(to, block.x);
            return detail::readChannels(from, block);
        };
        forEachBlockAhead<width>({0, size.width}, read, [&](Block block, const auto& pixels) {
            detail::writeChannels(to, block, Convert(pixels, parameters...));
        });
    }
}

// An operation between interleaved images that takes its steps as they are.
template <auto Convert, class Source, class Destination>
Status convertImage(Source source, Destination destination, Size size) {
    if (anyNull(source.origin, destination.origin)) return NullPointerError;
    if (isEmpty(size)) return SizeError;
    convertRows<Convert>(source, destination, size);
    return NoError;
}

// An operation on pixels of 3 or 4 `Channels` that floors its steps to whole samples.
template <auto Convert, int Channels, class T>
Status convertClassic(const T* pSrc, int srcStep, T* pDst, int dstStep, RoiSize roiSize) {
    return convertImage<Convert>(Interleaved<const T, Channels, 3>{pSrc, wholeSamples<T>(srcStep)},
                                 Interleaved<T, Channels, 3>{pDst, wholeSamples<T>(dstStep)}, roiSize);
}

}  // namespace zmv::models
