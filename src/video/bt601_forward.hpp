// RGB to studio-range BT.601 YCbCr, in the two integer forms that a row is split between.
#pragma once

#include "pixel/channels.hpp"

namespace zmv {

// What R, G and B contribute to one component.
struct Weights {
    int r;
    int g;
    int b;
};

// Each coefficient times 2^16.
struct Bt601StudioMatrix {
    static constexpr Weights y{16843, 33030, 6423};
    static constexpr Weights cb{-9699, -19071, 28770};
    static constexpr Weights cr{28770, -24117, -4653};
};

// The whole sum, rounded once.
struct Bt601ReferenceForm {
    using Lanes = I32x16;

    static Lanes component(const Triple<Lanes>& rgb, Weights weights, int offset) {
        return (rgb[0] * weights.r + rgb[1] * weights.g + rgb[2] * weights.b + (offset << 16) + 0x8000) >> 16;
    }

    Triple<Lanes> operator()(const Triple<Lanes>& rgb) const {
        return {component(rgb, Bt601StudioMatrix::y, 16), component(rgb, Bt601StudioMatrix::cb, 128),
                component(rgb, Bt601StudioMatrix::cr, 128)};
    }
};

// Each product is floored to 1/128 before the sum, so a result can lie 1 from the reference form's.
// No sum exceeds 30776.
struct Bt601BlockForm {
    using Lanes = I16x32;

    // The luma weights are rounded up to even numbers.
    static Lanes luma(const Triple<Lanes>& rgb) {
        const auto term = [](Lanes samples, int weight) {
            return as<Lanes>(mulHigh(as<U16x32>(samples << 7), static_cast<u16>(weight + weight % 2)));
        };
        constexpr Weights weights = Bt601StudioMatrix::y;
        return (term(rgb[0], weights.r) + term(rgb[1], weights.g) + term(rgb[2], weights.b) +
                (16 * 128 + 64)) >>
               7;
    }

    static Lanes chroma(const Triple<Lanes>& rgb, Weights weights) {
        const auto term = [](Lanes samples, int weight) {
            return mulHigh(samples << 7, static_cast<i16>(weight));
        };
        return (term(rgb[0], weights.r) + term(rgb[1], weights.g) + term(rgb[2], weights.b) +
                (128 * 128 + 64)) >>
               7;
    }

    Triple<Lanes> operator()(const Triple<Lanes>& rgb) const {
        return {luma(rgb), chroma(rgb, Bt601StudioMatrix::cb), chroma(rgb, Bt601StudioMatrix::cr)};
    }
};

}  // namespace zmv
