// Images as callers pass them, and the checks that the layout conversions share.
#pragma once

#include "chroma/row_copy.hpp"
#include "chroma/views.hpp"
#include "pixel/checks.hpp"

namespace zmv::chroma {

template <class T>
struct ThreePlanes {
    T* const* planes;
    const int* steps;
    PlaneOrder order;

    bool lacksPlane() const { return anyNullPlane(planes); }
    bool lacksSteps() const { return steps == nullptr; }

    Frame<T, SplitChroma<T>> view() const {
        const auto [y, cb, cr] = viewPlanes(planes, steps, order).plane;
        return {y, {cb, cr}};
    }
};

template <class T>
ThreePlanes<T> threePlanes(T* const* planes, const int* steps, PlaneOrder order = cbFirst) {
    return {planes, steps, order};
}

// An image that comes without arrays, so that its view can be made before the checks.
template <class View>
struct DirectImage {
    View image;
    bool hasNull;

    bool lacksPlane() const { return hasNull; }
    bool lacksSteps() const { return false; }
    View view() const { return image; }
};

template <class T>
DirectImage<Frame<T, Plane<T>>> twoPlanes(T* luma, int lumaStep, T* pairs, int pairStep) {
    return {{{luma, lumaStep}, {pairs, pairStep}}, anyNull(luma, pairs)};
}

template <PairOrder Order, class T>
DirectImage<Packed422<T, Order>> packed(T* origin, int step) {
    return {{origin, step}, anyNull(origin)};
}

struct SizeRule {
    Size unit;                 // also the smallest size
    Status offUnit = NoError;  // unless this is an error, the size is rounded down
    bool testsHeight = true;   // otherwise a height below 1 is a success without rows
};

inline constexpr SizeRule evenWidth{{2, 1}};
inline constexpr SizeRule evenSize{{2, 2}};

constexpr SizeRule anyHeight(int widthUnit) {
    return {{widthUnit, 1}, NoError, false};
}

// Checks the arguments, then calls `Kernel::run` with the two views, the rounded size and `parameters`.
template <class Kernel, class Source, class Destination, class... Parameter>
Status convert(Source source, Destination destination, Size size, SizeRule rule, Parameter... parameters) {
    if (source.lacksPlane() || destination.lacksPlane()) return NullPointerError;
    if (size.width < rule.unit.width || (rule.testsHeight && size.height < rule.unit.height)) {
        return SizeError;
    }
    const Status status = isMultipleOf(size, rule.unit) ? NoError : rule.offUnit;
    if (status < NoError) return status;
    if (source.lacksSteps() || destination.lacksSteps()) return NullPointerError;
    Kernel::run(source.view(), destination.view(), roundDown(size, rule.unit), parameters...);
    return status;
}

// Copies luma, and leaves chroma to a kernel, which is given the size of the luma.
template <class ChromaKernel>
struct Planar {
    static void run(auto source, auto destination, Size size) {
        copyPlane(source.luma, destination.luma, size);
        ChromaKernel::run(source.chroma, destination.chroma, size);
    }
};

// A kernel that only works down columns can take two planes as they are, without pairing their samples.
template <class ChromaKernel>
struct Unpaired {
    static void run(SplitChroma<const u8> source, SplitChroma<u8> destination, Size size) {
        ChromaKernel::run(source.cb, destination.cb, {size.width / 2, size.height});
        ChromaKernel::run(source.cr, destination.cr, {size.width / 2, size.height});
    }
};

}  // namespace zmv::chroma
