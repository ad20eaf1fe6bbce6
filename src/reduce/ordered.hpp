// Ordered dither: each pixel's threshold comes from a 4x4 matrix, shifted by noise if that is asked for.
#pragma once

#include "reduce/pointwise.hpp"
#include "reduce/scratch.hpp"

namespace zmv::reduce {

// The thresholds of at least the first `samples` from pixel x of row y on. `noise` may be null.
void fillThresholds(Pattern<f32>& thresholds, i64 samples, i64 x, i64 y, int stride, f32 step,
                    const NoiseTables* noise);

// The offsets that make divideRunBy257 round up where a remainder is above these thresholds.
Pattern<u16> offsetsFor(const Pattern<f32>& thresholds);

// ---- Without noise

template <class S, class D, Form F>
struct OrderedLevel {
    Levels levels;

    // No threshold is negative, so a negative value ends at the bottom whichever way k is rounded.
    F32x16 operator()(F32x16 value, F32x16 threshold) const {
        const F32x16 level = quantise<F>(value, floor(value * levels.inv), threshold, levels.step);
        return codeScale<S, D> == 1 ? level : level * codeScale<S, D>;
    }
};

// The fused form from floats to 256 levels.
inline constexpr auto orderedByte = [](F32x16 value, F32x16 threshold) {
    const F32x16 k = floor(value * 255);
    return select(less(threshold, fma(k, -1.0F / 255, value)), k + 1, k);
};

// How many of a row's samples take the fused form. The rest take the separate one.
template <class S, class D>
i64 fusedWithoutNoise(const Images<S, D>& images, i64 y) {
    if (images.layout != c1) return images.samplesInRow();
    if (isPair<S, D, f32, i16> && misalignment(images.source.row(y).origin, bytesOf<f32>) != 0) return 0;
    return roundDown(images.size.width, sizeof(S) == 1 ? 8 : 4);
}

template <class S, class D>
void q5_ownReduceBits_bayer(const Images<S, D>& images, int lastLevel) {
    const Levels levels = levelsOf<S>(lastLevel);
    const i64 samples = images.samplesInRow();
    const Mask written = writtenBytes<D>(images.layout);
    Pattern<f32> thresholds[4];
    for (int y = 0; y < 4; ++y) {
        fillThresholds(thresholds[y], patternSamples, 0, y, images.stride(), levels.step, nullptr);
    }
    if constexpr (isWordsToBytes<S, D>) {
        if (hasShortCut(lastLevel)) {
            const auto offsets = arrayOf<4>([&](int y) { return offsetsFor(thresholds[y]); });
            for (i64 y = 0; y < images.size.height; ++y) {
                divideRunBy257(images.source.row(y).origin, images.destination.row(y).origin, samples,
                               offsets[y % 4], written);
            }
            return;
        }
    }
    const bool shortCut = isPair<S, D, f32, u8> && hasShortCut(lastLevel);
    for (i64 y = 0; y < images.size.height; ++y) {
        const S* from = images.source.row(y).origin;
        D* to = images.destination.row(y).origin;
        // A second run begins at a multiple of four pixels, where the pattern begins again too.
        const i64 fused = fusedWithoutNoise(images, y);
        if (shortCut) {
            quantiseRun(from, to, fused, thresholds[y % 4], written, orderedByte);
        } else {
            quantiseRun(from, to, fused, thresholds[y % 4], written, OrderedLevel<S, D, Form::fused>{levels});
        }
        quantiseRun(from + fused, to + fused, samples - fused, thresholds[y % 4], written,
                    OrderedLevel<S, D, Form::separate>{levels});
    }
}

// ---- With noise

template <class S, class D, Form F>
struct NoisyLevel {
    Levels levels;
    f32 bias;

    F32x16 operator()(F32x16 value, F32x16 threshold) const {
        const F32x16 k = toFloat(truncateToInt(value * levels.inv));
        return fma(quantise<F>(value, k, threshold, levels.step), codeScale<S, D>, bias);
    }
};

// The body of a row: mixed between fused ends for the rounding pairs, and fused between separate ends for the
// others. `c4` is fused throughout, so for the rounding pairs it has no body.
template <class S, class D>
Span bodyWithNoise(const Images<S, D>& images, i64 y) {
    const i64 width = images.size.width;
    if (images.layout != c1) {
        return {0, isRoundingPair<S, D> && images.layout == c4 ? 0 : images.samplesInRow()};
    }
    if constexpr (isPair<S, D, f32, u16>) {
        const int past = misalignment(images.destination.row(y).origin, 32);
        const int lead = width < 1200 || past % 2 != 0 ? 0 : (32 - past) % 32 / 2;
        return {0, width - (width - lead) % 8};
    } else if constexpr (isRoundingPair<S, D>) {
        return {0, width};
    } else {
        const int past = isPair<S, D, i16, i16> || isPair<S, D, u16, u8>
                             ? misalignment(images.source.row(y).origin, 16)
                             : 0;
        const i64 lead = past % 2 != 0 ? width : std::min<i64>((16 - past) % 16 / 2, width);
        return {lead, lead + roundDown(width - lead, lead < 4 ? 4 : 8)};
    }
}

// Row y. Its thresholds do not repeat soon, so `thresholds` is filled anew for each stretch.
template <class S, class D>
void q5_innerReduceBits_bayer_noise(const Images<S, D>& images, i64 y, Levels levels,
                                    const NoiseTables* tables, Pattern<f32>& thresholds) {
    constexpr Form bodyForm = isRoundingPair<S, D> ? Form::mixed : Form::fused;
    constexpr Form endForm = isRoundingPair<S, D> ? Form::fused : Form::separate;
    const f32 bias = images.layout == c4 ? 0 : roundingBias<S, D>;
    const int stride = images.stride();
    const Mask written = writtenBytes<D>(images.layout);
    const auto reduceSpan = [&](Span span, auto rule) {
        for (i64 i = span.begin, x = i / stride; i < span.end;
             i += patternSamples, x += patternSamples / stride) {
            const i64 count = std::min<i64>(patternSamples, span.end - i);
            fillThresholds(thresholds, count, x, y, stride, levels.step, tables);
            quantiseRun(images.source.row(y).origin + i, images.destination.row(y).origin + i, count,
                        thresholds, written, rule);
        }
    };
    const Span body = bodyWithNoise(images, y);
    reduceSpan({0, body.begin}, NoisyLevel<S, D, endForm>{levels, bias});
    reduceSpan(body, NoisyLevel<S, D, bodyForm>{levels, bias});
    reduceSpan({body.end, images.samplesInRow()}, NoisyLevel<S, D, endForm>{levels, bias});
}

template <class S, class D>
void q5_ownReduceBits_bayer_noise(const Images<S, D>& images, int lastLevel, int noise, u8* pBuffer) {
    const Levels levels = levelsOf<S>(lastLevel);
    const NoiseTables* tables =
        drawNoise(pBuffer, static_cast<f32>(-noise) / 100, static_cast<f32>(noise) / 100);
    Pattern<f32> thresholds{};
    for (i64 y = 0; y < images.size.height; ++y) {
        q5_innerReduceBits_bayer_noise(images, y, levels, tables, thresholds);
    }
}

}  // namespace zmv::reduce
