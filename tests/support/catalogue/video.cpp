/*
 * Lists the catalogue entries for conversions between RGB or BGR and the video formats: YCbCr, YUV
 * and packed v210. Each row ties a call to its source layout, its destination layout and a
 * contract on image sizes, steps and addresses. The rows come in four groups, to YCbCr, from
 * YCbCr, YUV both ways, and v210, and each group fills a Family of its own under the shared name
 * "video". Most rows are plain data, but v210Row() builds its call and its row length by hand,
 * because those functions count steps in elements and pack pixels in groups.
 */
#include "support/call.hpp"

namespace zmv::test {
namespace {

// 167 is neither 0 nor 255, so a fourth channel filled with one of those instead of the argument
// shows up as a difference.
constexpr u8 alpha = 0xA7;

// A size that is not a multiple of 2 in both directions, such as 5 x 4, is expected to bring the
// warning. No smallest size is set here, which is the one difference from atLeastOneBlock.
constexpr Contract wholeBlocks{.unit = {2, 2}, .offUnit = SizeNotMultipleWarning};
constexpr Contract atLeastOneBlock{.smallest = {2, 2}, .unit = {2, 2}, .offUnit = SizeNotMultipleWarning};
// Sets a least width of 2 but no unit, so an odd width such as 3 is an ordinary size here and
// brings no warning.
constexpr Contract atLeastOnePair{.smallest = {2, 1}};

// An odd last pixel has chroma of its own.
Layout yuv422Planes() {
    // Starts from the usual three planes and changes only how many samples a chroma row holds.
    // Five pixels make two full pairs and a started one, so planes 1 and 2 get 3 samples each;
    // plane 0 keeps one layout with threePlanes().
    Layout layout = threePlanes({2, 1});
    layout.planes[1].samples = layout.planes[2].samples = perStarted(1, 2);
    return layout;
}

// To YCbCr, so the subsampled layout is the destination.
std::vector<Operation> forwardRows() {
    // Contracts belong to single functions and do not follow from the format. BGR to three 4:2:0
    // planes has a smallest size, while zmviRGBToYCbCr420_8u_C3P3R has none; packed 4:2:2 has a
    // least width for some functions only. Copying a contract from a neighbouring row can
    // therefore be wrong. Layouts can also differ from the name: zmviRGBToYCbCr420_8u_C4P2R reads
    // an ac4 source. The 4:1:1 rows write out their contract because their unit is 4 pixels wide
    // and 1 high.
    return {
        {ZMV_CALL(zmviBGRToYCbCr420_8u_C3P3R), c3<u8>(), threePlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviBGRToYCrCb420_8u_C3P3R), c3<u8>(), threePlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviBGRToYCbCr420_8u_AC4P3R), ac4<u8>(), threePlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviBGRToYCrCb420_8u_AC4P3R), ac4<u8>(), threePlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviRGBToYCrCb420_8u_AC4P3R), ac4<u8>(), threePlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviRGBToYCbCr420_8u_C3P3R), c3<u8>(), threePlanes({2, 2}), wholeBlocks},
        {ZMV_CALL(zmviBGRToYCbCr420_8u_C3P2R), c3<u8>(), twoPlanes({2, 2}), wholeBlocks},
        {ZMV_CALL(zmviBGRToYCbCr420_8u_AC4P2R), ac4<u8>(), twoPlanes({2, 2}), wholeBlocks},
        {ZMV_CALL(zmviRGBToYCbCr420_8u_C4P2R), ac4<u8>(), twoPlanes({2, 2}), wholeBlocks},
        {ZMV_CALL(zmviRGBToYCbCr420_8u_C3P2R), c3<u8>(), twoPlanes({2, 2}), wholeBlocks},
        {ZMV_CALL(zmviBGRToYCbCr411_8u_C3P3R),
         c3<u8>(),
         threePlanes({4, 1}),
         {.smallest = {4, 1}, .unit = {4, 1}, .offUnit = SizeNotMultipleWarning}},
        {ZMV_CALL(zmviBGRToYCbCr411_8u_AC4P3R),
         ac4<u8>(),
         threePlanes({4, 1}),
         {.smallest = {4, 1}, .unit = {4, 1}, .offUnit = SizeNotMultipleWarning}},
        {ZMV_CALL(zmviBGRToYCbCr422_8u_AC4C2R), ac4<u8>(), packed422(), atLeastOnePair},
        {ZMV_CALL(zmviBGRToYCbCr422_8u_C3C2R), c3<u8>(), packed422(), atLeastOnePair},
        {ZMV_CALL(zmviRGBToYCbCr422_8u_C3C2R), c3<u8>(), packed422()},
        {ZMV_CALL(zmviRGBToYCrCb422_8u_C3C2R), c3<u8>(), packed422()},
        {ZMV_CALL(zmviBGRToCbYCr422_8u_AC4C2R), ac4<u8>(), packed422()},
        {ZMV_CALL(zmviBGRToYCbCr422_8u_AC4P3R), ac4<u8>(), threePlanes({2, 1}), atLeastOnePair},
        {ZMV_CALL(zmviBGRToYCbCr422_8u_C3P3R), c3<u8>(), threePlanes({2, 1}), atLeastOnePair},
        {ZMV_CALL(zmviRGBToYCbCr422_8u_C3P3R), c3<u8>(), threePlanes({2, 1}), atLeastOnePair},
        {ZMV_CALL(zmviRGBToYCbCr422_8u_P3C2R), planar<u8>(), packed422()},
        {ZMV_CALL(zmviRGBToYCrCb422_8u_P3C2R), planar<u8>(), packed422()},
        {ZMV_CALL(zmviRGBToYCbCr_8u_C3R), c3<u8>(), c3<u8>(), {.worksInPlace = true}},
        {ZMV_CALL(zmviRGBToYCbCr_8u_AC4R), ac4<u8>(), ac4<u8>(), {.worksInPlace = true}},
        {ZMV_CALL(zmviRGBToYCbCr_8u_C3P3R), c3<u8>(), planar<u8>()},
        {ZMV_CALL(zmviRGBToYCbCr_8u_AC4P3R), ac4<u8>(), planar<u8>()},
        {ZMV_CALL(zmviRGBToYCbCr_8u_P3R), planar<u8>(), planar<u8>()},
        {ZMV_CALL(zmviRGBToCbYCr422_8u_C3C2R), c3<u8>(), packed422()},
        {ZMV_CALL(zmviRGBToCbYCr422Gamma_8u_C3C2R), c3<u8>(), packed422()},
        {ZMV_CALL(zmviBGRToYCbCr420_709CSC_8u_C3P3R), c3<u8>(), threePlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviBGRToYCrCb420_709CSC_8u_C3P3R), c3<u8>(), threePlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviBGRToYCbCr420_709CSC_8u_AC4P3R), ac4<u8>(), threePlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviBGRToYCrCb420_709CSC_8u_AC4P3R), ac4<u8>(), threePlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviBGRToYCbCr420_709CSC_8u_C3P2R), c3<u8>(), twoPlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviBGRToYCbCr420_709CSC_8u_AC4P2R), ac4<u8>(), twoPlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviBGRToYCbCr420_709HDTV_8u_AC4P3R), ac4<u8>(), threePlanes({2, 2}), atLeastOneBlock},
        {ZMV_CALL(zmviBGRToCbYCr422_709HDTV_8u_C3C2R), c3<u8>(), packed422()},
        {ZMV_CALL(zmviBGRToCbYCr422_709HDTV_8u_AC4C2R), ac4<u8>(), packed422()},
    };
}

// From YCbCr, so the subsampled layout is now the source while sizes still count pixels of the
// image.
std::vector<Operation> inverseRows() {
    // The 4:2:0 rows here share wholeBlocks, unlike those of the forward group. The 4:1:1 rows
    // have a least width of 4 but no unit, so a width of 6 brings no warning on this way back.
    // Rows with a c4 destination pass alpha as an extra argument; the AC4R row has ac4 on both
    // sides and passes none.
    return {
        {ZMV_CALL(zmviYCbCr420ToRGB_8u_P3C3R), threePlanes({2, 2}), c3<u8>(), wholeBlocks},
        {ZMV_CALL(zmviYCbCr420ToBGR_8u_P3C3R), threePlanes({2, 2}), c3<u8>(), wholeBlocks},
        {ZMV_CALL(zmviYCbCr420ToBGR_8u_P3C4R, call.parameter(alpha)), threePlanes({2, 2}), c4<u8>(),
         wholeBlocks},
        {ZMV_CALL(zmviYCrCb420ToRGB_8u_P3C4R, call.parameter(alpha)), threePlanes({2, 2}), c4<u8>(),
         wholeBlocks},
        {ZMV_CALL(zmviYCrCb420ToBGR_Filter_8u_P3C4R, call.parameter(alpha)), threePlanes({2, 2}), c4<u8>(),
         wholeBlocks},
        {ZMV_CALL(zmviYCbCr420ToRGB_8u_P2C3R), twoPlanes({2, 2}), c3<u8>(), wholeBlocks},
        {ZMV_CALL(zmviYCbCr420ToBGR_8u_P2C3R), twoPlanes({2, 2}), c3<u8>(), wholeBlocks},
        {ZMV_CALL(zmviYCrCb420ToRGB_8u_P2C3R), twoPlanes({2, 2}), c3<u8>(), wholeBlocks},
        {ZMV_CALL(zmviYCrCb420ToBGR_8u_P2C3R), twoPlanes({2, 2}), c3<u8>(), wholeBlocks},
        {ZMV_CALL(zmviYCbCr420ToRGB_8u_P2C4R, call.parameter(alpha)), twoPlanes({2, 2}), c4<u8>(),
         wholeBlocks},
        {ZMV_CALL(zmviYCbCr420ToBGR_8u_P2C4R, call.parameter(alpha)), twoPlanes({2, 2}), c4<u8>(),
         wholeBlocks},
        {ZMV_CALL(zmviYCrCb420ToRGB_8u_P2C4R, call.parameter(alpha)), twoPlanes({2, 2}), c4<u8>(),
         wholeBlocks},
        {ZMV_CALL(zmviYCrCb420ToBGR_8u_P2C4R, call.parameter(alpha)), twoPlanes({2, 2}), c4<u8>(),
         wholeBlocks},
        {ZMV_CALL(zmviYCbCr422ToRGB_8u_C2C3R), packed422(), c3<u8>()},
        {ZMV_CALL(zmviYCbCr422ToBGR_8u_C2C3R), packed422(), c3<u8>(), atLeastOnePair},
        {ZMV_CALL(zmviYCrCb422ToRGB_8u_C2C3R), packed422(), c3<u8>()},
        {ZMV_CALL(zmviYCrCb422ToBGR_8u_C2C3R), packed422(), c3<u8>()},
        {ZMV_CALL(zmviCbYCr422ToRGB_8u_C2C3R), packed422(), c3<u8>()},
        {ZMV_CALL(zmviYCbCr422ToRGB_8u_C2C4R, call.parameter(alpha)), packed422(), c4<u8>()},
        {ZMV_CALL(zmviYCbCr422ToBGR_8u_C2C4R, call.parameter(alpha)), packed422(), c4<u8>()},
        {ZMV_CALL(zmviYCrCb422ToRGB_8u_C2C4R, call.parameter(alpha)), packed422(), c4<u8>()},
        {ZMV_CALL(zmviYCrCb422ToBGR_8u_C2C4R, call.parameter(alpha)), packed422(), c4<u8>()},
        {ZMV_CALL(zmviCbYCr422ToBGR_8u_C2C4R, call.parameter(alpha)), packed422(), c4<u8>()},
        {ZMV_CALL(zmviYCbCr422ToRGB_8u_C2P3R), packed422(), planar<u8>()},
        {ZMV_CALL(zmviYCrCb422ToRGB_8u_C2P3R), packed422(), planar<u8>()},
        {ZMV_CALL(zmviYCbCr422ToRGB_8u_P3C3R), threePlanes({2, 1}), c3<u8>(), atLeastOnePair},
        {ZMV_CALL(zmviYCbCr422ToBGR_8u_P3C3R), threePlanes({2, 1}), c3<u8>(), atLeastOnePair},
        {ZMV_CALL(zmviYCbCr411ToBGR_8u_P3C3R), threePlanes({4, 1}), c3<u8>(), {.smallest = {4, 1}}},
        {ZMV_CALL(zmviYCbCr411ToBGR_8u_P3C4R, call.parameter(alpha)),
         threePlanes({4, 1}),
         c4<u8>(),
         {.smallest = {4, 1}}},
        {ZMV_CALL(zmviYCbCrToRGB_8u_C3R), c3<u8>(), c3<u8>(), {.worksInPlace = true}},
        {ZMV_CALL(zmviYCbCrToRGB_8u_AC4R), ac4<u8>(), ac4<u8>(), {.worksInPlace = true}},
        {ZMV_CALL(zmviYCbCrToRGB_8u_P3R), planar<u8>(), planar<u8>()},
        {ZMV_CALL(zmviYCbCrToRGB_8u_P3C3R), planar<u8>(), c3<u8>()},
        {ZMV_CALL(zmviYCbCrToBGR_8u_P3C3R), planar<u8>(), c3<u8>()},
        {ZMV_CALL(zmviYCbCrToRGB_8u_P3C4R, call.parameter(alpha)), planar<u8>(), c4<u8>()},
        {ZMV_CALL(zmviYCbCrToBGR_8u_P3C4R, call.parameter(alpha)), planar<u8>(), c4<u8>()},
        {ZMV_CALL(zmviYCbCrToBGR_709CSC_8u_P3C3R), planar<u8>(), c3<u8>()},
        {ZMV_CALL(zmviYCbCrToBGR_709CSC_8u_P3C4R, call.parameter(alpha)), planar<u8>(), c4<u8>()},
        {ZMV_CALL(zmviYCbCr420ToBGR_709CSC_8u_P3C3R), threePlanes({2, 2}), c3<u8>(), wholeBlocks},
        {ZMV_CALL(zmviCbYCr422ToBGR_709HDTV_8u_C2C3R), packed422(), c3<u8>()},
        {ZMV_CALL(zmviCbYCr422ToBGR_709HDTV_8u_C2C4R, call.parameter(alpha)), packed422(), c4<u8>()},
        {ZMV_CALL(zmviYCbCr420ToBGR_709HDTV_8u_P3C4R, call.parameter(alpha)), threePlanes({2, 2}), c4<u8>(),
         wholeBlocks},
    };
}

// YUV in both directions. Planar 4:2:2 uses yuv422Planes() here, not the threePlanes({2, 1}) of
// the YCbCr groups.
std::vector<Operation> yuvRows() {
    // Functions whose names lack the final R are marked contiguous. Where such a function works on
    // 2 x 2 blocks, the contract is written out, since wholeBlocks has no such flag and its unit
    // and warning must be repeated beside it. The same goes for dependsOnAddress, set for the
    // interleaved RGB to planar 4:2:2 and 4:2:0 rows but not for their planar-source twins. The
    // P3AC4R rows write to a c4 layout yet take no alpha argument, unlike zmviYUVToRGB_8u_C3C4R.
    return {
        {ZMV_CALL(zmviRGBToYUV_8u_C3R), c3<u8>(), c3<u8>(), {.worksInPlace = true}},
        {ZMV_CALL(zmviRGBToYUV_8u_AC4R), ac4<u8>(), ac4<u8>(), {.worksInPlace = true}},
        {ZMV_CALL(zmviRGBToYUV_8u_C3P3R), c3<u8>(), planar<u8>()},
        {ZMV_CALL(zmviRGBToYUV_8u_P3R), planar<u8>(), planar<u8>()},
        {ZMV_CALL(zmviRGBToYUV_8u_AC4P4R), c4<u8>(), planar<u8>(4)},
        {ZMV_CALL(zmviRGBToYUV422_8u_C3C2R), c3<u8>(), packed422()},
        {ZMV_CALL(zmviRGBToYUV422_8u_C3P3R), c3<u8>(), yuv422Planes(), {.dependsOnAddress = true}},
        {ZMV_CALL(zmviRGBToYUV422_8u_C3P3),
         c3<u8>(),
         yuv422Planes(),
         {.contiguous = true, .dependsOnAddress = true}},
        {ZMV_CALL(zmviRGBToYUV422_8u_P3R), planar<u8>(), yuv422Planes()},
        {ZMV_CALL(zmviRGBToYUV422_8u_P3), planar<u8>(), yuv422Planes(), {.contiguous = true}},
        {ZMV_CALL(zmviRGBToYUV420_8u_C3P3R),
         c3<u8>(),
         threePlanes({2, 2}),
         {.unit = {2, 2}, .offUnit = SizeNotMultipleWarning, .dependsOnAddress = true}},
        {ZMV_CALL(zmviRGBToYUV420_8u_C3P3),
         c3<u8>(),
         threePlanes({2, 2}),
         {.unit = {2, 2}, .offUnit = SizeNotMultipleWarning, .contiguous = true, .dependsOnAddress = true}},
        {ZMV_CALL(zmviRGBToYUV420_8u_P3R), planar<u8>(), threePlanes({2, 2}), wholeBlocks},
        {ZMV_CALL(zmviRGBToYUV420_8u_P3),
         planar<u8>(),
         threePlanes({2, 2}),
         {.unit = {2, 2}, .offUnit = SizeNotMultipleWarning, .contiguous = true}},
        {ZMV_CALL(zmviBGRToYUV420_8u_AC4P3R), ac4<u8>(), threePlanes({2, 2}), wholeBlocks},
        {ZMV_CALL(zmviYUVToRGB_8u_C3R), c3<u8>(), c3<u8>(), {.worksInPlace = true}},
        {ZMV_CALL(zmviYUVToRGB_8u_AC4R), ac4<u8>(), ac4<u8>(), {.worksInPlace = true}},
        {ZMV_CALL(zmviYUVToRGB_8u_C3C4R, call.parameter(alpha)), c3<u8>(), c4<u8>()},
        {ZMV_CALL(zmviYUVToRGB_8u_P3R), planar<u8>(), planar<u8>()},
        {ZMV_CALL(zmviYUVToRGB_8u_P3C3R), planar<u8>(), c3<u8>()},
        {ZMV_CALL(zmviYUV422ToRGB_8u_C2C3R), packed422(), c3<u8>()},
        {ZMV_CALL(zmviYUV422ToRGB_8u_P3C3R), yuv422Planes(), c3<u8>()},
        {ZMV_CALL(zmviYUV422ToRGB_8u_P3C3), yuv422Planes(), c3<u8>(), {.contiguous = true}},
        {ZMV_CALL(zmviYUV422ToRGB_8u_P3R), yuv422Planes(), planar<u8>()},
        {ZMV_CALL(zmviYUV422ToRGB_8u_P3), yuv422Planes(), planar<u8>(), {.contiguous = true}},
        {ZMV_CALL(zmviYUV422ToRGB_8u_P3AC4R), yuv422Planes(), c4<u8>()},
        {ZMV_CALL(zmviYUV420ToRGB_8u_P3C3R), threePlanes({2, 2}), c3<u8>(), wholeBlocks},
        {ZMV_CALL(zmviYUV420ToRGB_8u_P3C3),
         threePlanes({2, 2}),
         c3<u8>(),
         {.unit = {2, 2}, .offUnit = SizeNotMultipleWarning, .contiguous = true}},
        {ZMV_CALL(zmviYUV420ToRGB_8u_P3R), threePlanes({2, 2}), planar<u8>(), wholeBlocks},
        {ZMV_CALL(zmviYUV420ToRGB_8u_P3),
         threePlanes({2, 2}),
         planar<u8>(),
         {.unit = {2, 2}, .offUnit = SizeNotMultipleWarning, .contiguous = true}},
        {ZMV_CALL(zmviYUV420ToBGR_8u_P3C3R), threePlanes({2, 2}), c3<u8>(), atLeastOneBlock},
        {ZMV_CALL(zmviYUV420ToRGB_8u_P3AC4R), threePlanes({2, 2}), c4<u8>(), wholeBlocks},
    };
}

// A row ends with the last word that the reader needs, and steps count elements.
Operation v210Row(const char* name, decltype(zmviYUV422v210ToGray_709HDTV_32u16u_C3C1)* function,
                  std::array<int, 6> lastWordOfGroup) {
    // Calls the function directly instead of through call.invoke, because the steps must be
    // converted from bytes first: a source step of 128 bytes becomes 32 words, and a destination
    // step of 128 bytes becomes 64 samples. Plane 0 is the source and plane 1 the destination.
    const auto invoke = [=](Call& call) {
        return function(call.plane<u32>(0), call.step(0) / bytesOf<u32>, call.plane<u16>(1),
                        call.step(1) / bytesOf<u16>, call.size);
    };
    // Six pixels take four words. The formula counts the words of the full groups before the last
    // pixel, then adds that pixel's last word within its own group, plus one to turn an index into
    // a count. For 8 pixels of the grey reader that is 7 / 6 * 4 = 4, plus entry 1, which is 1,
    // plus 1: 6 words. Widths below 1 must be caught first, since (0 - 1) % 6 is -1 and would
    // index outside the array.
    const Extent words = [=](i64 width) {
        return width < 1 ? 0 : (width - 1) / 6 * 4 + lastWordOfGroup[(width - 1) % 6] + 1;
    };
    // Steps have to be whole samples, or the divisions in invoke would round them down and the
    // function would get another step than the one under test. A bad step is expected to give
    // SizeError here.
    return {name,
            invoke,
            {.planes = {{sampleType<u32>, words}}},
            c1<u16>(),
            {.badStep = SizeError, .wholeSampleSteps = true}};
}

// The tables differ only in the third pixel. Its luma sits in word 1, which is enough for grey,
// but one of its chroma samples sits in word 2, so the colour readers need one word more. A row of
// 3 pixels thus has 2 words for grey and 3 for BGR or RGB. The three functions must share one
// signature, since v210Row() takes its pointer type from the grey one.
std::vector<Operation> v210Rows() {
    return {
        v210Row("zmviYUV422v210ToGray_709HDTV_32u16u_C3C1", zmviYUV422v210ToGray_709HDTV_32u16u_C3C1,
                {0, 1, 1, 2, 3, 3}),
        v210Row("zmviYUV422v210ToBGR_709HDTV_32u16u_C3", zmviYUV422v210ToBGR_709HDTV_32u16u_C3,
                {0, 1, 2, 2, 3, 3}),
        v210Row("zmviYUV422v210ToRGB_709HDTV_32u16u_C3", zmviYUV422v210ToRGB_709HDTV_32u16u_C3,
                {0, 1, 2, 2, 3, 3}),
    };
}

// Within this file the four are built in the order written: forward, inverse, yuv, v210.
const Family forward("video", forwardRows());
const Family inverse("video", inverseRows());
const Family yuv("video", yuvRows());
const Family v210("video", v210Rows());

}  // namespace
}  // namespace zmv::test
