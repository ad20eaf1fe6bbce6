// Analogue YUV to RGB.
#include "frame/implementations.hpp"
#include "video/check_orders.hpp"
#include "video/decode420.hpp"

namespace zmv {
namespace {

using namespace video;

// No separate call is made for an odd last column here, unlike in the overload for planes below. A
// change to one overload therefore does not carry over to the other.
void q5_myYUV422ToRGB(Planes<const u8, 3> planes, Interleaved<u8, 3> destination, Size size) {
    decode<YuvHalving9338, Yuv74711>(Planar422<const u8>{planes}, destination, size,
                                     roundDown(size.width, 16));
}

void q5_myYUV422ToRGB(Planes<const u8, 3> planes, Planes<u8, 3> destination, Size size) {
    const Planar422<const u8> source{planes};
    decodePairs<YuvHalving9338, Yuv74711>(source, destination, size, roundDown(size.width, 16));
    // The odd column has a form of its own. Width 7 gives the span 6 to 7, and an even width such
    // as 8 gives the empty span 8 to 8, so no test for oddness is needed here.
    decodeColumns<YuvQ13SingleFloor>(source, destination, lastColumnIfOdd(size.width), size.height);
}

}  // namespace

// Columns before the last multiple of 8 take the first form and the rest take the second: width 21
// is cut at 16, and a width below 8 uses the second form alone.
Status q5_zmviYUVToRGB_8u_C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    decode<YuvQ13Direct, Yuv74711RoundedButGreen>(viewC3(pSrc, srcStep), viewC3(pDst, dstStep), roiSize,
                                                  roundDown(roiSize.width, 8));
    return NoError;
}

// This uses for the whole row the form that only finishes rows in the C3R function, so the two can
// differ in the columns before that function's cut.
Status q5_zmviYUVToRGB_8u_AC4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    decodeColumns<Yuv74711RoundedButGreen>(viewAC4(pSrc, srcStep), viewAC4(pDst, dstStep),
                                           Span{0, roiSize.width}, roiSize.height);
    return NoError;
}

Status q5_zmviYUVToRGB_8u_C3C4R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize,
                                u8 alphaValue) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    // The caller's alpha value goes into the destination view, so the colour forms need not know
    // of a fourth channel.
    decode<YuvQ12, Yuv74711Rounded>(viewC3(pSrc, srcStep), viewC4(pDst, dstStep, alphaValue), roiSize,
                                    roundDown(roiSize.width, 8));
    return NoError;
}

// A single form covers the full width, so there is no cut to keep in step with the width.
Status q5_zmviYUVToRGB_8u_P3R(const u8* const pSrc[3], int srcStep, u8* const pDst[3], int dstStep,
                              RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    decodeColumns<Yuv74710>(viewPlanes(pSrc, srcStep), viewPlanes(pDst, dstStep), Span{0, roiSize.width},
                            roiSize.height);
    return NoError;
}

// The columns after the last multiple of 16 take the form that the P3R function uses throughout.
// Only those are sure to match its results: at width 40, columns 32 to 39.
Status q5_zmviYUVToRGB_8u_P3C3R(const u8* const pSrc[3], int srcStep, u8* pDst, int dstStep,
                                RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    decode<YuvHalving9338, Yuv74710>(viewPlanes(pSrc, srcStep), viewC3(pDst, dstStep), roiSize,
                                     roundDown(roiSize.width, 16));
    return NoError;
}

Status q5_zmviYUV422ToRGB_8u_C2C3R(const u8* pSrc, int srcStep, u8* pDst, int dstStep, RoiSize roiSize) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isEmpty(roiSize)) return SizeError;
    const auto source = viewPacked422<YCbYCr>(pSrc, srcStep);
    const auto destination = viewC3(pDst, dstStep);
    // A width of 1 holds no whole pair and takes an unrounded form of its own. lastColumnIfOdd(1)
    // is the span 0 to 1, the whole row. From width 2 on, the columns after the cut take the
    // rounded form, so width 3 does not come through here.
    if (roiSize.width == 1) {
        decodeColumns<Yuv74711>(source, destination, lastColumnIfOdd(1), roiSize.height);
    } else {
        decode<YuvHalving9338, Yuv74711Rounded>(source, destination, roiSize, roundDown(roiSize.width, 16));
    }
    return NoError;
}

// Each source plane brings its own step, and the check gets the three steps as well as the
// pointers. The destination has one step.
Status q5_zmviYUV422ToRGB_8u_P3C3R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                   RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, srcStep)) return failure;
    q5_myYUV422ToRGB(viewPlanes(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
    return NoError;
}

Status q5_zmviYUV422ToRGB_8u_P3C3(const u8* const pSrc[3], u8* pDst, RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    const i64 width = roiSize.width;
    // An 18 x 16 image has 288 pixels and is converted as one row, whose cut falls at 288, so the
    // first form does all of it. Row by row the cut would be at 16, and the last two columns of
    // each row would take the second form.
    q5_myYUV422ToRGB(viewContiguous(pSrc, width, (width + 1) / 2), viewC3(pDst, 3 * width),
                     asConverted(roiSize));
    return NoError;
}

// Source and destination are both planes, which selects the overload with the separate form for an
// odd last column.
Status q5_zmviYUV422ToRGB_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                 int dstStep, RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, srcStep)) return failure;
    q5_myYUV422ToRGB(viewPlanes(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize);
    return NoError;
}

Status q5_zmviYUV422ToRGB_8u_P3(const u8* const pSrc[3], u8* const pDst[3], RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    const i64 width = roiSize.width;
    // Only images of even width are merged, so a merged row leaves the odd-column span empty. A 15
    // x 20 image has 300 pixels but is still converted row by row, and its column 14 takes the
    // odd-column form.
    q5_myYUV422ToRGB(viewContiguous(pSrc, width, (width + 1) / 2), viewPlanes(pDst, width),
                     asConverted(roiSize));
    return NoError;
}

Status q5_zmviYUV422ToRGB_8u_P3AC4R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                    RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, srcStep)) return failure;
    // The fourth channel of the view is given a constant 0, as this function has no alpha
    // argument. The cut is at a multiple of 4, so at most three columns take the second form.
    decode<YuvSixteenY, Yuv74711>(Planar422<const u8>{viewPlanes(pSrc, srcStep)}, viewC4(pDst, dstStep, 0),
                                  roiSize, roundDown(roiSize.width, 4));
    return NoError;
}

Status q5_zmviYUV420ToRGB_8u_P3C3R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                   RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, srcStep)) return failure;
    // The status of decode420 is passed on instead of a fixed NoError, so a caller has to expect
    // its other results too.
    return decode420<YuvHalving9338>(viewPlanes(pSrc, srcStep), viewC3(pDst, dstStep), roiSize);
}

Status q5_zmviYUV420ToRGB_8u_P3C3(const u8* const pSrc[3], u8* pDst, RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    const i64 width = roiSize.width;
    // Chroma rows are packed at half the width rounded down, so width 5 has 2 samples to a row and
    // row 1 of the chroma starts at sample 2. This has to agree with the contiguous 4:2:0
    // encoders, which lay out their planes the same way.
    return decode420<YuvHalving9338>(viewContiguous(pSrc, width, width / 2), viewC3(pDst, 3 * width),
                                     roiSize);
}

Status q5_zmviYUV420ToRGB_8u_P3R(const u8* const pSrc[3], const int srcStep[3], u8* const pDst[3],
                                 int dstStep, RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1}, srcStep)) return failure;
    // Output to planes uses another form than the interleaved functions above, so the same source
    // can give slightly different colours in the two layouts.
    return decode420<Yuv74711>(viewPlanes(pSrc, srcStep), viewPlanes(pDst, dstStep), roiSize);
}

Status q5_zmviYUV420ToRGB_8u_P3(const u8* const pSrc[3], u8* const pDst[3], RoiSize roiSize) {
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {1, 1})) return failure;
    const i64 width = roiSize.width;
    return decode420<Yuv74711>(viewContiguous(pSrc, width, width / 2), viewPlanes(pDst, width), roiSize);
}

Status q5_zmviYUV420ToBGR_8u_P3C3R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                   RoiSize roiSize) {
    // The size check is given {2, 2} here, where the RGB functions that call decode420 give {1,
    // 1}. The BGR order is left to the view, but the form is also a different one, so this is not
    // the RGB function with two channels swapped.
    if (const Status failure = checkSizeThenPlanes(pSrc, pDst, roiSize, {2, 2}, srcStep)) return failure;
    return decode420<YuvHalving9339>(viewPlanes(pSrc, srcStep), viewC3<Bgr>(pDst, dstStep), roiSize);
}

Status q5_zmviYUV420ToRGB_8u_P3AC4R(const u8* const pSrc[3], const int srcStep[3], u8* pDst, int dstStep,
                                    RoiSize roiSize) {
    // The source pointers and steps go down as they came, without views, and the status returned
    // is the helper's own.
    return decodeThreePlanes420<YuvSixteenY, Yuv74711Rounded, 4>(pSrc, srcStep, viewC4(pDst, dstStep, 0),
                                                                 roiSize);
}

}  // namespace zmv
