// The inverse 4:2:0 operations that the three colour spaces have in common.
#pragma once

#include "video/check_orders.hpp"
#include "video/decode.hpp"

namespace zmv::video {

// Every 2 x 2 block by one form.
template <const InverseForm& Form, class Destination>
Status decode420(Planes<const u8, 3> planes, Destination destination, Size size) {
    decodeColumns<Form>(Planar420<const u8>{planes}, destination, Span{0, roundDown(size.width, 2)},
                        size.height);
    return warnUnlessMultipleOf(size, {2, 2});
}

// With its checks. The body of a row is its whole multiples of `BodyUnit` pixels.
template <const InverseForm& BodyForm, const InverseForm& TailForm, int BodyUnit, class Destination>
Status decodeThreePlanes420(const u8* const pSrc[3], const int srcStep[3], Destination destination,
                            Size size) {
    if (const Status failure = checkSizeThenPlanes(pSrc, originOf(destination), size, {1, 1}, srcStep)) {
        return failure;
    }
    decodePairs<BodyForm, TailForm>(Planar420<const u8>{viewPlanes(pSrc, srcStep)}, destination, size,
                                    roundDown(size.width, BodyUnit));
    return warnUnlessMultipleOf(size, {2, 2});
}

}  // namespace zmv::video
