// The three layouts in which gamma and the colour twists come, and the checks that they share.
#pragma once

#include "pixel/checks.hpp"
#include "pixel/walk.hpp"

namespace zmv::tone {

struct C3 {
    static auto view(auto* pixels, int step) { return viewC3(pixels, step); }
};

struct AC4 {
    static auto view(auto* pixels, int step) { return viewAC4(pixels, step); }
};

struct P3 {
    static auto view(auto* const* planes, int step) { return viewPlanes(planes, step); }
};

Status check(const auto* pSrc, int srcStep, const auto* pDst, int dstStep, Size size) {
    if (isMissing(pSrc) || isMissing(pDst)) return NullPointerError;
    if (isEmpty(size)) return SizeError;
    if (anyStepBelowOne(srcStep, dstStep)) return StepError;
    return NoError;
}

// The type of the samples behind a pointer to pixels or to planes.
template <class Pointer>
using SampleOf = std::remove_cv_t<std::remove_pointer_t<std::remove_pointer_t<Pointer>>>;

// An image as a source, so that a form in place shares the kernel of its twin.
template <class T>
const T* readOnly(T* pixels) {
    return pixels;
}

template <class T>
const T* const* readOnly(T* const* planes) {
    return planes;
}

// Rows of samples that are all treated alike, whatever their channel.
template <class T>
using SampleRows = Interleaved<T, 1>;

// For operations on single samples: calls `visit(source, destination, size)` with SampleRows, once or for
// each plane in turn. Only pixels with alpha stay as they are.
template <class T>
void forEachPart(Interleaved<const T, 3> source, Interleaved<T, 3> destination, Size size, auto visit) {
    visit(SampleRows<const T>{source.origin, source.step},
          SampleRows<T>{destination.origin, destination.step}, Size{3 * size.width, size.height});
}

template <class T>
void forEachPart(Interleaved<const T, 4, 3> source, Interleaved<T, 4, 3> destination, Size size, auto visit) {
    visit(source, destination, size);
}

template <class T>
void forEachPart(Planes<const T, 3> source, Planes<T, 3> destination, Size size, auto visit) {
    for (int i = 0; i < 3; ++i) {
        visit(SampleRows<const T>{source.plane[i].origin, source.plane[i].step},
              SampleRows<T>{destination.plane[i].origin, destination.plane[i].step}, size);
    }
}

}  // namespace zmv::tone
