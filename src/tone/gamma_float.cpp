// Gamma for floating-point samples in a range of the caller's choice.
#include <cmath>

#include "frame/implementations.hpp"
#include "pixel/gamma_tables.hpp"
#include "tone/forms.hpp"
#include "tone/math/power_la.hpp"

namespace zmv {
namespace {

using namespace tone;

// A curve has a straight segment below its knee. From there on, `base` is raised to the exponent and `finish`
// is applied to the power. `x * scale` is a sample's place in the range, from 0 to 1.
struct Forward {
    static constexpr f32 knee = forwardGamma.knee;
    static constexpr f32 slope = forwardGamma.slope;
    static constexpr f32 exponent = forwardGamma.exponent;
    static constexpr f32 gain = forwardGamma.gain;
    static constexpr f32 lowered = 1 - forwardGamma.gain;

    template <FloatVector V>
    static V base(V x, Lane<V> scale) {
        return x * scale;
    }
    static F32x16 finish(F32x16 power) { return fma(power, gain, lowered); }
};

struct Inverse {
    static constexpr f32 knee = inverseGamma.knee;
    static constexpr f32 slope = inverseGamma.slope;
    static constexpr f32 exponent = inverseGamma.exponent;
    static constexpr f32 shift = inverseGamma.shift;
    static constexpr f32 unshift = 1 / (1 + inverseGamma.shift);

    // In doubles too, the constants are these floats, widened.
    template <FloatVector V>
    static V base(V x, Lane<V> scale) {
        return fma(x, scale, Lane<V>{shift}) * Lane<V>{unshift};
    }
    static F32x16 finish(F32x16 power) { return power; }
};

// The caller's range. Its start is subtracted from each sample and added to each result.
struct Range {
    f32 width;
    f32 subtracted;
    f32 added;
};

// The forms without alpha skip a start of zero, so -0 stays -0. Only these two zeros change no sign.
Range rangeOf(f32 vMin, f32 vMax, bool hasAlpha) {
    if (vMin == 0 && !hasAlpha) return {vMax - vMin, 0.0F, -0.0F};
    return {vMax - vMin, vMin, vMin};
}

// A curve laid over a range. Samples are normalised in `Precision`.
template <class Curve, class Precision>
class ScaledCurve {
public:
    ScaledCurve(Range range, MathEnvironment& environment)
        : environment_(&environment), scale_(1 / Precision{range.width}), range_(range) {
        if constexpr (OneOf<Precision, f64>) {
            knee_ = static_cast<f32>(Curve::knee / scale_);
            if (knee_ * scale_ < Curve::knee) knee_ = as<f32>(as<u32>(knee_) + 1);
        }
    }

    template <std::size_t Count>
    std::array<F32x16, Count> operator()(const std::array<F32x16, Count>& samples) const {
        const auto x = arrayOf<Count>([&](int i) { return samples[i] - range_.subtracted; });
        const auto bases = arrayOf<Count>([&](int i) { return base(x[i]); });
        // A base that is too small for the quick power lies below the knee, where no power is used.
        Mask moderate = allLanes;
        unrolled<Count>([&](int i) { moderate &= less(bases[i], splat<F32x16>(PowerLa::moderateLimit)); });
        if (moderate != firstLanes(16)) [[unlikely]] {
            return arrayOf<Count>([&](int i) { return ofAny(*this, x[i]); });
        }
        const auto powers = power_.ofModerate(bases);
        return arrayOf<Count>([&](int i) { return result(x[i], belowKnee(x[i]), powers[i]); });
    }

private:
    F32x16 base(F32x16 x) const {
        if constexpr (OneOf<Precision, f32>) {
            return Curve::base(x, scale_);
        } else {
            return toFloats(Curve::base(toDoubles<0>(x), scale_), Curve::base(toDoubles<1>(x), scale_));
        }
    }

    Mask belowKnee(F32x16 x) const {
        if constexpr (OneOf<Precision, f32>) return less(x * scale_, splat<F32x16>(Curve::knee));
        return less(x, splat<F32x16>(knee_));
    }

    F32x16 result(F32x16 x, Mask linear, F32x16 power) const {
        return select(linear, fma(x, Curve::slope, range_.added),
                      fma(Curve::finish(power), range_.width, range_.added));
    }

    // For NaN and very bright samples. The curve is copied, so that the main loop keeps its own in registers.
    [[gnu::noinline]] static F32x16 ofAny(ScaledCurve curve, F32x16 x) {
        const F32x16 bases = curve.base(x);
        // An infinite sample in an infinite range has no place in it.
        const Mask linear = curve.belowKnee(x) & ~isOfClass<float_class::nan>(bases);
        return curve.result(x, linear, curve.power_.ofAny(bases, ~linear, *curve.environment_));
    }

    PowerLa power_{Curve::exponent};
    MathEnvironment* environment_;
    Precision scale_;
    Range range_;
    f32 knee_ = 0;  // in double precision only: the least x that is not below the knee
};

// Converts `Blocks` whole blocks from column x on, all at once so that their powers advance together.
template <int Blocks, class Source, class Destination>
void convertGroup(Source from, Destination to, i64 x, const auto& curve) {
    const auto block = [&](int i) { return Block{x + 16 * i, 16, false}; };
    const auto pixels = arrayOf<Blocks>([&](int i) { return readPixels<F32x16>(from, block(i)); });
    constexpr int channels = std::tuple_size_v<typename decltype(pixels)::value_type>;
    const auto results =
        curve(arrayOf<Blocks * channels>([&](int i) { return pixels[i / channels][i % channels]; }));
    unrolled<Blocks>([&](int i) {
        writePixels(to, block(i), arrayOf<channels>([&](int c) { return results[i * channels + c]; }));
    });
}

template <class Curve, class Precision, class Source, class Destination>
[[gnu::noinline]] ZMV_KERNEL void convertRows(Source source, Destination destination, Size size, f32 vMin,
                                              f32 vMax, MathEnvironment& environment) {
    constexpr bool hasAlpha = !OneOf<Destination, SampleRows<f32>>;
    constexpr int group = hasAlpha ? 32 : 128;
    constexpr int groupBytes = group * Source::pixelBytes;
    const ScaledCurve<Curve, Precision> curve(rangeOf(vMin, vMax, hasAlpha), environment);
    // Groups read whole pixels, and the last alpha may not be there.
    const i64 grouped = roundDown(size.width - (hasAlpha ? 1 : 0), group);
    for (i64 y = 0; y < size.height; ++y) {
        const Source from = source.row(y);
        const Destination to = destination.row(y);
        for (i64 x = 0; x < grouped; x += group) {
            prefetch<groupBytes>(from.origin, x * Source::pixelBytes + 4 * groupBytes);
            prefetch<groupBytes>(to.origin, x * Source::pixelBytes + 4 * groupBytes);
            convertGroup<group / 16>(from, to, x, curve);
        }
        convertSpan<F32x16>(from, to, {grouped, size.width}, curve);
    }
}

template <class Form, class Curve, class Precision, class Source, class Destination>
Status applyCurve(Source pSrc, int srcStep, Destination pDst, int dstStep, Size size, f32 vMin, f32 vMax) {
    if (std::islessequal(vMax - vMin, 0.0F)) return RangeError;
    if (const Status status = check(pSrc, srcStep, pDst, dstStep, size); status != NoError) return status;
    MathEnvironment environment;
    forEachPart(Form::view(readOnly(pSrc), srcStep), Form::view(pDst, dstStep), size,
                [&](auto source, auto destination, Size part) {
                    convertRows<Curve, Precision>(source, destination, part, vMin, vMax, environment);
                });
    return NoError;
}

}  // namespace

Status q5_zmviGammaFwd_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize,
                               f32 vMin, f32 vMax) {
    return applyCurve<C3, Forward, f32>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaFwd_32f_C3IR(f32* pSrcDst, int srcDstStep, RoiSize roiSize, f32 vMin, f32 vMax) {
    return applyCurve<C3, Forward, f32>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaFwd_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize,
                                f32 vMin, f32 vMax) {
    return applyCurve<AC4, Forward, f32>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaFwd_32f_AC4IR(f32* pSrcDst, int srcDstStep, RoiSize roiSize, f32 vMin, f32 vMax) {
    return applyCurve<AC4, Forward, f64>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaFwd_32f_P3R(const f32* const pSrc[3], int srcStep, f32* const pDst[3], int dstStep,
                               RoiSize roiSize, f32 vMin, f32 vMax) {
    return applyCurve<P3, Forward, f32>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaFwd_32f_IP3R(f32* const pSrcDst[3], int srcDstStep, RoiSize roiSize, f32 vMin, f32 vMax) {
    return applyCurve<P3, Forward, f32>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaInv_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize,
                               f32 vMin, f32 vMax) {
    return applyCurve<C3, Inverse, f32>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaInv_32f_C3IR(f32* pSrcDst, int srcDstStep, RoiSize roiSize, f32 vMin, f32 vMax) {
    return applyCurve<C3, Inverse, f32>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaInv_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize,
                                f32 vMin, f32 vMax) {
    return applyCurve<AC4, Inverse, f64>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaInv_32f_AC4IR(f32* pSrcDst, int srcDstStep, RoiSize roiSize, f32 vMin, f32 vMax) {
    return applyCurve<AC4, Inverse, f64>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaInv_32f_P3R(const f32* const pSrc[3], int srcStep, f32* const pDst[3], int dstStep,
                               RoiSize roiSize, f32 vMin, f32 vMax) {
    return applyCurve<P3, Inverse, f64>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}

Status q5_zmviGammaInv_32f_IP3R(f32* const pSrcDst[3], int srcDstStep, RoiSize roiSize, f32 vMin, f32 vMax) {
    return applyCurve<P3, Inverse, f64>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, vMin, vMax);
}

}  // namespace zmv
