// What the methods without error diffusion share. They see a row as a flat run of samples, each with a
// threshold from a short pattern, so one kernel serves every layout.
#pragma once

#include "frame/float_control.hpp"
#include "reduce/samples.hpp"

namespace zmv::reduce {

inline constexpr int blockSamples = 64;

// Whole blocks, and a multiple of 16 pixels in every layout.
inline constexpr int patternSamples = 3 * blockSamples;

template <class T>
struct alignas(vectorBytes) Pattern {
    T samples[patternSamples];
};

// Which of a sample's remainder and level are rounded only once. Callers compare frames bit for bit, so each
// position in a row keeps its form.
enum class Form {
    fused,     // both
    mixed,     // the remainder
    separate,  // neither
};

// Level k, or in the lanes of `up` the next.
template <Form F>
F32x16 chosenLevel(F32x16 k, Mask up, f32 step) {
    if constexpr (F == Form::fused) return select(up, k + 1, k) * step;
    return select(up, k * step + step, k * step);
}

// The level k below `value`, or the next where the remainder is above the threshold.
template <Form F>
F32x16 quantise(F32x16 value, F32x16 k, F32x16 threshold, f32 step) {
    const F32x16 remainder = F == Form::separate ? value - k * step : fma(k, -step, value);
    return chosenLevel<F>(k, less(threshold, remainder), step);
}

// A huge sample would overflow its code and land at the bottom. That is where NaN and hugely negative samples
// belong, so they need no limit.
template <class S>
F32x16 withoutHugeValues(F32x16 value) {
    if constexpr (isFloat<S>) return min(splat<F32x16>(2), value);
    return value;
}

// The bytes of a destination vector that a layout writes.
template <class D>
Mask writtenBytes(ReduceBitsLayoutCode layout) {
    return layout == ac4 ? Interleaved<D, 4, 3>::usedBytes : allLanes;
}

// Saturates vectors of codes into one vector of samples, in order.
template <class D, class V, std::size_t N>
U8x64 packCodes(const std::array<V, N>& codes) {
    using Unsigned = std::make_unsigned_t<D>;
    return flipIfSigned<D>(rearrange<partsInOrder<Unsigned, V>>(packChannels<Unsigned>(codes)));
}

// Writes the codes that `codesOf(source bytes, pattern entries)` gives for each vector's worth of samples.
template <class S, class D, class T, class CodesOf>
[[gnu::noinline]] ZMV_KERNEL void reduceRun(const S* from, D* to, i64 count, const Pattern<T>& pattern,
                                            Mask written, CodesOf codesOf) {
    constexpr int lanes = laneCount<Vector<T>>;
    constexpr int perStore = laneCount<Vector<D>>;
    int phase = 0;
    forEachBlock<blockSamples>({0, count}, [&](Block block) {
        prefetch<blockSamples * bytesOf<S>>(from + block.x, 2048);
        const auto codesAt = [&](int i) {
            const auto run = readSamples<lanes>(flat(from), {block.x + i, std::min(block.count - i, lanes)});
            return codesOf(run, load<Vector<T>>(pattern.samples + phase + i));
        };
        const auto packed = arrayOf<bytesOf<D>>([&](int part) {
            return packCodes<D>(
                arrayOf<perStore / lanes>([&](int i) { return codesAt(part * perStore + i * lanes); }));
        });
        writeSamples<blockSamples>(FlatRow<D>{to, written}, block, packed);
        phase = phase == patternSamples - blockSamples ? 0 : phase + blockSamples;
    });
}

// The same for a `rule` from working values and thresholds to codes that are yet to be truncated.
template <class S, class D, class Rule>
void quantiseRun(const S* from, D* to, i64 count, const Pattern<f32>& thresholds, Mask written, Rule rule) {
    if (count < 1) return;
    reduceRun(from, to, count, thresholds, written, [rule](const auto& run, F32x16 threshold) {
        return truncateToInt(rule(withoutHugeValues<S>(workingValues<S>(run)), threshold));
    });
}

// ---- Reducing to all 256 levels of 8 bits is the most common case, and has short cuts to the same codes: a
// level's code is its index, and 16-bit levels are exactly 257 apart. They hold when rounding to nearest.

template <class S, class D>
inline constexpr bool isWordsToBytes = sizeof(S) == 2 && sizeof(D) == 1;

inline bool hasShortCut(int lastLevel) {
    return lastLevel == 255 && (ps_get_ssx() & mxcsr::rounding) == mxcsr::roundToNearest;
}

// Each code is (value + offset) / 257, for offsets up to 256.
template <class S>
void divideRunBy257(const S* from, u8* to, i64 count, const Pattern<u16>& offsets, Mask written) {
    reduceRun(from, to, count, offsets, written, [](const auto& run, U16x32 offset) {
        const U16x32 raised = addSaturate(as<U16x32>(flipIfSigned<S>(run[0])), offset);
        return as<I16x32>(mulHigh(raised, 0xFF01) >> 8);
    });
}

}  // namespace zmv::reduce
