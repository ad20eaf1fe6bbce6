/*
 * Lists four 8-bit RGB to YCbCr conversions, two interleaved ones that also work in place and two
 * that write planes, as the video family.
 */
#include "support/call.hpp"

namespace zmv::test {
namespace {

std::vector<Operation> rows() {
    return {
        {ZMV_CALL(zmviRGBToYCbCr_8u_C3R), c3<u8>(), c3<u8>(), {.worksInPlace = true}},
        {ZMV_CALL(zmviRGBToYCbCr_8u_AC4R), ac4<u8>(), ac4<u8>(), {.worksInPlace = true}},
        {ZMV_CALL(zmviRGBToYCbCr_8u_C3P3R), c3<u8>(), planar<u8>()},
        {ZMV_CALL(zmviRGBToYCbCr_8u_AC4P3R), ac4<u8>(), planar<u8>()},
    };
}

const Family family("video", rows());

}  // namespace
}  // namespace zmv::test
