// Colour twists. Callers compare frames bit for bit, so the order of the operations is part of the result.
#include <limits>

#include "frame/float_control.hpp"
#include "frame/implementations.hpp"
#include "tone/forms.hpp"

namespace zmv {
namespace {

using namespace tone;

// A row of the caller's matrix, which may have any alignment.
using MatrixRow = std::array<f32, 4>;

// Holds its own copy of the twelve matrix values, so the caller's array is read only while the
// object is built. Float images use it directly, and `IntegerTwist` uses it for its sums before
// rounding.
class FloatTwist {
public:
    // `twist` must point to twelve readable floats, row after row: three weights and then the
    // offset of each output channel.
    explicit FloatTwist(const void* twist) : rows_(load<Triple<MatrixRow>>(twist)) {}

    // Each output channel is the dot product of its matrix row with the pixel, plus the row's
    // fourth value. All three outputs come from the unchanged input triple, so no channel sees
    // another's result.
    Triple<F32x16> operator()(const Triple<F32x16>& pixels) const {
        return arrayOf<3>([&](int channel) {
            const auto weight = [&](int i) { return splat<F32x16>(rows_[channel][i]); };
            // The sample is the first operand and the weight the second. Keep them so, along with
            // the order of the additions below.
            const auto term = [&](int i) { return multiplyInOrder(pixels[i], weight(i)); };
            // The grouping is (offset + term 0) + (term 2 + term 1). Float addition is not
            // associative, so another grouping could change the last bit. With the row {0.5, 0.25,
            // 0.125, 10} and the pixel (1, 2, 3) this gives (10 + 0.5) + (0.375 + 0.5) = 11.375.
            return addInOrder(addInOrder(weight(3), term(0)), addInOrder(term(2), term(1)));
        });
    }

private:
    // One entry per output channel, indexed as [output channel][input channel], with the offset at
    // index 3.
    Triple<MatrixRow> rows_;
};

// Twists integer samples in single precision and rounds the sums to 32-bit integers. `T` is the
// destination's sample type, whose range bounds the sums when the matrix is too large for them to
// be sure to fit.
template <class T>
class IntegerTwist {
public:
    // The matrix is judged once here rather than for each vector, so the choice in the call
    // operator costs one predictable branch.
    explicit IntegerTwist(const void* twist) : twist_(twist), fits_(isModest(twist)) {}

    Triple<I32x16> operator()(const Triple<I32x16>& pixels) const {
        // Samples of 8 or 16 bits convert to float exactly, so rounding begins with the products.
        auto sums = twist_(arrayOf<3>([&](int i) { return toFloat(pixels[i]); }));
        // On x86 a float outside the 32-bit range converts to the lowest integer, which would then
        // saturate to the minimum of `T` even where the sum was hugely positive. The clamp must
        // therefore come before the conversion.
        if (!fits_) [[unlikely]] {
            sums = arrayOf<3>([&](int i) { return limited(sums[i]); });
        }
        return arrayOf<3>([&](int i) { return roundToInt(sums[i]); });
    }

private:
    // Whether every sum is sure to fit 32 bits. The writer then saturates it, and no clamp is needed.
    static bool isModest(const void* twist) {
        // Only twelve values are loaded because the matrix ends there. Clearing the sign bit
        // leaves patterns that order as integers just as the magnitudes do, with infinity and NaN
        // above every finite value, so a matrix holding either is never modest.
        const auto magnitudes = loadFirst<U32x16>(twist, 12) & 0x7FFFFFFF;
        // Weights may reach 2^12 and offsets, in every fourth lane, 2^28. For the largest u16
        // sample the sum is then at most 3 * 4096 * 65535 + 2^28 = 1073729536, about half of 2^31,
        // which leaves ample room for rounding. A larger sample type would need new limits.
        const auto limits = tabulate<F32x16>([](int i) { return i % 4 == 3 ? 0x1p28F : 0x1p12F; });
        return less(as<U32x16>(limits), magnitudes) == 0;
    }

    // NaN gives the maximum.
    static F32x16 limited(F32x16 sum) {
        using Limits = std::numeric_limits<T>;
        // The order of the operands matters: x86's minimum returns its second operand when either
        // is NaN, so the limit has to stand second. For u8, 300 gives 255, -5 gives 0 and NaN
        // gives 255.
        return max(min(sum, splat<F32x16>(Limits::max())), splat<F32x16>(Limits::min()));
    }

    // Must stay in step with `fits_`: both are built from the same matrix.
    FloatTwist twist_;
    bool fits_;
};

// Sixteen pixels of three bytes do not fill a vector, and in place each load would wait for the masked store
// before it. So these go 64 at a time, in whole vectors.
void twistBlock(FlatRow<const u8> from, FlatRow<u8> to, Block block, const IntegerTwist<u8>& twist) {
    // The block's samples are all read before the store at the end, so a block may be converted in
    // place.
    const auto run = readSamples<3 * vectorBytes>(from, samplesOf<3>(block));
    // Each part handles sixteen of the 64 pixels, separated into three vectors of 32-bit lanes.
    // Lane i takes sample 48 * part + channel + 3 * i: for part 1, channel 2 and lane 5 that is
    // 65, the third sample of pixel 21.
    const auto sixteens = arrayOf<4>([&](auto part) {
        const auto pixels = arrayOf<3>([&](auto channel) {
            constexpr int first = 48 * decltype(part)::value + channel;
            constexpr ByteMap map = sampleMap<I32x16, u8>([](int i) { return first + 3 * i; });
            return pickSamples<I32x16, u8, map>(run);
        });
        // Each quarter begins with its four pixels.
        constexpr ByteMap interleave = laneMap<u8>([](int i) {
            // Byte 22, for example, is byte 6 of quarter 1, so it takes channel 0 of pixel 1 * 4 +
            // 6 / 3 = 6. The last four bytes of each quarter may hold anything, as the next step
            // drops them.
            return i % 16 < 12 ? packedPosition<u8, I32x16>(i % 16 % 3, i / 16 * 4 + i % 16 / 3) : anyLane;
        });
        return rearrange<interleave>(packChannels<u8>(twist(pixels)));
    });
    // Squeezes out the fourth 32-bit lane of every quarter, turning four vectors into three full
    // ones. Output lane n, counted over all three, comes from lane n / 3 * 4 + n % 3 of the four:
    // n = 16 takes lane 21, which is lane 5 of the second vector.
    const auto closedUp = arrayOf<3>([&](auto part) {
        constexpr int first = 16 * part;
        constexpr ByteMap map = laneMap<u32>([](int i) { return (first + i) / 3 * 4 + (first + i) % 3; });
        return rearrange<map>(sixteens);
    });
    writeSamples<3 * vectorBytes>(to, samplesOf<3>(block), closedUp);
}

// Not inlined, so that no arithmetic moves out from under a rounding guard.
template <class Twist, class Source, class Destination>
[[gnu::noinline]] ZMV_KERNEL void q5_owniTwist(Source source, Destination destination, Size size,
                                               const void* twist) {
    // Built once, before the first pixel is written, and used for every row.
    const Twist convert(twist);
    for (i64 y = 0; y < size.height; ++y) {
        const Source from = source.row(y);
        const Destination to = destination.row(y);
        // The destination's type picks the walk at compile time. `twistBlock` accepts only
        // `IntegerTwist<u8>`, so this test has to come before the one for the kind of twist.
        if constexpr (OneOf<Destination, Interleaved<u8, 3>>) {
            forEachBlock<64>({0, size.width},
                             [&](Block block) { twistBlock(flat(from), flat(to), block, convert); });
        } else if constexpr (OneOf<Twist, FloatTwist>) {
            convertPixels<F32x16>(from, to, {size.width, 1}, convert);
        } else {
            convertSpan<I32x16>(from, to, {0, size.width}, convert);
        }
    }
}

// The shared body of the three-channel twists. `Form` says how pointers and steps become views,
// and the destination's sample type decides between float and integer arithmetic.
template <class Form, class Source, class Destination>
Status applyTwist(Source pSrc, int srcStep, Destination pDst, int dstStep, Size size, const void* twist) {
    // A null matrix is reported ahead of any fault that `check` finds in the images.
    if (anyNull(twist)) return NullPointerError;
    if (const Status status = check(pSrc, srcStep, pDst, dstStep, size); status != NoError) return status;
    using T = SampleOf<Destination>;
    const auto source = Form::view(readOnly(pSrc), srcStep);
    const auto destination = Form::view(pDst, dstStep);
    if constexpr (OneOf<T, f32>) {
        q5_owniTwist<FloatTwist>(source, destination, size, twist);
    } else {
        // The guard has to outlive the kernel call, since the sums and their conversion to
        // integers both depend on the rounding mode. The float branch above sets no guard.
        const RoundToNearestGuard guard;
        q5_owniTwist<IntegerTwist<T>>(source, destination, size, twist);
    }
    return NoError;
}

// The columns of a 4x4 matrix, each repeated in every quarter of a vector.
Quad<F32x16> q5_ownSetMatrix(const void* twist) {
    // Lane i of column k takes element i % 4 * 4 + k of the row-major matrix. For k = 1, lane 6
    // takes element 9, which is twist[2][1]. All sixteen values are read.
    return arrayOf<4>([&](auto k) {
        constexpr int column = k;
        constexpr ByteMap map = laneMap<f32>([](int i) { return i % 4 * 4 + column; });
        return rearrange<map>(load<F32x16>(twist));
    });
}

// Each quarter of the vector is a pixel.
F32x16 q5_innerColorTwist_32f_C4R(F32x16 pixels, const Quad<F32x16>& columns) {
    // Spreads each channel over its pixel's four lanes: for channel 3, lane 6 takes lane 7, the
    // fourth sample of pixel 1.
    const auto s = arrayOf<4>([&](auto k) {
        constexpr int channel = k;
        constexpr ByteMap map = laneMap<f32>([](int i) { return i / 4 * 4 + channel; });
        return rearrange<map>(pixels);
    });
    // Only the product with column 1 is rounded by itself; the others are fused into the running
    // sum in the order 0, 2, 3. Changing that order can change the last bit. For the row {1, 0.5,
    // 0, 2} and the pixel (2, 4, 6, 8) the steps are 2, 4, 4 and 20.
    return fma(s[3], columns[3], fma(s[2], columns[2], fma(s[0], columns[0], s[1] * columns[1])));
}

}  // namespace

Status q5_zmviColorTwist_32f_C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize,
                                 const f32 twist[3][4]) {
    return applyTwist<C3>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

// In place: the same pointer and step serve as source and destination.
Status q5_zmviColorTwist_32f_C3IR(f32* pSrcDst, int srcDstStep, RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist_32f_AC4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize,
                                  const f32 twist[3][4]) {
    return applyTwist<AC4>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist_32f_AC4IR(f32* pSrcDst, int srcDstStep, RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

// One step serves all three source planes, and another all three destination planes.
Status q5_zmviColorTwist_32f_P3R(const f32* const pSrc[3], int srcStep, f32* const pDst[3], int dstStep,
                                 RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<P3>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist_32f_IP3R(f32* const pSrcDst[3], int srcDstStep, RoiSize roiSize,
                                  const f32 twist[3][4]) {
    return applyTwist<P3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   const f32 twist[3][4]) {
    return applyTwist<C3>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_8u_C3IR(u8* pSrcDst, int srcDstStep, RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                    const f32 twist[3][4]) {
    return applyTwist<AC4>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_8u_AC4IR(u8* pSrcDst, int srcDstStep, RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3], int dstStep,
                                   RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<P3>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_8u_IP3R(u8* const pSrcDst[3], int srcDstStep, RoiSize roiSize,
                                    const f32 twist[3][4]) {
    return applyTwist<P3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16u_C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                    const f32 twist[3][4]) {
    return applyTwist<C3>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16u_C3IR(u16* pSrcDst, int srcDstStep, RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16u_AC4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                     const f32 twist[3][4]) {
    return applyTwist<AC4>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16u_AC4IR(u16* pSrcDst, int srcDstStep, RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16u_P3R(const u16* const pSrc[3], int srcStep, u16* const pDst[3], int dstStep,
                                    RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<P3>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16u_IP3R(u16* const pSrcDst[3], int srcDstStep, RoiSize roiSize,
                                     const f32 twist[3][4]) {
    return applyTwist<P3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16s_C3R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                    const f32 twist[3][4]) {
    return applyTwist<C3>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16s_C3IR(i16* pSrcDst, int srcDstStep, RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<C3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16s_AC4R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                     const f32 twist[3][4]) {
    return applyTwist<AC4>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16s_AC4IR(i16* pSrcDst, int srcDstStep, RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<AC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16s_P3R(const i16* const pSrc[3], int srcStep, i16* const pDst[3], int dstStep,
                                    RoiSize roiSize, const f32 twist[3][4]) {
    return applyTwist<P3>(pSrc, srcStep, pDst, dstStep, roiSize, twist);
}

Status q5_zmviColorTwist32f_16s_IP3R(i16* const pSrcDst[3], int srcDstStep, RoiSize roiSize,
                                     const f32 twist[3][4]) {
    return applyTwist<P3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, twist);
}

Status q5_zmviColorTwist_32f_C4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize,
                                 const f32 twist[4][4]) {
    // This twist does its own checks, in the order null pointers, empty size, steps.
    if (anyNull(pSrc, pDst, twist)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    if (anyStepBelowOne(srcStep, dstStep)) return StepError;
    // Treats the image as one channel of four times the width, so that a vector of sixteen samples
    // is four whole pixels. The product is taken in 64 bits because a width of 2^29 would already
    // overflow an int.
    convertPixels<F32x16>(viewC1(pSrc, srcStep), viewC1(pDst, dstStep),
                          {i64{4} * roiSize.width, roiSize.height},
                          [columns = q5_ownSetMatrix(twist)](F32x16 pixels) {
                              // The columns are captured by value and prepared once, before the
                              // walk starts.
                              return q5_innerColorTwist_32f_C4R(pixels, columns);
                          });
    return NoError;
}

}  // namespace zmv
