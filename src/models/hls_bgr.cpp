// 8-bit BGR to HLS and back, in planes and with alpha. Results are truncated.
#include "frame/implementations.hpp"
#include "models/hls.hpp"

namespace zmv {
using namespace models;
namespace {

// The views put red first. This divides, because a reciprocal a little too small would truncate full
// saturation to 254.
Pixels<u8> q5_ownpi_BGRToHLS(const Pixels<u8>& pixels) {
    // From here on the channels are in the order red, green, blue, whatever their order in memory.
    const auto rgb = floatsOf(pixels);
    const auto [most, least] = extremesOf(rgb);
    const F32x32 range = most - least;
    const F32x32 sum = most + least;
    // For a gray the range is 0 and the divisor becomes 1. All channels then equal the most, so it
    // counts as red with a lean of 0, and its hue is 0.
    const F32x32 hue = hueByDivision(huePartsOf(rgb, most), max(range, 1));
    // The division comes before the scaling, so a fully saturated colour gives exactly 1 and then
    // 255. For red 255, green 0 and blue 85 the hue of 340 degrees scales to 240.83 and is cut to
    // 240, and the lightness of 127.5 is cut to 127.
    return truncated<u8>({hue * (255.0F / 360), sum * 0.5F, range / widestRange<u8>(sum) * 255});
}

// Nothing is fused, because that would truncate white to 254.
Pixels<u8> q5_ownpi_HLSToBGR(const Pixels<u8>& hls) {
    // Codes are brought to 0 to 1 up front, since the extremes are computed on that scale and
    // multiplied by 255 again at the end.
    const auto [hCode, lCode, sCode] = floatsOf(hls);
    const F32x32 l = lCode * (1.0F / 255);
    const F32x32 s = sCode * (1.0F / 255);
    // The two forms meet at a lightness of 0.5. White has l = 1, where the second form gives 1 + s
    // - s.
    const F32x32 most = select(lessOrEqual(l, 0.5F), l + l * s, l + s - l * s);
    const F32x32 least = fma(l, 2, -most);  // the product is exact
    // A climb from 0 to 60 maps onto least to most, and anything higher stays at the most. As the
    // result is truncated, reordering these operations could change a code by one.
    const auto channel = [&](F32x32 climb) {
        return select(less(climb, 60), climb * sextantsPerDegree * (most - least) + least, most) * 255;
    };
    const F32x32 hue = hCode * degreesPerCode<u8>;
    // The results are returned red first, and the destination view puts them in their places. An
    // angle of hue - 120 may be negative, which climbAt turns into 0.
    return truncated<u8>(
        {channel(redClimbAt(hue + 120)), channel(climbAt(hue)), channel(climbAt(hue - 120))});
}

// Wraps a three-channel conversion into one for four channels, whose last channel comes out as it
// went in. Convert is a template argument, so the wrapped function can be passed on to
// convertPlanar just like a plain one.
template <auto Convert>
Quad<U16x32> copyingAlpha(const Quad<U16x32>& pixels) {
    const auto [first, second, third] = Convert({pixels[0], pixels[1], pixels[2]});
    return {first, second, third, pixels[3]};
}

// Tells planes from interleaved images by the argument's type. For a list of planes T is itself a
// pointer, and for an interleaved image it is the sample type. This lets one body serve every mix
// of layouts.
template <int Channels, ChannelOrder Order, class T>
auto viewOf(T* image, int step) {
    if constexpr (std::is_pointer_v<T>) {
        return viewPlanes<Channels, Order>(image, step);
    } else {
        return Interleaved<T, Channels, Channels, Order>{image, step};
    }
}

// An operation with planes on at least one side, from BGR or to BGR. These check their steps before their
// size.
template <auto Convert, int Channels, ChannelOrder From, ChannelOrder To, class Source, class Destination>
Status convertPlanar(Source pSrc, int srcStep, Destination pDst, int dstStep, RoiSize roiSize) {
    if (isMissing<Channels>(pSrc) || isMissing<Channels>(pDst)) return NullPointerError;
    // A call with a step of 0 and an empty region therefore reports StepError here, whereas the
    // AC4R form below reports SizeError.
    if (anyStepBelowOne(srcStep, dstStep)) return StepError;
    if (isEmpty(roiSize)) return SizeError;
    // The two orders belong to the two views, so Convert needs no variant of its own for BGR
    // memory.
    convertRows<Convert>(viewOf<Channels, From>(pSrc, srcStep), viewOf<Channels, To>(pDst, dstStep), roiSize);
    return NoError;
}

}  // namespace

// Source and destination orders are separate arguments: the colour side is Bgr, and the HLS side
// is Rgb, so that hue, lightness and saturation are stored in that order.
Status q5_zmviBGRToHLS_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], int dstStep,
                                RoiSize roiSize) {
    return convertPlanar<q5_ownpi_BGRToHLS, 3, Bgr, Rgb>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// With four channels the alpha samples are copied to the fourth plane.
Status q5_zmviBGRToHLS_8u_AC4P4R(const u8* pSrc, int srcStep, u8* const pDst[4], int dstStep,
                                 RoiSize roiSize) {
    return convertPlanar<copyingAlpha<q5_ownpi_BGRToHLS>, 4, Bgr, Rgb>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviBGRToHLS_8u_P3C3R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                RoiSize roiSize) {
    return convertPlanar<q5_ownpi_BGRToHLS, 3, Bgr, Rgb>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviBGRToHLS_8u_AP4C4R(const u8* const pSrc[4], int srcStep, u8* pDst, int dstStep,
                                 RoiSize roiSize) {
    return convertPlanar<copyingAlpha<q5_ownpi_BGRToHLS>, 4, Bgr, Rgb>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviBGRToHLS_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3], int dstStep,
                              RoiSize roiSize) {
    return convertPlanar<q5_ownpi_BGRToHLS, 3, Bgr, Rgb>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviBGRToHLS_8u_AP4R(const u8* const pSrc[4], int srcStep, u8* const pDst[4], int dstStep,
                               RoiSize roiSize) {
    return convertPlanar<copyingAlpha<q5_ownpi_BGRToHLS>, 4, Bgr, Rgb>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// This form is interleaved on both sides and does not go through convertPlanar. It uses the bare
// three-channel conversion, so no alpha is computed or copied by it.
Status q5_zmviBGRToHLS_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    if (anyStepBelowOne(srcStep, dstStep)) return StepError;
    // The source view alone is marked Bgr; the destination keeps the default order for HLS.
    convertRows<q5_ownpi_BGRToHLS>(viewAC4<Bgr>(pSrc, srcStep), viewAC4(pDst, dstStep), roiSize);
    return NoError;
}

// On the way back the orders swap: HLS is read in plain order and the colour is written as BGR.
Status q5_zmviHLSToBGR_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], int dstStep,
                                RoiSize roiSize) {
    return convertPlanar<q5_ownpi_HLSToBGR, 3, Rgb, Bgr>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The copied alpha is independent of the colour order, since copyingAlpha takes it from the fourth
// channel on either side.
Status q5_zmviHLSToBGR_8u_AC4P4R(const u8* pSrc, int srcStep, u8* const pDst[4], int dstStep,
                                 RoiSize roiSize) {
    return convertPlanar<copyingAlpha<q5_ownpi_HLSToBGR>, 4, Rgb, Bgr>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHLSToBGR_8u_P3C3R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                RoiSize roiSize) {
    return convertPlanar<q5_ownpi_HLSToBGR, 3, Rgb, Bgr>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHLSToBGR_8u_AP4C4R(const u8* const pSrc[4], int srcStep, u8* pDst, int dstStep,
                                 RoiSize roiSize) {
    return convertPlanar<copyingAlpha<q5_ownpi_HLSToBGR>, 4, Rgb, Bgr>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHLSToBGR_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3], int dstStep,
                              RoiSize roiSize) {
    return convertPlanar<q5_ownpi_HLSToBGR, 3, Rgb, Bgr>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviHLSToBGR_8u_AP4R(const u8* const pSrc[4], int srcStep, u8* const pDst[4], int dstStep,
                               RoiSize roiSize) {
    return convertPlanar<copyingAlpha<q5_ownpi_HLSToBGR>, 4, Rgb, Bgr>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace zmv
