// The tests that operations make of their arguments. Each operation strings them in its own order.
#pragma once

#include <algorithm>

#include "pixel/geometry.hpp"

namespace zmv {

using Status = ZmvStatus;

template <class... T>
constexpr bool anyNull(const T*... pointers) {
    return ((pointers == nullptr) || ...);
}

// Whether an array of plane pointers is null or holds a null.
template <int Count = 3, class T>
constexpr bool anyNullPlane(T* const* planes) {
    return planes == nullptr || std::find(planes, planes + Count, nullptr) != planes + Count;
}

// The same for an image of either kind: a pointer to pixels, or an array of `Count` planes.
template <int Count = 3, class T>
constexpr bool isMissing(T* image) {
    if constexpr (std::is_pointer_v<T>) return anyNullPlane<Count>(image);
    return anyNull(image);
}

constexpr bool isSmallerThan(Size size, Size smallest) {
    return size.width < smallest.width || size.height < smallest.height;
}

constexpr bool isEmpty(Size size) {
    return isSmallerThan(size, {1, 1});
}

constexpr bool isMultipleOf(Size size, Size unit) {
    return size.width % unit.width == 0 && size.height % unit.height == 0;
}

// The status of a conversion that has rounded its size down to whole units.
constexpr Status warnUnlessMultipleOf(Size size, Size unit) {
    return isMultipleOf(size, unit) ? NoError : SizeNotMultipleWarning;
}

template <class... Step>
constexpr bool anyStepBelowOne(Step... steps) {
    return ((steps < 1) || ...);
}

}  // namespace zmv
