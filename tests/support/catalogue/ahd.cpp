/*
 * Adds the two AHD exports to the demosaic family through a wrapper that supplies scratch rows,
 * since binding by type would take the scratch pointer for another image plane.
 */
#include "support/call.hpp"

namespace zmv::test {
namespace {

// Passes scratch rows no longer than the clipped region needs.
template <class T>
auto withScratch(ZmvStatus (*function)(const T*, RoiRect, RoiSize, int, T*, int, CfaGrid, T*, int)) {
    return [=](Call& call) {
        const RoiRect roi = call.region();
        // In an image 10 wide, x = 7 and width 5 leave 3. The subtraction is in i64 so that a wild
        // x cannot overflow it.
        const i64 width = std::min<i64>(roi.width, i64{call.size.width} - std::max(roi.x, 0));
        const GuardedPlane& scratch = call.scratch((width + 6) * bytesOf<T>, 30);
        return function(call.plane<T>(0), roi, call.size, call.step(0), call.plane<T>(1), call.step(1),
                        call.integer(CfaRGGB, -1, 4), call.pointer(scratch.row<T>()), scratch.step());
    };
}

std::vector<Operation> rows() {
    constexpr Contract contract{.smallest = {5, 5}};
    return {
        {"zmviDemosaicAHD_8u_C1C3R", withScratch(zmviDemosaicAHD_8u_C1C3R), c1<u8>(), c3<u8>(), contract},
        {"zmviDemosaicAHD_16u_C1C3R", withScratch(zmviDemosaicAHD_16u_C1C3R), c1<u16>(), c3<u16>(), contract},
    };
}

const Family family("demosaic", rows());

}  // namespace
}  // namespace zmv::test
