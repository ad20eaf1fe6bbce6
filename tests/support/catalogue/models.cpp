/*
 * Lists the conversions between RGB or BGR and other colour models, and those to and from gray. A
 * row pairs an export with its two layouts and, where the defaults do not fit, a contract, most
 * often one of the six named here. Call binds planes, steps and size by type; gray weights and a
 * constant fourth channel are added as last arguments. The contracts steer both how a test places
 * the images and what status it expects, so a wrong flag changes the test as well as the
 * expectation.
 */
#include "support/call.hpp"

namespace zmv::test {
namespace {

// Steps are not checked, so accepted leaves the padding and a bottom-up placement as the test
// chose them. The smallest size keeps its default of 1 by 1, so an empty image still expects
// SizeError.
constexpr Contract plain{.worksInPlace = true};
// For exports that need steps in whole samples. accepted multiplies the padding by 8, so a test
// that asks for 3 bytes gets 24, which suits the 2-byte and 4-byte samples of these rows. The
// sample type does not settle the choice: LUVToRGB_32f_AC4R is floored, while LUVToRGB_32f_C3R is
// plain.
constexpr Contract floored{.wholeSampleSteps = true, .worksInPlace = true};
// Backends may differ in the last bits here, so their results cannot be required to match exactly.
// In this table the flag appears only on conversions from RGB or BGR to HLS, HSV or LUV; the way
// back has exact contracts.
constexpr Contract estimated{.worksInPlace = true, .usesEstimates = true};
// Designated initialisers must follow the order in which Contract declares its fields, so a flag
// added here has to go in its proper place to compile.
constexpr Contract flooredAndEstimated{.wholeSampleSteps = true, .worksInPlace = true, .usesEstimates = true};
// A step below 1 must return StepError. Bottom-up images have negative steps, so accepted turns
// that placement off for these rows; otherwise an ordinary call would be refused. The rows convert
// between packed and planar layouts, so the source cannot double as the destination.
constexpr Contract checked{.badStep = StepError};
// The same step check, for rows whose source and destination have one layout: planar to planar, or
// ac4 to ac4.
constexpr Contract checkedInPlace{.badStep = StepError, .worksInPlace = true};

// The weights lie in a guarded array, so reading a fourth one would hit the unreadable page. They
// are refilled on each run, and when fuzzing each may become any bit pattern, NaN included. The
// address does not go through call.pointer, so null tests pass it by.
template <class T>
const T* weights(Call& call) {
    // The three add up to 1, so a weighted sum of equal samples keeps their value. Brace
    // initialisation from double is allowed for f32 because these are constants within its range.
    return call.parameters<T>({0.2126, 0.7152, 0.0722});
}

// ZMV_CALL takes the name from the function itself, so the two cannot drift apart. Labels must
// stay unique, since a lookup returns the first match. A row's last arguments are evaluated before
// the planes are bound, so the weights claim their buffer ahead of any array of planes or steps.
std::vector<Operation> rows() {
    // Rows without a contract get the defaults, which rule out work in place: gray and colour
    // differ in channels, and BGRToLab_8u16u and LabToBGR_16u8u change the sample size. Among the
    // gray rows only the 16s ones need whole-sample steps. The AC4P4R and AP4C4R rows use c4
    // rather than ac4, facing four planes on the other side. The constants 200 and 50000 have
    // their top bit set, so treating them as signed would change them.
    return {
        {ZMV_CALL(zmviRGBToXYZ_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviRGBToXYZ_8u_AC4R), ac4<u8>(), ac4<u8>(), plain},
        {ZMV_CALL(zmviRGBToXYZ_16u_C3R), c3<u16>(), c3<u16>(), floored},
        {ZMV_CALL(zmviRGBToXYZ_16u_AC4R), ac4<u16>(), ac4<u16>(), floored},
        {ZMV_CALL(zmviRGBToXYZ_16s_C3R), c3<i16>(), c3<i16>(), floored},
        {ZMV_CALL(zmviRGBToXYZ_16s_AC4R), ac4<i16>(), ac4<i16>(), floored},
        {ZMV_CALL(zmviRGBToXYZ_32f_C3R), c3<f32>(), c3<f32>(), floored},
        {ZMV_CALL(zmviRGBToXYZ_32f_AC4R), ac4<f32>(), ac4<f32>(), floored},
        {ZMV_CALL(zmviXYZToRGB_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviXYZToRGB_8u_AC4R), ac4<u8>(), ac4<u8>(), plain},
        {ZMV_CALL(zmviXYZToRGB_16u_C3R), c3<u16>(), c3<u16>(), floored},
        {ZMV_CALL(zmviXYZToRGB_16u_AC4R), ac4<u16>(), ac4<u16>(), floored},
        {ZMV_CALL(zmviXYZToRGB_16s_C3R), c3<i16>(), c3<i16>(), floored},
        {ZMV_CALL(zmviXYZToRGB_16s_AC4R), ac4<i16>(), ac4<i16>(), floored},
        {ZMV_CALL(zmviXYZToRGB_32f_C3R), c3<f32>(), c3<f32>(), floored},
        {ZMV_CALL(zmviXYZToRGB_32f_AC4R), ac4<f32>(), ac4<f32>(), floored},

        {ZMV_CALL(zmviRGBToYCC_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviRGBToYCC_8u_AC4R), ac4<u8>(), ac4<u8>(), plain},
        {ZMV_CALL(zmviRGBToYCC_16u_C3R), c3<u16>(), c3<u16>(), floored},
        {ZMV_CALL(zmviRGBToYCC_16u_AC4R), ac4<u16>(), ac4<u16>(), floored},
        {ZMV_CALL(zmviRGBToYCC_16s_C3R), c3<i16>(), c3<i16>(), floored},
        {ZMV_CALL(zmviRGBToYCC_16s_AC4R), ac4<i16>(), ac4<i16>(), floored},
        {ZMV_CALL(zmviRGBToYCC_32f_C3R), c3<f32>(), c3<f32>(), floored},
        {ZMV_CALL(zmviRGBToYCC_32f_AC4R), ac4<f32>(), ac4<f32>(), floored},
        {ZMV_CALL(zmviYCCToRGB_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviYCCToRGB_8u_AC4R), ac4<u8>(), ac4<u8>(), plain},
        {ZMV_CALL(zmviYCCToRGB_16u_C3R), c3<u16>(), c3<u16>(), floored},
        {ZMV_CALL(zmviYCCToRGB_16u_AC4R), ac4<u16>(), ac4<u16>(), floored},
        {ZMV_CALL(zmviYCCToRGB_16s_C3R), c3<i16>(), c3<i16>(), floored},
        {ZMV_CALL(zmviYCCToRGB_16s_AC4R), ac4<i16>(), ac4<i16>(), floored},
        {ZMV_CALL(zmviYCCToRGB_32f_C3R), c3<f32>(), c3<f32>(), floored},
        {ZMV_CALL(zmviYCCToRGB_32f_AC4R), ac4<f32>(), ac4<f32>(), floored},

        {ZMV_CALL(zmviRGBToHLS_8u_C3R), c3<u8>(), c3<u8>(), estimated},
        {ZMV_CALL(zmviRGBToHLS_8u_AC4R), ac4<u8>(), ac4<u8>(), estimated},
        {ZMV_CALL(zmviRGBToHLS_16u_C3R), c3<u16>(), c3<u16>(), flooredAndEstimated},
        {ZMV_CALL(zmviRGBToHLS_16u_AC4R), ac4<u16>(), ac4<u16>(), flooredAndEstimated},
        {ZMV_CALL(zmviRGBToHLS_16s_C3R), c3<i16>(), c3<i16>(), flooredAndEstimated},
        {ZMV_CALL(zmviRGBToHLS_16s_AC4R), ac4<i16>(), ac4<i16>(), flooredAndEstimated},
        {ZMV_CALL(zmviRGBToHLS_32f_C3R), c3<f32>(), c3<f32>(), floored},
        {ZMV_CALL(zmviRGBToHLS_32f_AC4R), ac4<f32>(), ac4<f32>(), floored},
        {ZMV_CALL(zmviHLSToRGB_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviHLSToRGB_8u_AC4R), ac4<u8>(), ac4<u8>(), plain},
        {ZMV_CALL(zmviHLSToRGB_16u_C3R), c3<u16>(), c3<u16>(), floored},
        {ZMV_CALL(zmviHLSToRGB_16u_AC4R), ac4<u16>(), ac4<u16>(), floored},
        {ZMV_CALL(zmviHLSToRGB_16s_C3R), c3<i16>(), c3<i16>(), floored},
        {ZMV_CALL(zmviHLSToRGB_16s_AC4R), ac4<i16>(), ac4<i16>(), floored},
        {ZMV_CALL(zmviHLSToRGB_32f_C3R), c3<f32>(), c3<f32>(), floored},
        {ZMV_CALL(zmviHLSToRGB_32f_AC4R), ac4<f32>(), ac4<f32>(), floored},

        {ZMV_CALL(zmviRGBToHSV_8u_C3R), c3<u8>(), c3<u8>(), estimated},
        {ZMV_CALL(zmviRGBToHSV_8u_AC4R), ac4<u8>(), ac4<u8>(), estimated},
        {ZMV_CALL(zmviRGBToHSV_16u_C3R), c3<u16>(), c3<u16>(), floored},
        {ZMV_CALL(zmviRGBToHSV_16u_AC4R), ac4<u16>(), ac4<u16>(), floored},
        {ZMV_CALL(zmviHSVToRGB_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviHSVToRGB_8u_AC4R), ac4<u8>(), ac4<u8>(), plain},
        {ZMV_CALL(zmviHSVToRGB_16u_C3R), c3<u16>(), c3<u16>(), floored},
        {ZMV_CALL(zmviHSVToRGB_16u_AC4R), ac4<u16>(), ac4<u16>(), floored},

        {ZMV_CALL(zmviRGBToLab_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviBGRToLab_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviBGRToLab_8u16u_C3R), c3<u8>(), c3<u16>()},
        {ZMV_CALL(zmviRGBToLab_32f_C3R), c3<f32>(), c3<f32>(), plain},
        {ZMV_CALL(zmviBGRToLab_32f_C3R), c3<f32>(), c3<f32>(), plain},
        {ZMV_CALL(zmviLabToRGB_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviLabToBGR_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviLabToBGR_16u8u_C3R), c3<u16>(), c3<u8>()},
        {ZMV_CALL(zmviLabToRGB_32f_C3R), c3<f32>(), c3<f32>(), plain},
        {ZMV_CALL(zmviLabToBGR_32f_C3R), c3<f32>(), c3<f32>(), plain},
        {ZMV_CALL(zmviRGBToLab_32f_P3R), planar<f32>(3, false), planar<f32>(3, false), plain},
        {ZMV_CALL(zmviRGBToLab_32f_P3R_L), planar<f32>(3, false), planar<f32>(3, false), plain},
        {ZMV_CALL(zmviRGBToLab_64f_P3R), planar<f64>(3, false), planar<f64>(3, false), plain},
        {ZMV_CALL(zmviRGBToLab_64f_P3R_L), planar<f64>(3, false), planar<f64>(3, false), plain},
        {ZMV_CALL(zmviLabToRGB_32f_P3R), planar<f32>(3, false), planar<f32>(3, false), plain},
        {ZMV_CALL(zmviLabToRGB_32f_P3R_L), planar<f32>(3, false), planar<f32>(3, false), plain},
        {ZMV_CALL(zmviLabToRGB_64f_P3R), planar<f64>(3, false), planar<f64>(3, false), plain},
        {ZMV_CALL(zmviLabToRGB_64f_P3R_L), planar<f64>(3, false), planar<f64>(3, false), plain},

        {ZMV_CALL(zmviRGBToLUV_8u_C3R), c3<u8>(), c3<u8>(), estimated},
        {ZMV_CALL(zmviRGBToLUV_8u_AC4R), ac4<u8>(), ac4<u8>(), estimated},
        {ZMV_CALL(zmviBGRToLUV_8u_C3R), c3<u8>(), c3<u8>(), estimated},
        {ZMV_CALL(zmviRGBToLUV_16u_C3R), c3<u16>(), c3<u16>(), flooredAndEstimated},
        {ZMV_CALL(zmviRGBToLUV_16u_AC4R), ac4<u16>(), ac4<u16>(), flooredAndEstimated},
        {ZMV_CALL(zmviRGBToLUV_16s_C3R), c3<i16>(), c3<i16>(), flooredAndEstimated},
        {ZMV_CALL(zmviRGBToLUV_16s_AC4R), ac4<i16>(), ac4<i16>(), flooredAndEstimated},
        {ZMV_CALL(zmviRGBToLUV_32f_C3R), c3<f32>(), c3<f32>(), estimated},
        {ZMV_CALL(zmviRGBToLUV_32f_AC4R), ac4<f32>(), ac4<f32>(), estimated},
        {ZMV_CALL(zmviBGRToLUV_32f_C3R), c3<f32>(), c3<f32>(), estimated},
        {ZMV_CALL(zmviLUVToRGB_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviLUVToRGB_8u_AC4R), ac4<u8>(), ac4<u8>(), plain},
        {ZMV_CALL(zmviLUVToBGR_8u_C3R), c3<u8>(), c3<u8>(), plain},
        {ZMV_CALL(zmviLUVToRGB_16u_C3R), c3<u16>(), c3<u16>(), floored},
        {ZMV_CALL(zmviLUVToRGB_16u_AC4R), ac4<u16>(), ac4<u16>(), floored},
        {ZMV_CALL(zmviLUVToRGB_16s_C3R), c3<i16>(), c3<i16>(), floored},
        {ZMV_CALL(zmviLUVToRGB_16s_AC4R), ac4<i16>(), ac4<i16>(), floored},
        {ZMV_CALL(zmviLUVToRGB_32f_C3R), c3<f32>(), c3<f32>(), plain},
        {ZMV_CALL(zmviLUVToRGB_32f_AC4R), ac4<f32>(), ac4<f32>(), floored},
        {ZMV_CALL(zmviLUVToBGR_32f_C3R), c3<f32>(), c3<f32>(), plain},

        {ZMV_CALL(zmviBGRToHLS_8u_C3P3R), c3<u8>(), planar<u8>(3), checked},
        {ZMV_CALL(zmviBGRToHLS_8u_AC4P4R), c4<u8>(), planar<u8>(4), checked},
        {ZMV_CALL(zmviBGRToHLS_8u_P3C3R), planar<u8>(3), c3<u8>(), checked},
        {ZMV_CALL(zmviBGRToHLS_8u_AP4C4R), planar<u8>(4), c4<u8>(), checked},
        {ZMV_CALL(zmviBGRToHLS_8u_P3R), planar<u8>(3), planar<u8>(3), checkedInPlace},
        {ZMV_CALL(zmviBGRToHLS_8u_AP4R), planar<u8>(4), planar<u8>(4), checkedInPlace},
        {ZMV_CALL(zmviBGRToHLS_8u_AC4R), ac4<u8>(), ac4<u8>(), checkedInPlace},
        {ZMV_CALL(zmviHLSToBGR_8u_C3P3R), c3<u8>(), planar<u8>(3), checked},
        {ZMV_CALL(zmviHLSToBGR_8u_AC4P4R), c4<u8>(), planar<u8>(4), checked},
        {ZMV_CALL(zmviHLSToBGR_8u_P3C3R), planar<u8>(3), c3<u8>(), checked},
        {ZMV_CALL(zmviHLSToBGR_8u_AP4C4R), planar<u8>(4), c4<u8>(), checked},
        {ZMV_CALL(zmviHLSToBGR_8u_P3R), planar<u8>(3), planar<u8>(3), checkedInPlace},
        {ZMV_CALL(zmviHLSToBGR_8u_AP4R), planar<u8>(4), planar<u8>(4), checkedInPlace},

        {ZMV_CALL(zmviRGBToGray_8u_C3C1R), c3<u8>(), c1<u8>()},
        {ZMV_CALL(zmviRGBToGray_8u_AC4C1R), ac4<u8>(), c1<u8>()},
        {ZMV_CALL(zmviRGBToGray_16u_C3C1R), c3<u16>(), c1<u16>()},
        {ZMV_CALL(zmviRGBToGray_16u_AC4C1R), ac4<u16>(), c1<u16>()},
        {ZMV_CALL(zmviRGBToGray_16s_C3C1R), c3<i16>(), c1<i16>(), {.wholeSampleSteps = true}},
        {ZMV_CALL(zmviRGBToGray_16s_AC4C1R), ac4<i16>(), c1<i16>(), {.wholeSampleSteps = true}},
        {ZMV_CALL(zmviRGBToGray_32f_C3C1R), c3<f32>(), c1<f32>()},
        {ZMV_CALL(zmviRGBToGray_32f_AC4C1R), ac4<f32>(), c1<f32>()},
        {ZMV_CALL(zmviColorToGray_8u_C3C1R, weights<f32>(call)), c3<u8>(), c1<u8>()},
        {ZMV_CALL(zmviColorToGray_8u_AC4C1R, weights<f32>(call)), ac4<u8>(), c1<u8>()},
        {ZMV_CALL(zmviColorToGray_16u_C3C1R, weights<f32>(call)), c3<u16>(), c1<u16>()},
        {ZMV_CALL(zmviColorToGray_16u_AC4C1R, weights<f32>(call)), ac4<u16>(), c1<u16>()},
        {ZMV_CALL(zmviColorToGray_16s_C3C1R, weights<f32>(call)),
         c3<i16>(),
         c1<i16>(),
         {.wholeSampleSteps = true}},
        {ZMV_CALL(zmviColorToGray_16s_AC4C1R, weights<f32>(call)),
         ac4<i16>(),
         c1<i16>(),
         {.wholeSampleSteps = true}},
        {ZMV_CALL(zmviColorToGray_32f_C3C1R, weights<f32>(call)), c3<f32>(), c1<f32>()},
        {ZMV_CALL(zmviColorToGray_32f_AC4C1R, weights<f32>(call)), ac4<f32>(), c1<f32>()},
        {ZMV_CALL(zmviColorToGray_64f_C3C1R, weights<f64>(call)), c3<f64>(), c1<f64>()},
        {ZMV_CALL(zmviColorToGray_64f_AC4C1R, weights<f64>(call)), ac4<f64>(), c1<f64>()},

        {ZMV_CALL(zmviGrayToRGB_8u_C1C3R), c1<u8>(), c3<u8>()},
        {ZMV_CALL(zmviGrayToRGB_8u_C1C4R, call.parameter<u8>(200)), c1<u8>(), c4<u8>()},
        {ZMV_CALL(zmviGrayToRGB_16u_C1C3R), c1<u16>(), c3<u16>()},
        {ZMV_CALL(zmviGrayToRGB_16u_C1C4R, call.parameter<u16>(50000)), c1<u16>(), c4<u16>()},
        {ZMV_CALL(zmviGrayToRGB_32f_C1C3R), c1<f32>(), c3<f32>()},
        {ZMV_CALL(zmviGrayToRGB_32f_C1C4R, call.parameter<f32>(0.75F)), c1<f32>(), c4<f32>()},
    };
}

// Constructing this copies each row into the shared catalogue and stamps it with the family name.
// The temporary vector is gone afterwards, so later changes must be made in the table above.
const Family family("models", rows());

}  // namespace
}  // namespace zmv::test
