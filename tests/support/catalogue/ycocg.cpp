/*
 * Lists the conversions between BGR or RGB pixels and YCoCg planes. Each row joins a call to its
 * source and destination layouts and, where needed, a contract of its own. The table is built
 * once, when the Family object is initialised.
 */
#include "support/call.hpp"

namespace zmv::test {
namespace {

// Rows with this contract promise NoError for narrow and low images too; the rest keep the default
// Contract. Neighbouring forms differ: 16s32s_C4P3R has it, 16s32s_C3P3R does not.
constexpr Contract anySize{.tooNarrow = NoError, .tooLow = NoError};
// Too large for a u8 sample but not for an i16 one. In an 8-bit destination wrapping would give 44
// and saturation 255, so the two can be told apart.
constexpr i16 alpha = 300;

std::vector<Operation> rows() {
    // Four-channel sources are ac4, whose rows stop before the last alpha, so a read of that
    // sample can be noticed. Four-channel destinations are c4, because alpha is written there.
    return {
        {ZMV_CALL(zmviBGRToYCoCg_8u16s_C3P3R), c3<u8>(), planar<i16>()},
        {ZMV_CALL(zmviBGRToYCoCg_8u16s_C4P3R), ac4<u8>(), planar<i16>()},
        {ZMV_CALL(zmviSBGRToYCoCg_16s_C3P3R), c3<i16>(), planar<i16>()},
        {ZMV_CALL(zmviSBGRToYCoCg_16s_C4P3R), ac4<i16>(), planar<i16>()},
        {ZMV_CALL(zmviSBGRToYCoCg_16s32s_C3P3R), c3<i16>(), planar<i32>()},
        {ZMV_CALL(zmviSBGRToYCoCg_16s32s_C4P3R), ac4<i16>(), planar<i32>(), anySize},
        {ZMV_CALL(zmviRGBToYCoCg_8u_C3P3R), c3<u8>(), planar<u8>()},
        {ZMV_CALL(zmviBGRToYCoCg_Rev_8u16s_C3P3R), c3<u8>(), planar<i16>()},
        {ZMV_CALL(zmviBGRToYCoCg_Rev_8u16s_C4P3R), ac4<u8>(), planar<i16>()},
        {ZMV_CALL(zmviSBGRToYCoCg_Rev_16s_C3P3R), c3<i16>(), planar<i16>(), anySize},
        {ZMV_CALL(zmviSBGRToYCoCg_Rev_16s_C4P3R), ac4<i16>(), planar<i16>(), anySize},
        {ZMV_CALL(zmviSBGRToYCoCg_Rev_16s32s_C3P3R), c3<i16>(), planar<i32>()},
        {ZMV_CALL(zmviSBGRToYCoCg_Rev_16s32s_C4P3R), ac4<i16>(), planar<i32>(), anySize},
        {ZMV_CALL(zmviYCoCgToBGR_16s8u_P3C3R), planar<i16>(), c3<u8>(), anySize},
        {ZMV_CALL(zmviYCoCgToBGR_16s8u_P3C4R, call.parameter(alpha)), planar<i16>(), c4<u8>(), anySize},
        {ZMV_CALL(zmviYCoCgToSBGR_16s_P3C3R), planar<i16>(), c3<i16>(), anySize},
        {ZMV_CALL(zmviYCoCgToSBGR_16s_P3C4R, call.parameter(alpha)), planar<i16>(), c4<i16>()},
        {ZMV_CALL(zmviYCoCgToSBGR_32s16s_P3C3R), planar<i32>(), c3<i16>()},
        {ZMV_CALL(zmviYCoCgToSBGR_32s16s_P3C4R, call.parameter(alpha)), planar<i32>(), c4<i16>()},
        {ZMV_CALL(zmviYCoCgToRGB_8u_P3C3R), planar<u8>(), c3<u8>(), anySize},
        {ZMV_CALL(zmviYCoCgToBGR_Rev_16s8u_P3C3R), planar<i16>(), c3<u8>(), anySize},
        {ZMV_CALL(zmviYCoCgToBGR_Rev_16s8u_P3C4R, call.parameter(alpha)), planar<i16>(), c4<u8>(), anySize},
        {ZMV_CALL(zmviYCoCgToSBGR_Rev_16s_P3C3R), planar<i16>(), c3<i16>(), anySize},
        {ZMV_CALL(zmviYCoCgToSBGR_Rev_16s_P3C4R, call.parameter(alpha)), planar<i16>(), c4<i16>(), anySize},
        {ZMV_CALL(zmviYCoCgToSBGR_Rev_32s16s_P3C3R), planar<i32>(), c3<i16>(), anySize},
        {ZMV_CALL(zmviYCoCgToSBGR_Rev_32s16s_P3C4R, call.parameter(alpha)), planar<i32>(), c4<i16>(),
         anySize},
    };
}

const Family family("ycocg", rows());

}  // namespace
}  // namespace zmv::test
