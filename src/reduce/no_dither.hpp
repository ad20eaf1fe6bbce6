// Each sample to its nearest level. Unlike the dithering methods, this works on values from 0 to 1.
#pragma once

#include "reduce/pointwise.hpp"

namespace zmv::reduce {

template <class S, class D, Form F>
struct NearestLevel {
    Levels levels;

    F32x16 operator()(F32x16 value, F32x16 halfStep) const { return level(value, halfStep) * f32{topOf<D>}; }

    F32x16 level(F32x16 value, F32x16 halfStep) const {
        constexpr f32 normaliser = 1.0F / topOf<S>;
        if constexpr (isFloat<S>) {
            return quantise<F>(value, floor(value * levels.inv), halfStep, levels.step);
        } else if constexpr (sizeof(S) == 1 && F == Form::fused) {
            // No byte comes within 1/510 of a step of a tie, so any way to the nearest level finds the same.
            return floor(fma(value, levels.inv * normaliser, 0.5F)) * levels.step;
        } else {
            const F32x16 k = floor(value * normaliser * levels.inv);
            // 0 - p, not -p: a compiler that assumes rounding to nearest may turn -(k * step) into k * -step,
            // which rounds the other way under a directed mode. The sign of a zero remainder does not matter.
            const F32x16 remainder = fma(value, normaliser, F32x16{} - k * levels.step);
            return chosenLevel<F>(k, less(halfStep, remainder), levels.step);
        }
    }
};

// The fused form from floats to 256 levels. The factor is so close to the inverse of the rounded step that
// only one float falls between their ties. Adding 1.5 * 2^23 rounds the exact product to a whole number.
inline constexpr auto nearestByte = [](F32x16 value, F32x16) {
    const F32x16 nearest = fma(value, 255 - 0x1p-16F, 0x1.8p23F) - 0x1.8p23F;
    return select(equal(value, splat<F32x16>(0x1.808082p-1F)), splat<F32x16>(192), nearest);
};

// How many of a row's samples take the fused form. The rest take the separate one.
template <class S, class D>
i64 fusedWithoutDither(i64 samples, ReduceBitsLayoutCode layout) {
    if (layout == ac4 || isPair<S, D, i16, i16>) return samples;
    if (std::is_same_v<S, u16> || std::is_same_v<D, u16>) return 0;
    return roundDown(samples, sizeof(S) == 1 ? 8 : 4);
}

template <class T>
Pattern<T> uniformPattern(T value) {
    Pattern<T> pattern;
    for (int i = 0; i < patternSamples; i += laneCount<Vector<T>>) {
        store(pattern.samples + i, splat<Vector<T>>(value));
    }
    return pattern;
}

// Reduction with no dither, in every layout.
template <class S, class D>
void q5_ownNo_C0(const Images<S, D>& images, int lastLevel) {
    const i64 samples = images.samplesInRow();
    const Mask written = writtenBytes<D>(images.layout);
    if constexpr (isWordsToBytes<S, D>) {
        if (hasShortCut(lastLevel)) {
            const auto offsets = uniformPattern<u16>(128);
            for (i64 y = 0; y < images.size.height; ++y) {
                divideRunBy257(images.source.row(y).origin, images.destination.row(y).origin, samples,
                               offsets, written);
            }
            return;
        }
    }
    const Levels levels = levelsOf<f32>(lastLevel);
    const auto halfSteps = uniformPattern(0.5F / levels.lastLevel);
    const bool shortCut = isPair<S, D, f32, u8> && hasShortCut(lastLevel);
    const i64 fused = fusedWithoutDither<S, D>(samples, images.layout);
    for (i64 y = 0; y < images.size.height; ++y) {
        const S* from = images.source.row(y).origin;
        D* to = images.destination.row(y).origin;
        if (shortCut) {
            quantiseRun(from, to, fused, halfSteps, written, nearestByte);
        } else {
            quantiseRun(from, to, fused, halfSteps, written, NearestLevel<S, D, Form::fused>{levels});
        }
        quantiseRun(from + fused, to + fused, samples - fused, halfSteps, written,
                    NearestLevel<S, D, Form::separate>{levels});
    }
}

}  // namespace zmv::reduce
