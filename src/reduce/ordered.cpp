/*
 * Builds the threshold patterns of the ordered dither. The stride picks a kernel, which takes the
 * 4x4 matrix, adds any noise, scales the sum by the level step and repeats each value over the
 * samples of its pixel. Where 16-bit samples go to 256 levels, such a pattern is then turned into
 * integer offsets for the division by 257.
 */
#include "reduce/ordered.hpp"

namespace zmv::reduce {
namespace {

constexpr int bayerFifteenths[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
constexpr F32x16 bayer_thresh =
    tabulate<F32x16>([](int i) { return static_cast<f32>(bayerFifteenths[i]) / 15; });

template <int Stride>
ZMV_KERNEL void fill(Pattern<f32>& thresholds, i64 samples, i64 x, i64 y, f32 step,
                     const NoiseTables* noise) {
    // Pixel 6 of row 5 starts at entry 6 and goes on with 7, 4 and 5. A vector holds four whole
    // periods, so one `matrix` serves each pass of the loop.
    const I32x16 entries = ((laneNumbers + static_cast<int>(x % 4)) & 3) + static_cast<int>(y % 4 * 4);
    const F32x16 matrix = permute(bayer_thresh, as<U32x16>(entries));
    for (int i = 0; i * Stride < samples; i += 16) {
        const F32x16 ofPixels = (noise == nullptr ? matrix : matrix + noise->at(x + i, y)) * step;
        unrolled<Stride>([&](auto part) {
            constexpr int first = part * 16;
            constexpr ByteMap spread = laneMap<f32>([](int lane) { return (first + lane) / Stride; });
            store(thresholds.samples + i * Stride + first, rearrange<spread>(ofPixels));
        });
    }
}

}  // namespace

void fillThresholds(Pattern<f32>& thresholds, i64 samples, i64 x, i64 y, int stride, f32 step,
                    const NoiseTables* noise) {
    (stride == 1 ? fill<1> : (stride == 3 ? fill<3> : fill<4>))(thresholds, samples, x, y, step, noise);
}

// With a step of 257, matrix entry 8 gives the threshold 137.07 and the offset 119. A remainder of
// 137 then stops at 256, while 138 reaches 257 and rounds up.
Pattern<u16> offsetsFor(const Pattern<f32>& thresholds) {
    // The threshold of a whole step gives -1, which saturates to the 0 that never rounds up.
    const auto offsetsAt = [&](int i) { return 256 - truncateToInt(load<F32x16>(thresholds.samples + i)); };
    Pattern<u16> offsets;
    for (int i = 0; i < patternSamples; i += 32) {
        store(offsets.samples + i, packCodes<u16>(std::array{offsetsAt(i), offsetsAt(i + 16)}));
    }
    return offsets;
}

}  // namespace zmv::reduce
