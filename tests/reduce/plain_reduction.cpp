/*
 * Reduces an image to a number of levels in scalar arithmetic, one channel after another. Each
 * sample goes by dither type to the nearest level, to an ordered threshold or to error diffusion,
 * and the resulting code is clamped and stored. Diffusion reads errors left by earlier pixels in a
 * rolling window of three rows, so rows and pixels have to be visited in order. Whether a product
 * and a sum are rounded together or apart depends on the sample types, the position in the row and
 * sometimes the row's address, so rearranging the arithmetic can change a code.
 */
#include "plain_reduction.hpp"

#include <cmath>

#include "frame/random.hpp"

namespace zmv::test {
namespace {

// How quantised rounds: fused uses fma for both the remainder and the level, mixed for the
// remainder alone, separate for neither.
enum Form { fused, mixed, separate };

class PlainReduction {
public:
    PlainReduction(Call& call, Dithering dithering) : call_(call), dithering_(dithering) {
        const auto noise = static_cast<f32>(dithering.noise);
        const bool ordered = dithering.ditherType == DitherBayer;
        UniformRandomState state;
        q5_zmvsRandUniformInit<i16>(&state, 0, 1024, 0);
        q5_zmvsRandUniform(indices_, 1024, &state);
        // For DitherBayer the noise is a fraction of a step, which ordered scales later. Otherwise
        // it is a complete threshold around half a step: noise 10 with a step of 51 gives 20.4 to
        // 30.6.
        q5_zmvsRandUniformInit(&state, ordered ? -noise / 100 : (50 - noise) * step_ / 100,
                               ordered ? noise / 100 : (50 + noise) * step_ / 100, 0);
        q5_zmvsRandUniform(noise_, 1024, &state);
    }

    std::vector<f32> run() {
        for (int channel = 0; channel < (skipsAlpha_ ? 3 : stride_); ++channel) {
            for (int y = 0; y < call_.size.height; ++y) {
                // The list copies both kept rows before the assignment replaces them. The fresh
                // row is zero, so a pixel that stores no error passes none on.
                errors_ = {errors_[1], errors_[2], std::vector<f32>(width_ + 4)};
                for (int x = 0; x < width_; ++x) {
                    const int i = x * stride_ + channel;
                    const f32 value = source_.at<f32>(i, y) + (isAny({"16s", "16s8u"}) ? 32768 : 0);
                    const int code = dithering_.ditherType == DitherNone    ? nearest(limited(value), i)
                                     : dithering_.ditherType == DitherBayer ? ordered(limited(value), x, y)
                                                                            : diffused(value, x, y);
                    destination_.put(i, y,
                                     std::clamp(code, 0, top_) - (destination_.type().isSigned ? 32768 : 0));
                }
            }
        }
        return {errors_[2].begin() + 2, errors_[2].end() - 2};
    }

private:
    bool isAny(std::initializer_list<std::string_view> pairs) const {
        return std::find(pairs.begin(), pairs.end(), pair_) != pairs.end();
    }

    f32 limited(f32 value) const {
        // Bounding floats keeps the later conversion to int in range. NaN becomes -2, whose
        // negative code run clamps to 0.
        return !isFloat_ ? value : (std::isnan(value) ? -2 : std::clamp(value, -2.0F, 2.0F));
    }

    f32 noiseAt(int x, int y) const { return noise_[(indices_[x % 1024] + 2 * y + x) % 1024]; }

    int codeOf(f32 level, bool rounded) const {
        const f32 half = rounded ? 0.5F : 0;
        if (isFloat_) return static_cast<int>(std::fma(level, static_cast<f32>(top_), half));
        // Taking the high byte turns a 16-bit level into an 8-bit code: 43690 >> 8 = 170.
        return static_cast<int>(level + half) >> (isAny({"16u8u", "16s8u"}) ? 8 : 0);
    }

    // Takes the whole steps below value and adds one more if the remainder exceeds the threshold;
    // a tie stays down. With a step of 51 and a threshold of 25.5, 130 gives k = 2, remainder 28
    // and level 153.
    f32 quantised(f32 value, f32 threshold, Form form) const {
        const f32 k = std::trunc(value * inv_);
        const f32 remainder = form == separate ? value - k * step_ : std::fma(-k, step_, value);
        const f32 lift = remainder > threshold ? step_ : 0;
        return form == fused ? std::fma(k, step_, lift) : k * step_ + lift;
    }

    int nearest(f32 value, int i) const {
        const int n = width_ * stride_;
        // The position counts samples, not pixels: 8u with 5 pixels of 3 channels has 15, of which
        // the first 8 are fused and the other 7 are not.
        const bool isFused = skipsAlpha_ || pair_ == "16s" ||
                             (!isAny({"16u", "16u8u", "32f16u"}) && i < n - n % (pair_ == "8u" ? 8 : 4));
        const f32 g = 1 / last_;
        const f32 c = 1 / vmax_;
        const f32 k = std::trunc(last_ * (c * value));
        const f32 remainder = isFloat_ && isFused ? std::fma(-k, g, value) : std::fma(value, c, -(g * k));
        const f32 lift = remainder > 0.5F / last_ ? g : 0;
        return static_cast<int>(static_cast<f32>(top_) * (isFused ? std::fma(k, g, lift) : g * k + lift));
    }

    // The order of the cases matters, as each return narrows what the later ones see. Row
    // addresses take part, so the same samples may round differently in planes that are aligned
    // differently.
    Form orderedForm(int x, int y) const {
        const auto from = reinterpret_cast<std::uintptr_t>(source_.row(y));
        const auto to = reinterpret_cast<std::uintptr_t>(destination_.row(y));
        if (isC4_) return fused;
        if (dithering_.noise == 0) {
            if (stride_ > 1) return fused;
            if (pair_ == "32f16s" && from % 4 != 0) return separate;
            return x < width_ - width_ % (pair_ == "8u" ? 8 : 4) ? fused : separate;
        }
        if (pair_ == "32f16u" && stride_ == 1) {
            // Counts the 16-bit samples up to a 32-byte boundary. With width 1200 and an address 8
            // past one, lead is 12 and the last 1188 % 8 = 4 samples are fused.
            const int lead = width_ >= 1200 && to % 2 == 0 && to % 32 != 0 ? (32 - to % 32) / 2 : 0;
            return width_ < 8 || x >= width_ - (width_ - lead) % 8 ? fused : mixed;
        }
        if (rounds_) return mixed;
        if (stride_ > 1) return fused;
        int lead = 0;
        if (isAny({"16s", "16u8u"}) && from % 16 != 0) {
            // An odd address never reaches a 16-byte boundary in 2-byte steps, so the whole row
            // becomes lead and is separate. An address 6 past a boundary gives 8 - 3 = 5.
            lead = from % 2 == 1 ? width_ : std::min<int>(8 - from / 2 % 8, width_);
        }
        const int rest = (width_ - lead) % 8;
        // A remaining group of four is fused too if lead is below 4: width 22 with no lead has
        // rest 6, so x < 20 is fused.
        return x >= lead && x < width_ - rest + (rest >= 4 && lead < 4 ? 4 : 0) ? fused : separate;
    }

    int ordered(f32 value, int x, int y) const {
        constexpr f32 matrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        // The matrix spreads thresholds from 0 to a full step. Without noise and with a step of
        // 51, x = 1, y = 0 gives 27.2, so a sample of 130, with remainder 28, goes up; x = 3 gives
        // 34 and it stays down.
        const f32 threshold = (matrix[y % 4][x % 4] / 15 + noiseAt(x, y)) * step_;
        return codeOf(quantised(value, threshold, orderedForm(x, y)),
                      rounds_ && dithering_.noise != 0 && !isC4_);
    }

    f32 withErrors(f32 value, int x) const {
        const f32* e2 = &errors_[0][x + 2];
        const f32* e1 = &errors_[1][x + 2];
        const f32* e0 = &errors_[2][x + 2];
        if (dithering_.ditherType == DitherFloydSteinberg) {
            if (!rounds_) return value + (3 * e1[1] + e1[-1] + 5 * e1[0] + 7 * e0[-1]) * 0.0625F;
            return std::fma(std::fma(7.0F, e0[-1], std::fma(3.0F, e1[1], 5 * e1[0]) + e1[-1]), 0.0625F,
                            value);
        }
        constexpr f32 weights[2][3][5] = {{{1, 3, 5, 3, 1}, {3, 5, 7, 5, 3}, {5, 7}},
                                          {{1, 2, 4, 2, 1}, {2, 4, 8, 4, 2}, {4, 8}}};
        const bool stucki = dithering_.ditherType == DitherStucki;
        const auto& w = weights[stucki];
        f32 u[4];
        for (int i = 0; i < 4; ++i) u[i] = std::fma(w[0][i], e2[i - 2], w[1][i] * e1[i - 2]);
        // Only the two pixels to the left have errors in the current row yet. The fifth column is
        // added in the return, and the sum is divided by its total weight, 42 or 48. Regrouping
        // the terms could change the last bit.
        for (int i = 0; i < 2; ++i) u[i] = std::fma(w[2][i], e0[i - 2], u[i]);
        return value + ((u[0] + u[2]) + (u[1] + u[3]) + e2[2] + w[1][4] * e1[2]) *
                           (stucki ? 0.023809524F : 0.020833334F);
    }

    int diffused(f32 sample, int x, int y) {
        const bool floydSteinberg = dithering_.ditherType == DitherFloydSteinberg;
        const f32 value = withErrors(sample, x);
        if (value >= vmax_) return top_;
        // This return and the one above store no error, so what is cut off at either end of the
        // range, or a NaN, does not spread.
        if (std::isnan(value) || value < (floydSteinberg && isFloat_ ? 0x1p-23F : 0)) return 0;
        const f32 level = quantised(value, dithering_.noise == 0 ? step_ / 2 : noiseAt(x, y), separate);
        if (level > vmax_ + step_ / 2) return top_;
        // The error is taken before codeOf narrows the level: 130 raised to 153 leaves -23, of
        // which Floyd-Steinberg hands 7/16 to the next pixel.
        errors_[2][x + 2] = value - level;
        return codeOf(level, floydSteinberg && rounds_);
    }

    Call& call_;
    Dithering dithering_;
    const GuardedPlane& source_ = call_.source[0];
    GuardedPlane& destination_ = call_.destination[0];
    const std::string& name_ = call_.operation.name;
    // The text between the first and last underscore, such as 8u1u in zmviReduceBits_8u1u_C1R.
    // Members are initialised in declaration order, so this has to stay above those that compare
    // it.
    std::string pair_ = name_.substr(name_.find('_') + 1, name_.rfind('_') - name_.find('_') - 1);
    int width_ = call_.size.width;
    int stride_ = call_.operation.source.stride;
    bool skipsAlpha_ = call_.operation.source.skipsAlpha;
    bool isC4_ = stride_ == 4 && !skipsAlpha_;
    bool isFloat_ = source_.type().isFloat;
    bool rounds_ = isFloat_ || pair_ == "16s8u";
    int top_ = destination_.type().bytes == 1 ? 255 : 65535;
    f32 vmax_ = isFloat_ ? 1 : (pair_ == "8u" ? 255 : 65535);
    // levels has to be at least 2, since step_ divides by this.
    f32 last_ = static_cast<f32>(dithering_.levels - 1);
    f32 step_ = vmax_ / last_;
    f32 inv_ = last_ / vmax_;
    i16 indices_[1024];
    f32 noise_[1024];
    // Two spare entries on either side let withErrors read x - 2 to x + 2 at the row's ends.
    std::vector<std::vector<f32>> errors_{3, std::vector<f32>(width_ + 4)};
};

}  // namespace

std::vector<f32> reducePlainly(Call& call, Dithering dithering) {
    return PlainReduction(call, dithering).run();
}

}  // namespace zmv::test
