// Checks a model in every layout at once.
//
// A stem such as "RGBToXYZ_16u" stands for all operations whose names begin so, and for their 16s twins if
// it ends in "16". Colours are always given as R, G, B, and 16s samples as the codes that they stand for.
#pragma once

#include <cmath>

#include "support/expectations.hpp"

namespace zmv::test {

using Colour = std::array<f32, 3>;
using Stems = std::vector<std::string>;

// Integer results need not be saturated.
using Model = std::function<Pixel(Colour)>;

// Bit for bit, on random, dark and tied colours; and on wild ones if asked.
void expectModel(const Stems& stems, const Model& model, Samples samples = Samples::ordinary);

struct WorkedColour {
    Pixel from;
    Pixel to;
};

// Floating-point results are taken to single precision.
void expectColours(const Stems& stems, const std::vector<WorkedColour>& colours, double tolerance = 0);

// This processor's estimate of 1 / x, and the same after a Newton-Raphson step.
f32 estimate(f32 x);
f32 refined(f32 x);

template <class T>
T dot(const std::array<T, 3>& weights, const std::array<T, 3>& channels) {
    return std::fma(weights[2], channels[2], std::fma(weights[0], channels[0], weights[1] * channels[1]));
}

template <class T>
std::array<T, 3> xyzOf(const std::array<T, 3>& rgb) {
    return {dot<T>({0.412452996F, 0.357580006F, 0.180423006F}, rgb),
            dot<T>({0.212670997F, 0.715160012F, 0.0721689984F}, rgb),
            dot<T>({0.0193339996F, 0.119193003F, 0.950227022F}, rgb)};
}

template <class T>
std::array<T, 3> rgbOf(const std::array<T, 3>& xyz) {
    return {dot<T>({3.24047899F, -1.53715003F, -0.498535007F}, xyz),
            dot<T>({-0.969255984F, 1.87599099F, 0.0415560007F}, xyz),
            dot<T>({0.055647999F, -0.204043001F, 1.05731106F}, xyz)};
}

inline Pixel exact(Colour c) {
    return {c[0], c[1], c[2]};
}

inline Pixel nearest(Colour c) {
    return {std::rint(c[0]), std::rint(c[1]), std::rint(c[2])};
}

inline Pixel cut(Colour c) {
    return {std::trunc(c[0]), std::trunc(c[1]), std::trunc(c[2])};
}

}  // namespace zmv::test
