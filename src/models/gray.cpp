// Colour to gray and gray to colour.
#include <cmath>

#include "frame/implementations.hpp"
#include "models/matrices.hpp"
#include "models/rows.hpp"

namespace zmv {
using namespace models;
namespace {

// ---- 8-bit colour to gray, with weights in units of 2^-15

// They sum to 32769.
constexpr Triple<i32> defaultFixedWeights{9798, 19235, 3736};

// The limit keeps every weighted sum within 32 bits.
template <int Channels>
i32 fixedWeight(f32 weight) {
    using Real = std::conditional_t<Channels == 3, f32, f64>;
    // NaN has to be caught before the clamp, because std::clamp would hand it back and converting
    // NaN to an integer is undefined. At the limit of 64 a weight becomes 2097152, and three such
    // weights times 255 sum to 1604321280, which still leaves room for the rounding term below
    // 2^31.
    const Real limited = std::isnan(weight) ? 0 : std::clamp(weight, -64.0F, 64.0F);
    // Adding a half before the truncating cast rounds a positive weight to nearest: 0.299 gives
    // 9797.632, then 9798.132, then 9798. The product is exact in either type, so the choice of
    // Real can matter in the addition alone.
    return static_cast<i32>(limited * 32768 + Real{0.5});
}

// Twice the weighted sums of pixels 16 * Part to 16 * Part + 15 of a run, rounded down.
template <int Channels, int Part, std::size_t N>
I32x16 doubledSums(const std::array<U8x64, N>& run, I16x32 redAndGreen, I16x32 blue) {
    // Each quarter first gets its own four pixels.
    constexpr ByteMap spread = laneMap<u32>(
        [](int i) { return i % 4 < Channels ? (4 * Part + i / 4) * Channels + i % 4 : anyLane; });
    // Picks bytes by quarter, then by pixel within the quarter, then by channel, and widens them
    // to words with zeros where a pair has no second member. With three channels and first 0, word
    // 10 takes byte 16 + 3 + 0 = 19, the red of the second pixel in the second quarter. No index
    // leaves its own 16-byte quarter, which is why the pixels were spread first.
    constexpr auto wordsOf = [](int first, int count) {
        return sampleMap<I16x32, u8>([=](int i) {
            return i % 2 < count ? i / 8 * 16 + i % 8 / 2 * Channels + first + i % 2 : zeroLane;
        });
    };
    // Four pixels of Channels bytes fill exactly Channels 32-bit lanes, so the spreading can move
    // whole lanes. With three channels the fourth lane of each quarter is left undefined, and the
    // maps below never read it.
    const U8x64 pixels = inRegister(rearrange<spread>(run));
    // Each 32-bit lane becomes red and green times their weights, plus blue times its weight.
    // Shifting by 14 instead of 15 keeps one extra bit, from which the caller rounds. With weights
    // that fit in signed words the results stay within about 1530 of zero, so packing them to
    // words loses nothing.
    return (multiplyAddPairs(as<I16x32>(rearrange<wordsOf(0, 2)>(pixels)), redAndGreen) +
            multiplyAddPairs(as<I16x32>(rearrange<wordsOf(2, 1)>(pixels)), blue)) >>
           14;
}

// For weights that fit in signed words.
template <int Channels>
ZMV_KERNEL void q5_bdzRGBToGray(Interleaved<const u8, Channels, 3> source, Plane<u8> destination, Size size,
                                Triple<i32> weights) {
    // The order in each pair must match the words picked in doubledSums: red in the even word,
    // green in the odd one. Blue is paired with a weight of 0.
    const I16x32 redAndGreen = weightPair(weights[0], weights[1]);
    const I16x32 blue = weightPair(weights[2], 0);
    for (i64 y = 0; y < size.height; ++y) {
        const FlatRow<const u8> from = flat(source.row(y));
        const FlatRow<u8> to = flat(destination.row(y));
        forEachBlock<64>({0, size.width}, [&](Block block) {
            // A block is 64 pixels, so a run fills Channels registers. Each of the four parts
            // below turns 16 of its pixels into 32-bit sums.
            const auto run = readSamples<64 * Channels>(from, samplesOf<Channels>(block));
            const auto sums =
                arrayOf<4>([&](auto part) { return doubledSums<Channels, part()>(run, redAndGreen, blue); });
            // Multiplying by 0x4000 with a rounded high half computes (x + 1) >> 1, which
            // completes the shift by 15 with rounding. White under the default weights sums to 255
            // * 32769 = 8356095, the doubled sum is 510, and this gives 255.
            const auto halved = [&](int i) {
                return mulHighRounded(packSaturate<I16x32>(sums[i], sums[i + 1]), splat<I16x32>(0x4000));
            };
            // Saturating to unsigned bytes turns negative sums into 0 and large ones into 255.
            // Both packing steps work within 16-byte quarters, so the first quarter holds pixels 0
            // to 3, 16 to 19, 32 to 35 and 48 to 51 until the rearrangement restores the order.
            writeSamples<64>(
                to, block, {rearrange<partsInOrder<u8, I32x16>>(packSaturate<U8x64>(halved(0), halved(2)))});
        });
    }
}

// Chooses between two kernels that round alike, by the size of the weights. A null `given` selects
// the default weights, which all fit in signed words and so take the faster kernel.
template <int Channels>
void weighBytes(Interleaved<const u8, Channels, 3> source, Plane<u8> destination, Size size,
                const f32* given) {
    // Given weights are converted once per call, before any pixel is read, so the kernels see
    // integers alone.
    const auto weights =
        given ? arrayOf<3>([&](int i) { return fixedWeight<Channels>(given[i]); }) : defaultFixedWeights;
    // One weight outside -32768 to 32767 is enough to send the whole image down the other path. A
    // weight of exactly 1.0 does so, since it becomes 32768.
    if (std::ranges::all_of(weights, [](i32 weight) { return std::in_range<i16>(weight); })) {
        q5_bdzRGBToGray(source, destination, size, weights);
    } else {
        // The same sum in full 32-bit lanes, which the limit in fixedWeight keeps from
        // overflowing. Adding 0x4000 before the shift by 15 rounds halves upward, as the two-stage
        // shift of the fast kernel does.
        convertPixels<I32x16>(source, destination, size, [=](const Triple<I32x16>& rgb) {
            return (rgb[0] * weights[0] + rgb[1] * weights[1] + rgb[2] * weights[2] + 0x4000) >> 15;
        });
    }
}

// ---- Colour of any type to gray

template <class T>
using Weight = std::conditional_t<OneOf<T, f64>, f64, f32>;

// The row conversion for every sample type but 8u, which weighBytes handles in fixed point. It
// works on one vector's worth of pixels and yields a single channel.
template <class T>
std::array<Channel<T>, 1> q5_innerRGBToGray(const Pixels<T>& rgb, const Triple<Weight<T>>& weights) {
    // Integers take a detour through floats, while floating-point samples are summed in their own
    // type and returned with no clamp or rounding.
    if constexpr (std::is_integral_v<T>) {
        // The clamp comes before the conversion to integers, so weights that add up to more than 1
        // saturate: weights of 2, 2 and 2 turn white into 393210, which is stored as 65535. The
        // range 0 to 65535 holds for 16s as well as for 16u.
        return {codesOf<u16>(roundToInt(clamp(weightedSum(weights, floatsOf(rgb)), 0, 65535)))};
    } else {
        return {weightedSum(weights, rgb)};
    }
}

// The shared body of all the colour to gray entry points. Channels is the number of samples a
// pixel takes in memory, of which three are weighed. A null `grayWeights` asks for the built-in
// weights.
template <int Channels, class T>
Status colorToGray(const T* pSrc, int srcStep, T* pDst, int dstStep, RoiSize roiSize,
                   const Weight<T>* grayWeights) {
    // Pointers are tested before the size, so a call with a null image and an empty region reports
    // NullPointerError.
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    // Only 16s floors its steps to whole samples.
    const auto stepOf = [](i64 step) { return OneOf<T, i16> ? wholeSamples<T>(step) : step; };
    // The view steps over Channels samples per pixel but exposes three, so a fourth sample has no
    // influence on the gray.
    const Interleaved<const T, Channels, 3> source{pSrc, stepOf(srcStep)};
    const Plane<T> destination{pDst, stepOf(dstStep)};
    // Must be decided at compile time, because weighBytes accepts 8-bit images and f32 weights and
    // would not compile for the other types.
    if constexpr (OneOf<T, u8>) {
        weighBytes(source, destination, roiSize, grayWeights);
    } else {
        // The stated return type gives both branches the same precision, f64 for 64f images and
        // f32 for the rest.
        const auto weights =
            arrayOf<3>([&](int i) -> Weight<T> { return grayWeights ? grayWeights[i] : lumaWeights[i]; });
        convertRows<q5_innerRGBToGray<T>>(source, Planes<T, 1>{{destination}}, roiSize, weights);
    }
    return NoError;
}

// ---- Gray to colour

template <int Channels, class T>
ZMV_KERNEL void q5_innerGrayToRGB(Plane<const T> source, Plane<T> destination, Size size, T alpha) {
    using V = BitsOf<Vector<T>>;
    // The number of gray pixels per block: one register is read, and Channels registers are
    // written.
    constexpr int lanes = laneCount<V>;
    // With three channels no index qualifies, so the mask is empty and alpha is never stored. With
    // four, every register starts at a pixel boundary, so one mask serves all parts of the run.
    constexpr Mask alphaLanes = lanesWhere([](int i) { return i % Channels == 3; });
    // Samples and alpha are moved as bit patterns, so a float passes through without arithmetic.
    const V alphas = splat<V>(as<Lane<V>>(alpha));
    for (i64 y = 0; y < size.height; ++y) {
        const Plane<const T> from = source.row(y);
        const FlatRow<T> to = flat(destination.row(y));
        forEachBlock<lanes>({0, size.width}, [&](Block block) {
            const V gray = inRegister(readPixels<V>(from, block));
            // Lane i of register `part` takes gray pixel (part * lanes + i) / Channels. For 8u
            // with three channels, register 1 starts at sample 64, so its lanes 0 and 1 take pixel
            // 21 and lane 2 takes pixel 22. Pixel 21 began in the last lane of register 0.
            const auto run = arrayOf<Channels>([&](auto part) {
                constexpr int first = part * lanes;
                constexpr ByteMap repeat = laneMap<T>([](int i) { return (first + i) / Channels; });
                return as<U8x64>(select(alphaLanes, alphas, rearrange<repeat>(gray)));
            });
            // The destination row is flat, so the block of pixels has to be rescaled to a block of
            // samples, Channels times as long.
            writeSamples<Channels * lanes>(to, samplesOf<Channels>(block), run);
        });
    }
}

// The shared body of the gray to colour entry points. The three-channel forms leave `alphaValue`
// at its default, which the kernel's empty mask then ignores.
template <int Channels, class T>
Status grayToColor(const T* pSrc, int srcStep, T* pDst, int dstStep, RoiSize roiSize, T alphaValue = 0) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    // Both images are viewed as single-channel; the kernel alone knows that the destination holds
    // Channels samples per pixel.
    q5_innerGrayToRGB<Channels>(viewC1(pSrc, srcStep), viewC1(pDst, dstStep), roiSize, alphaValue);
    return NoError;
}

}  // namespace

// The null weights select the fixed-point defaults 9798, 19235 and 3736.
Status q5_zmviRGBToGray_8u_C3C1R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return colorToGray<3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

Status q5_zmviRGBToGray_8u_AC4C1R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return colorToGray<4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

// From 16 bits upward the null weights select `lumaWeights`, applied in floating point.
Status q5_zmviRGBToGray_16u_C3C1R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return colorToGray<3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

Status q5_zmviRGBToGray_16u_AC4C1R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return colorToGray<4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

Status q5_zmviRGBToGray_16s_C3C1R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return colorToGray<3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

Status q5_zmviRGBToGray_16s_AC4C1R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize) {
    return colorToGray<4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

Status q5_zmviRGBToGray_32f_C3C1R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return colorToGray<3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

Status q5_zmviRGBToGray_32f_AC4C1R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return colorToGray<4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

// For 8-bit images the caller's weights are limited to -64 to 64 and rounded to units of 2^-15
// before use.
Status q5_zmviColorToGray_8u_C3C1R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                   const f32 grayWeights[3]) {
    return colorToGray<3>(pSrc, srcStep, pDst, dstStep, roiSize, grayWeights);
}

Status q5_zmviColorToGray_8u_AC4C1R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                    const f32 grayWeights[3]) {
    return colorToGray<4>(pSrc, srcStep, pDst, dstStep, roiSize, grayWeights);
}

Status q5_zmviColorToGray_16u_C3C1R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                    const f32 grayWeights[3]) {
    return colorToGray<3>(pSrc, srcStep, pDst, dstStep, roiSize, grayWeights);
}

Status q5_zmviColorToGray_16u_AC4C1R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                     const f32 grayWeights[3]) {
    return colorToGray<4>(pSrc, srcStep, pDst, dstStep, roiSize, grayWeights);
}

Status q5_zmviColorToGray_16s_C3C1R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                    const f32 grayWeights[3]) {
    return colorToGray<3>(pSrc, srcStep, pDst, dstStep, roiSize, grayWeights);
}

Status q5_zmviColorToGray_16s_AC4C1R(const i16* pSrc, int srcStep, i16* pDst, int dstStep, RoiSize roiSize,
                                     const f32 grayWeights[3]) {
    return colorToGray<4>(pSrc, srcStep, pDst, dstStep, roiSize, grayWeights);
}

Status q5_zmviColorToGray_32f_C3C1R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize,
                                    const f32 grayWeights[3]) {
    return colorToGray<3>(pSrc, srcStep, pDst, dstStep, roiSize, grayWeights);
}

Status q5_zmviColorToGray_32f_AC4C1R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize,
                                     const f32 grayWeights[3]) {
    return colorToGray<4>(pSrc, srcStep, pDst, dstStep, roiSize, grayWeights);
}

// The 64f forms take f64 weights and keep that precision throughout.
Status q5_zmviColorToGray_64f_C3C1R(const f64* pSrc, int srcStep, f64* pDst, int dstStep, RoiSize roiSize,
                                    const f64 grayWeights[3]) {
    return colorToGray<3>(pSrc, srcStep, pDst, dstStep, roiSize, grayWeights);
}

Status q5_zmviColorToGray_64f_AC4C1R(const f64* pSrc, int srcStep, f64* pDst, int dstStep, RoiSize roiSize,
                                     const f64 grayWeights[3]) {
    return colorToGray<4>(pSrc, srcStep, pDst, dstStep, roiSize, grayWeights);
}

Status q5_zmviGrayToRGB_8u_C1C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return grayToColor<3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// `alphaValue` is written to the fourth sample of every destination pixel.
Status q5_zmviGrayToRGB_8u_C1C4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                 u8 alphaValue) {
    return grayToColor<4>(pSrc, srcStep, pDst, dstStep, roiSize, alphaValue);
}

Status q5_zmviGrayToRGB_16u_C1C3R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize) {
    return grayToColor<3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviGrayToRGB_16u_C1C4R(const u16* pSrc, int srcStep, u16* pDst, int dstStep, RoiSize roiSize,
                                  u16 alphaValue) {
    return grayToColor<4>(pSrc, srcStep, pDst, dstStep, roiSize, alphaValue);
}

Status q5_zmviGrayToRGB_32f_C1C3R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize) {
    return grayToColor<3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviGrayToRGB_32f_C1C4R(const f32* pSrc, int srcStep, f32* pDst, int dstStep, RoiSize roiSize,
                                  f32 alphaValue) {
    return grayToColor<4>(pSrc, srcStep, pDst, dstStep, roiSize, alphaValue);
}

}  // namespace zmv
