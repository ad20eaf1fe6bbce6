// The checked forward 4:2:0 operations that BT.601 and BT.709 have in common. The body of a row is its whole
// multiples of `BodyUnit` pixels.
#pragma once

#include "video/check_orders.hpp"
#include "video/encode.hpp"

namespace zmv::video {

template <class BodyForm, class TailForm, int BodyUnit, class Source>
Status encodeThreePlanes420(Source source, u8* const pDst[3], const int dstStep[3], Size size,
                            PlaneOrder order) {
    if (const Status failure = checkPlanesThenSize(source.origin, pDst, size, {2, 2}, dstStep)) {
        return failure;
    }
    encodePairs<BodyForm, TailForm>(source, Planar420<u8>{viewPlanes(pDst, dstStep, order)}, size,
                                    roundDown(size.width, BodyUnit));
    return warnUnlessMultipleOf(size, {2, 2});
}

template <class BodyForm, class TailForm, int BodyUnit, class Source>
Status encodeTwoPlanes420(Source source, TwoPlanes420<u8> destination, Size size, Size smallest) {
    if (anyNull(source.origin, destination.luma.origin, destination.chroma.origin)) return NullPointerError;
    if (isSmallerThan(size, smallest)) return SizeError;
    encodePairs<BodyForm, TailForm>(source, destination, size, roundDown(size.width, BodyUnit));
    return warnUnlessMultipleOf(size, {2, 2});
}

}  // namespace zmv::video
