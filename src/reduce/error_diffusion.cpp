/*
 * Reduces samples to fewer levels and passes each pixel's rounding error on to later pixels. The
 * entry points choose the weights and `diffuse` chooses a fixed or a noisy threshold, both as
 * arguments to one kernel template. For each tile the kernel reads samples by rows and transposes
 * them, so that a vector holds one pixel from each row of the band. The wavefront then supplies
 * the neighbours' errors step by step, and the codes are transposed back before they are written.
 */
#include "reduce/error_diffusion.hpp"

namespace zmv::reduce {
namespace {

// Each method adds its share of the errors around a pixel to the working value. The order of the operations
// is part of the result.

// Floyd-Steinberg's weights. The error above and to the left has weight 1.
constexpr struct {
    f32 left = 7;
    f32 aboveRight = 3;
    f32 above = 5;
    f32 reciprocalOfSum = 1.0F / 16;
} diffusion_k;

template <bool Fused>
struct FloydSteinberg {
    static constexpr int rowsAbove = 1;

    F32x16 operator()(F32x16 value, const Neighbours<F32x16>& errors) const {
        constexpr auto k = diffusion_k;
        const auto& one = errors.errPrev1;
        const F32x16 left = errors.errCur[1];
        // A fused multiply-add rounds once where the other form rounds twice, so the two can
        // differ in the last bit, which may tip a pixel to another level.
        if constexpr (Fused) {
            const F32x16 fromAbove = fma(one[3], k.aboveRight, one[2] * k.above) + one[1];
            return fma(fma(left, k.left, fromAbove), k.reciprocalOfSum, value);
        } else {
            const F32x16 fromAbove = one[3] * k.aboveRight + one[1] + one[2] * k.above;
            return value + (fromAbove + left * k.left) * k.reciprocalOfSum;
        }
    }
};

// The weights fall with the distance, counted along rows and columns: `near`, `middle`, `far`, then 1.
struct TwoRows {
    static constexpr int rowsAbove = 2;

    f32 near;
    f32 middle;
    f32 far;
    f32 reciprocalOfSum;

    F32x16 operator()(F32x16 value, const Neighbours<F32x16>& errors) const {
        // Index 2 is the pixel's own column, so `left[1]` is its direct neighbour. Stucki's
        // weights sum to 12 in this row, 20 in the row above and 10 in the one before, hence 1/42.
        const auto& [two, one, left] = errors;
        const F32x16 column0 = fma(left[0], middle, two[0] + one[0] * far);
        const F32x16 column1 = fma(left[1], near, fma(two[1], far, one[1] * middle));
        const F32x16 column2 = fma(two[2], middle, one[2] * near);
        const F32x16 column3 = fma(two[3], far, one[3] * middle);
        return value + ((column0 + column2) + (column1 + column3) + two[4] + one[4] * far) * reciprocalOfSum;
    }
};

constexpr TwoRows jarvisJudiceNinke{7, 5, 3, 1.0F / 48};
constexpr TwoRows stucki{8, 4, 2, 1.0F / 42};

template <class V>
[[gnu::noinline]] ZMV_KERNEL void transpose(Tile<V>& tile) {
    const Tile<V> result = transposed(tile);
    unrolled<16>([&](int i) { tile[i] = result[i]; });
}

// Each threshold lies up to `noise` percent of a step from half a step.
const NoiseTables* drawThresholds(const Diffusion& diffusion) {
    // Noise 20 gives thresholds from 0.3 to 0.7 of a step; beyond 50 the lower bound is negative.
    const auto bound = [&](int percent) { return static_cast<f32>(percent) * diffusion.levels.step / 100; };
    return drawNoise(diffusion.pBuffer, bound(50 - diffusion.noise), bound(50 + diffusion.noise));
}

template <bool Noisy, class Method>
ZMV_KERNEL void q5_innerReduceBits(const Diffusion diffusion, Method method) {
    const Levels levels = diffusion.levels;
    const F32x16 vmin = splat<F32x16>(diffusion.vmin);
    const F32x16 vmax = splat<F32x16>(diffusion.vmax);
    const NoiseTables* noise = Noisy ? drawThresholds(diffusion) : nullptr;
    Tile<F32x16> values;
    Tile<F32x16> thresholds;
    Tile<I32x16> codes;

    const auto reducePixels = [&](int i, const Neighbours<F32x16>& errors, Mask inside) {
        const F32x16 value = method(values[i], errors);
        // With a step of 85, a value of 130 gives k = 1, below = 85 and above = 170. Its remainder
        // of 45 exceeds 42.5, so it goes up and leaves an error of -40. An exact tie goes down.
        const F32x16 k = floor(value * levels.inv);
        const F32x16 below = k * levels.step;
        const F32x16 above = below + levels.step;
        const Mask up = less(Noisy ? thresholds[i] : splat<F32x16>(levels.step * 0.5F), value - below);
        // NaN counts as too low. A negative threshold can lift the last level, which counts as too high.
        const Mask notLow = lessOrEqual(vmin, value);
        Mask high = lessOrEqual(vmax, value);
        if constexpr (Noisy) high |= up & lessOrEqual(splat<F32x16>(levels.lastLevel), k);
        const F32x16 level = select(high, vmax, select(notLow, select(up, above, below), F32x16{}));
        codes[i] = truncateToInt(fma(level, diffusion.codeScale, diffusion.codeBias));
        // Lanes not inside the image and values clamped at either end pass on no error.
        return select(inside & notLow & ~high, value - select(up, above, below), F32x16{});
    };

    u8* errorRows = errorRowsIn(diffusion.pBuffer, Noisy);
    forEachTile<F32x16, Method::rowsAbove>(
        diffusion.rows, errorRows, [&](const Band& band, i64 step, auto& wavefront) {
            diffusion.read(band, step, values);
            transpose(values);
            if constexpr (Noisy) {
                for (int row = 0; row < bandRows; ++row) {
                    // The column depends on the row as well as the step, so thresholds must be
                    // placed and transposed just as the values are for their lanes to match.
                    thresholds[row] = noise->at(columnAt(step, row), band.y[row]);
                }
                transpose(thresholds);
            }
            wavefront.advance(step, reducePixels);
            transpose(codes);
            diffusion.write(band, step, codes);
        });
}

template <class Method>
void diffuse(const Diffusion& diffusion, Method method) {
    // Zero noise would put both bounds at half a step, so no table is drawn.
    if (diffusion.noise == 0) {
        q5_innerReduceBits<false>(diffusion, method);
    } else {
        q5_innerReduceBits<true>(diffusion, method);
    }
}

}  // namespace

void q5_ownReduceBits_fs(const Diffusion& diffusion, bool fused) {
    if (fused) {
        diffuse(diffusion, FloydSteinberg<true>{});
    } else {
        diffuse(diffusion, FloydSteinberg<false>{});
    }
}

// Any type but Stucki gets the Jarvis-Judice-Ninke weights.
void q5_ownReduceBits_st_jj(const Diffusion& diffusion, int ditherType) {
    diffuse(diffusion, ditherType == DitherStucki ? stucki : jarvisJudiceNinke);
}

}  // namespace zmv::reduce
