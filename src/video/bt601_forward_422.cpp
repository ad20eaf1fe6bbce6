// RGB to BT.601 YCbCr 4:2:2, each pair with the chroma of its mean colour.
#include "frame/implementations.hpp"
#include "video/check_orders.hpp"
#include "video/encode.hpp"

namespace zmv {
namespace {

using namespace video;

// Every pair takes the block form.
template <class OddPixelForm, PairOrder Order, class Source>
Status interleavedToPacked(Source source, u8* pDst, int dstStep, Size size, int smallestWidth) {
    // Pointers are checked before the size here, whereas `planesToPacked` starts with the size.
    // With both faults present the two report different codes.
    if (anyNull(source.origin, pDst)) return NullPointerError;
    if (isSmallerThan(size, {smallestWidth, 1})) return SizeError;
    const auto destination = viewPacked422<Order>(pDst, dstStep);
    // Covers columns up to the last even one: 0 to 5 for a width of 7, and none for a width of 1,
    // where only the odd pixel remains.
    encodeColumns<Bt601BlockForm>(source, destination, Span{0, roundDown(size.width, 2)}, size.height);
    // Runs after the pairs and may use another form than they do, which is why it is a template
    // parameter of its own.
    encodeOddPixel<OddPixelForm>(source, destination, size);
    return NoError;
}

// Whole sixteens, then eight pixels or else four, but never both.
constexpr i64 sixteensThenEightOrFour(i64 width) {
    // Bit 3 of the width tells whether an eight follows the sixteens. A width of 22 gives 20, that
    // is 16 and 4. A width of 28 gives 24: the eight is taken, and the last four pixels are left
    // to the other form. Below 4 the result is 0.
    return roundDown(width, (width & 8) != 0 ? 8 : 4);
}

// An odd last pixel gets its luma and no chroma.
template <class Source>
Status interleavedToPlanes(Source source, u8* const pDst[3], const int dstStep[3], Size size, i64 body) {
    // A width of 1 is refused, as there would be no pair to take chroma from.
    if (const Status failure = checkPlanesThenSize(source.origin, pDst, size, {2, 1}, dstStep)) {
        return failure;
    }
    const auto planes = viewPlanes(pDst, dstStep);
    // `body` is the column where the block form hands over to the Q18 form. It must be even, or it
    // would split a pair.
    encodePairs<Bt601BlockForm, Bt601ForwardQ18>(source, Planar422<u8>{planes}, size, body);
    // Only plane 0 is passed, so the chroma planes cannot be touched. This pixel takes the Q16
    // form although the pairs before it may have taken Q18.
    encodeOddPixel<Bt601ForwardQ16>(source, planes.plane[0], size);
    return NoError;
}

// Planar RGB to packed 4:2:2, with one step shared by the three source planes. `Order` fixes the
// byte order of each pair at compile time.
template <PairOrder Order>
Status planesToPacked(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep, Size size) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, size, {1, 1})) return failure;
    const auto source = viewPlanes(pSrc, srcStep);
    const auto destination = viewPacked422<Order>(pDst, dstStep);
    // The pairs after the blocks take the Q16 form here, not the Q18 form of
    // `interleavedToPlanes`. A width of 29 puts 24 columns in blocks, two pairs in Q16 and then
    // the odd pixel.
    encodePairs<Bt601BlockForm, Bt601ForwardQ16>(source, destination, size,
                                                 sixteensThenEightOrFour(size.width));
    encodeOddPixel<Bt601ForwardQ16>(source, destination, size);
    return NoError;
}

}  // namespace

// The last argument is the smallest width: this function and the three-byte BGR one below refuse a
// single column.
Status q5_zmviBGRToYCbCr422_8u_AC4C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return interleavedToPacked<Bt601ForwardQ16, YCbYCr>(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize,
                                                        2);
}

Status q5_zmviBGRToYCbCr422_8u_C3C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return interleavedToPacked<Bt601ForwardQ18, YCbYCr>(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize,
                                                        2);
}

// Accepts a width of 1, unlike the BGR variants of the same layout. Such an image has no pair and
// goes to `encodeOddPixel` alone.
Status q5_zmviRGBToYCbCr422_8u_C3C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return interleavedToPacked<Bt601ForwardQ18, YCbYCr>(viewC3(pSrc, srcStep), pDst, dstStep, roiSize, 1);
}

Status q5_zmviRGBToYCrCb422_8u_C3C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return interleavedToPacked<Bt601ForwardQ18, YCrYCb>(viewC3(pSrc, srcStep), pDst, dstStep, roiSize, 1);
}

// Same source and odd-pixel form as `q5_zmviBGRToYCbCr422_8u_AC4C2R`, but a width of 1 is allowed.
Status q5_zmviBGRToCbYCr422_8u_AC4C2R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    return interleavedToPacked<Bt601ForwardQ16, CbYCrY>(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize,
                                                        1);
}

// Uses the block form for whole sixteens only. At a width of 28 that is 16 columns, while the
// three-byte sources below take 24, so the same colours can come out slightly different.
Status q5_zmviBGRToYCbCr422_8u_AC4P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                      RoiSize roiSize) {
    return interleavedToPlanes(viewAC4<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize,
                               roundDown(roiSize.width, 16));
}

Status q5_zmviBGRToYCbCr422_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                     RoiSize roiSize) {
    return interleavedToPlanes(viewC3<Bgr>(pSrc, srcStep), pDst, dstStep, roiSize,
                               sixteensThenEightOrFour(roiSize.width));
}

Status q5_zmviRGBToYCbCr422_8u_C3P3R(const u8* pSrc, int srcStep, u8* const pDst[3], const int dstStep[3],
                                     RoiSize roiSize) {
    return interleavedToPlanes(viewC3(pSrc, srcStep), pDst, dstStep, roiSize,
                               sixteensThenEightOrFour(roiSize.width));
}

Status q5_zmviRGBToYCbCr422_8u_P3C2R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                     RoiSize roiSize) {
    return planesToPacked<YCbYCr>(pSrc, srcStep, pDst, dstStep, roiSize);
}

Status q5_zmviRGBToYCrCb422_8u_P3C2R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                     RoiSize roiSize) {
    return planesToPacked<YCrYCb>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace zmv
