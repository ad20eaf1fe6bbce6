// How the video kernels see a channel: 64 bytes, whose even and odd pixels are worked on apart in 16-bit
// lanes. Lane i so always belongs to pair i, and subsampled chroma lines up with its luma without a shuffle.
#pragma once

#include <bit>

#include "pixel/channels.hpp"
#include "pixel/geometry.hpp"

namespace zmv::video {

inline constexpr int blockWidth = 64;

enum Parity { Even, Odd };

template <int EvenFactor, int OddFactor>
I16x32 weighPairs(U8x64 bytes) {
    constexpr I8x64 factors = tabulate<I8x64>([](int i) { return std::array{EvenFactor, OddFactor}[i % 2]; });
    return multiplyAddPairs(bytes, factors);
}

// The even or the odd bytes, less `Offset`. Picking and scaling are one instruction, so a formula asks for
// the scale that it needs: -128 to 127, or 256 for lanes that it takes as unsigned.
template <Parity Which, int Offset = 0>
struct Samples {
    static constexpr int count = 1;

    U8x64 bytes;

    template <int Factor>
    I16x32 times() const {
        const U16x32 words = as<U16x32>(bytes);
        if constexpr (Factor == 256) {
            static_assert(Offset == 0);
            return as<I16x32>(Which == Even ? words << 8 : words & 0xFF00);
        } else if constexpr (Factor == 1) {
            return as<I16x32>(Which == Even ? words & 0xFF : words >> 8) - i16{Offset};
        } else {
            static_assert(Factor >= -128 && Factor < 128);
            constexpr int evenFactor = Which == Even ? Factor : 0;
            return weighPairs<evenFactor, Factor - evenFactor>(bytes) - i16{Factor * Offset};
        }
    }
};

// The sum of each pair over one row or two: the `count` pixels that share a chroma sample.
template <int Rows>
struct PairSums {
    static constexpr int count = 2 * Rows;

    std::array<U8x64, Rows> rows;

    template <int Factor>
    I16x32 times() const {
        static_assert(Factor * count <= 128);
        const I16x32 sums = weighPairs<Factor, Factor>(rows[0]);
        return Rows == 1 ? sums : sums + weighPairs<Factor, Factor>(rows.back());
    }
};

// Three channels of Samples or PairSums.
template <class Channel>
struct Colour {
    static constexpr int count = Channel::count;
    static_assert(std::has_single_bit(unsigned{count}));
    static constexpr int countBits = std::countr_zero(unsigned{count});

    Channel r;
    Channel g;
    Channel b;

    Triple<I16x32> values() const {
        return {r.template times<1>(), g.template times<1>(), b.template times<1>()};
    }
};

template <Parity Which, std::size_t Channels>
Colour<Samples<Which>> pixelsOf(const std::array<U8x64, Channels>& rgb) {
    return {{rgb[0]}, {rgb[1]}, {rgb[2]}};
}

inline Colour<PairSums<1>> sumsOf(const Triple<U8x64>& row) {
    return {{{row[0]}}, {{row[1]}}, {{row[2]}}};
}

inline Colour<PairSums<2>> sumsOf(const Triple<U8x64>& top, const Triple<U8x64>& bottom) {
    return {{{top[0], bottom[0]}}, {{top[1], bottom[1]}}, {{top[2], bottom[2]}}};
}

// The sum of `valueOf(pixel)` over the pixels that make up each of `sums`, modulo 2^16.
template <int Rows, class ValueOf>
U16x32 sumOverPixels(const Colour<PairSums<Rows>>& sums, ValueOf valueOf) {
    U16x32 total{};
    unrolled<Rows>([&](int row) {
        const Triple<U8x64> rgb{sums.r.rows[row], sums.g.rows[row], sums.b.rows[row]};
        total += as<U16x32>(valueOf(pixelsOf<Even>(rgb))) + as<U16x32>(valueOf(pixelsOf<Odd>(rgb)));
    });
    return total;
}

// The chroma samples of a block of pixels, `Pixels` to a sample. A sample that is only begun counts.
template <int Pixels>
Block chromaOf(Block block) {
    constexpr int bits = Pixels / 2;  // log2 of 2 or 4
    return {block.x >> bits, (block.count + Pixels - 1) >> bits, block.last};
}

}  // namespace zmv::video
