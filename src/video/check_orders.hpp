// The two orders in which the video operations check their arguments. Each gives the first failure, or
// NoError.
//
// An image is a pointer or an array of three. An array of steps, where there is one, is checked last.
#pragma once

#include "pixel/checks.hpp"

namespace zmv::video {

template <class Source, class Destination, class... Step>
Status checkSizeThenPlanes(Source* pSrc, Destination* pDst, Size size, Size smallest, const Step*... steps) {
    if (anyNull(pSrc, pDst)) return NullPointerError;
    if (isSmallerThan(size, smallest)) return SizeError;
    return isMissing(pSrc) || isMissing(pDst) || anyNull(steps...) ? NullPointerError : NoError;
}

template <class Source, class Destination, class... Step>
Status checkPlanesThenSize(Source* pSrc, Destination* pDst, Size size, Size smallest, const Step*... steps) {
    if (isMissing(pSrc) || isMissing(pDst)) return NullPointerError;
    return checkSizeThenPlanes(pSrc, pDst, size, smallest, steps...);
}

}  // namespace zmv::video
