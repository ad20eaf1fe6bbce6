/*
 * Lists the catalogue entries for gamma correction, colour twists and tone mapping. Each row joins
 * a call to the layouts of its source and destination and, where the defaults do not fit, to a
 * contract that says how the function treats bad steps and shared buffers. The colour twist rows
 * draw their weights from matrix(), which places them in the Call that is being run. The finished
 * list goes to a single Family under the name "tone", built during static initialization.
 */
#include "support/call.hpp"

namespace zmv::test {
namespace {

// For functions that work on one image. Their rows name inPlace as the destination, so there is no
// separate buffer to share and worksInPlace is left unset.
constexpr Contract checksSteps{.badStep = StepError};
// For functions with a source and a destination of the same layout, which may also be given one
// image as both. It repeats badStep because a Contract constant is written out whole; a change to
// the step rule has to be made in both.
constexpr Contract mayBeInPlace{.badStep = StepError, .worksInPlace = true};

// No two weights are alike, and results leave the range of integer samples at both ends.
template <int Rows>
auto matrix(Call& call) {
    // Row by row, four weights each. Read as three factors and an offset, the first row takes a
    // white 8-bit pixel to 1.1 * 255 + 3.5 = 284, above the range, and the second takes black to
    // -7.25, below it. New weights should keep both overflows, or clamping goes untested.
    std::vector<f32> weights{0.9F,  0.35F,  -0.15F, 3.5F, -0.3F, 1.2F,  0.1F, -7.25F,
                             0.05F, -0.45F, 1.3F,   0.6F, 0.2F,  -0.7F, 0.4F, 0.8F};
    // With three rows this drops the last four weights and leaves 12; with four rows all 16 stay.
    weights.resize(4 * Rows);
    // The vector ends with this function, so the pointer returned is the one obtained through the
    // call, not one into weights. The cast gives it the type of a C array parameter with four
    // columns, where m[1][3] is element 4 * 1 + 3 = 7, the -7.25 above.
    return reinterpret_cast<const f32(*)[4]>(call.pointer(call.parameters(weights)));
}

// The name call is not declared here, so ZMV_CALL has to introduce it. Extra arguments such as
// matrix<3>(call) are therefore worked out when an operation runs, not when this list is built.
std::vector<Operation> rows() {
    return {
        {ZMV_CALL(zmviGammaFwd_8u_C3R), c3<u8>(), c3<u8>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaFwd_8u_C3IR), c3<u8>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaFwd_8u_AC4R), ac4<u8>(), ac4<u8>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaFwd_8u_AC4IR), ac4<u8>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaFwd_8u_P3R), planar<u8>(), planar<u8>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaFwd_8u_IP3R), planar<u8>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaInv_8u_C3R), c3<u8>(), c3<u8>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaInv_8u_C3IR), c3<u8>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaInv_8u_AC4R), ac4<u8>(), ac4<u8>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaInv_8u_AC4IR), ac4<u8>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaInv_8u_P3R), planar<u8>(), planar<u8>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaInv_8u_IP3R), planar<u8>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaFwd_16u_C3R), c3<u16>(), c3<u16>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaFwd_16u_C3IR), c3<u16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaFwd_16u_AC4R), ac4<u16>(), ac4<u16>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaFwd_16u_AC4IR), ac4<u16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaFwd_16u_P3R), planar<u16>(), planar<u16>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaFwd_16u_IP3R), planar<u16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaInv_16u_C3R), c3<u16>(), c3<u16>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaInv_16u_C3IR), c3<u16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaInv_16u_AC4R), ac4<u16>(), ac4<u16>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaInv_16u_AC4IR), ac4<u16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaInv_16u_P3R), planar<u16>(), planar<u16>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaInv_16u_IP3R), planar<u16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviGammaFwd_32f_C3R, call.parameter(0.0F), call.parameter(1.0F)), c3<f32>(), c3<f32>(),
         mayBeInPlace},
        {ZMV_CALL(zmviGammaFwd_32f_C3IR, call.parameter(0.0F), call.parameter(1.0F)), c3<f32>(), inPlace,
         checksSteps},
        {ZMV_CALL(zmviGammaFwd_32f_AC4R, call.parameter(0.0F), call.parameter(1.0F)), ac4<f32>(), ac4<f32>(),
         mayBeInPlace},
        {ZMV_CALL(zmviGammaFwd_32f_AC4IR, call.parameter(0.0F), call.parameter(1.0F)), ac4<f32>(), inPlace,
         checksSteps},
        {ZMV_CALL(zmviGammaFwd_32f_P3R, call.parameter(0.0F), call.parameter(1.0F)), planar<f32>(),
         planar<f32>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaFwd_32f_IP3R, call.parameter(0.0F), call.parameter(1.0F)), planar<f32>(), inPlace,
         checksSteps},
        {ZMV_CALL(zmviGammaInv_32f_C3R, call.parameter(0.0F), call.parameter(1.0F)), c3<f32>(), c3<f32>(),
         mayBeInPlace},
        {ZMV_CALL(zmviGammaInv_32f_C3IR, call.parameter(0.0F), call.parameter(1.0F)), c3<f32>(), inPlace,
         checksSteps},
        {ZMV_CALL(zmviGammaInv_32f_AC4R, call.parameter(0.0F), call.parameter(1.0F)), ac4<f32>(), ac4<f32>(),
         mayBeInPlace},
        {ZMV_CALL(zmviGammaInv_32f_AC4IR, call.parameter(0.0F), call.parameter(1.0F)), ac4<f32>(), inPlace,
         checksSteps},
        {ZMV_CALL(zmviGammaInv_32f_P3R, call.parameter(0.0F), call.parameter(1.0F)), planar<f32>(),
         planar<f32>(), mayBeInPlace},
        {ZMV_CALL(zmviGammaInv_32f_IP3R, call.parameter(0.0F), call.parameter(1.0F)), planar<f32>(), inPlace,
         checksSteps},
        {ZMV_CALL(zmviColorTwist_32f_C3R, matrix<3>(call)), c3<f32>(), c3<f32>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist_32f_C3IR, matrix<3>(call)), c3<f32>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist_32f_AC4R, matrix<3>(call)), ac4<f32>(), ac4<f32>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist_32f_AC4IR, matrix<3>(call)), ac4<f32>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist_32f_P3R, matrix<3>(call)), planar<f32>(), planar<f32>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist_32f_IP3R, matrix<3>(call)), planar<f32>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist32f_8u_C3R, matrix<3>(call)), c3<u8>(), c3<u8>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist32f_8u_C3IR, matrix<3>(call)), c3<u8>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist32f_8u_AC4R, matrix<3>(call)), ac4<u8>(), ac4<u8>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist32f_8u_AC4IR, matrix<3>(call)), ac4<u8>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist32f_8u_P3R, matrix<3>(call)), planar<u8>(), planar<u8>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist32f_8u_IP3R, matrix<3>(call)), planar<u8>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist32f_16u_C3R, matrix<3>(call)), c3<u16>(), c3<u16>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist32f_16u_C3IR, matrix<3>(call)), c3<u16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist32f_16u_AC4R, matrix<3>(call)), ac4<u16>(), ac4<u16>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist32f_16u_AC4IR, matrix<3>(call)), ac4<u16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist32f_16u_P3R, matrix<3>(call)), planar<u16>(), planar<u16>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist32f_16u_IP3R, matrix<3>(call)), planar<u16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist32f_16s_C3R, matrix<3>(call)), c3<i16>(), c3<i16>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist32f_16s_C3IR, matrix<3>(call)), c3<i16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist32f_16s_AC4R, matrix<3>(call)), ac4<i16>(), ac4<i16>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist32f_16s_AC4IR, matrix<3>(call)), ac4<i16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist32f_16s_P3R, matrix<3>(call)), planar<i16>(), planar<i16>(), mayBeInPlace},
        {ZMV_CALL(zmviColorTwist32f_16s_IP3R, matrix<3>(call)), planar<i16>(), inPlace, checksSteps},
        {ZMV_CALL(zmviColorTwist_32f_C4R, matrix<4>(call)), c4<f32>(), c4<f32>(), mayBeInPlace},
        {ZMV_CALL(zmviToneMapLinear_32f8u_C1R), c1<f32>(), c1<u8>()},
        {ZMV_CALL(zmviToneMapMean_32f8u_C1R), c1<f32>(), c1<u8>(), {.dependsOnAddress = true}},
    };
}

// Safe to build before main() as far as the contracts go: both are constexpr and so have their
// values before rows() reads them.
const Family family("tone", rows());

}  // namespace
}  // namespace zmv::test
