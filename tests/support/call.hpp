// One call of a catalogued operation: its guarded images, and the arguments made from them.
#pragma once

#include <algorithm>
#include <cfenv>
#include <deque>
#include <tuple>

#include "support/catalogue.hpp"

namespace zmv::test {

class Call {
public:
    // Both images start out random, and alike in calls with the same seed.
    Call(const Operation& row, RoiSize imageSize, Placement placement = {},
         Samples samples = Samples::ordinary, u64 seed = 1);

    ZmvStatus run();

    // The destination, or the source of an operation in place.
    Image& result() { return destination.planes.empty() ? source : destination; }

    bool canariesIntact() const;

    const Operation& operation;
    RoiSize size;
    Image source;
    Image destination;

    // ---- What a test may bend before it runs the call

    int nullPointer = -1;  // which of the pointer arguments to pass as null
    int badStep = -1;      // which of the steps to replace
    int badStepValue = 0;
    bool destinationIsSource = false;
    std::function<u64()> wildBits;  // if set, parameters are drawn from it

    // How many pointers and steps the last run passed.
    int pointerCount = 0;
    int stepCount = 0;

    // ---- Arguments, for the rows of the catalogue

    // Calls `function` with `last` as its last arguments. The ones before are filled by type: each pointer
    // takes the next plane, source planes first; an array of pointers takes a whole image; and an integer or
    // an array of them takes the steps of what came last.
    template <class... Parameter, class... Last>
    ZmvStatus invoke(ZmvStatus (*function)(Parameter...), Last... last) {
        using Parameters = std::tuple<Parameter...>;
        nextPlane_ = 0;
        const auto expand = [&]<std::size_t... I>(std::index_sequence<I...>) {
            const std::tuple<std::tuple_element_t<I, Parameters>...> first{
                bind(std::type_identity<std::tuple_element_t<I, Parameters>>{})...};
            return function(std::get<I>(first)..., last...);
        };
        return expand(std::make_index_sequence<sizeof...(Parameter) - sizeof...(Last)>{});
    }

    // Plane `index`, counting the source's first, and its step.
    template <class T>
    T* plane(int index) {
        return pointer(planeAt(index).row<T>());
    }
    int step(int index);

    // Any other pointer that the operation must reject when null.
    template <class T>
    T* pointer(T* valid) {
        return pointerCount++ == nullPointer ? nullptr : valid;
    }

    // The usual value, or when fuzzing any from `low` to `high`.
    int integer(int usual, int low = INT32_MIN, int high = INT32_MAX);

    // The whole image, or when fuzzing any rectangle. A RoiRect or RoiRectL argument is filled with it.
    template <OneOf<RoiRect, RoiRectL> Rect = RoiRect>
    Rect region() {
        const auto near = [&](decltype(Rect::x) usual, int extent) {
            if (wildBits && wildBits() % 8 == 7) return parameter(usual);
            return decltype(usual){integer(static_cast<int>(usual), -3, std::max(extent, 0) + 3)};
        };
        return {near(0, size.width), near(0, size.height), near(size.width, size.width),
                near(size.height, size.height)};
    }

    // The usual value, or when fuzzing any at all.
    template <class T>
    T parameter(T usual) {
        if (!wildBits || wildBits() % 4 == 0) return usual;
        return as<T>(static_cast<UnsignedOfSize<bytesOf<T>>>(wildBits()));
    }

    // Such parameters in an array that ends at an unreadable page.
    template <class T>
    const T* parameters(const std::vector<T>& usual) {
        GuardedPlane& array = buffer(sampleType<T>, std::ssize(usual), 1, {});
        for (std::size_t i = 0; i < usual.size(); ++i) array.row<T>()[i] = parameter(usual[i]);
        return array.row<T>();
    }

    // Guarded rows of junk, placed as the images are. They are kept from one run to the next.
    GuardedPlane& scratch(i64 rowBytes, i64 rows = 1) {
        return buffer(sampleType<u8>, rowBytes, rows, placement_);
    }

private:
    GuardedPlane& planeAt(int index);
    GuardedPlane& buffer(SampleType type, i64 samples, i64 rows, Placement placement);

    // Moves on to the next plane, or past all that are left of its image.
    void takePlanes(bool wholeImage);

    // An entry for each plane just taken. Its memory is kept, so that the benchmark times no allocation.
    template <class Entry, class EntryFor>
    const Entry* arrayForPlanes(EntryFor entryFor) {
        const GuardedPlane& array = buffer(sampleType<u8>, (nextPlane_ - lastPlane_) * bytesOf<Entry>, 1, {});
        for (int i = lastPlane_; i < nextPlane_; ++i) array.row<Entry>()[i - lastPlane_] = entryFor(i);
        return pointer(array.row<Entry>());
    }

    template <class T>
    T* bind(std::type_identity<T*>) {
        takePlanes(false);
        return plane<T>(lastPlane_);
    }

    template <class T>
    T* const* bind(std::type_identity<T* const*>) {
        takePlanes(true);
        return arrayForPlanes<T*>([&](int i) { return plane<T>(i); });
    }

    template <OneOf<int, i64> Step>
    Step bind(std::type_identity<Step>) {
        return step(lastPlane_);
    }

    template <OneOf<int, i64> Step>
    const Step* bind(std::type_identity<const Step*>) {
        return arrayForPlanes<Step>([&](int i) { return step(i); });
    }

    RoiSize bind(std::type_identity<RoiSize>) const { return size; }
    RoiSizeL bind(std::type_identity<RoiSizeL>) const { return {size.width, size.height}; }

    template <OneOf<RoiRect, RoiRectL> Rect>
    Rect bind(std::type_identity<Rect>) {
        return region<Rect>();
    }

    Placement placement_;
    u64 seed_;
    int lastPlane_ = 0;
    int nextPlane_ = 0;
    std::deque<GuardedPlane> buffers_;
    std::size_t nextBuffer_ = 0;
};

// What `work` gives to a caller who rounds in `mode`. Rounding to nearest is restored after it.
template <class Work>
auto inRoundingMode(int mode, Work work) {
    std::fesetround(mode);
    auto result = work();
    std::fesetround(FE_TONEAREST);
    return result;
}

// The nearest thing to `placement` that the operation accepts.
Placement accepted(const Operation& operation, Placement placement);

// The status that the contract promises for valid pointers and steps.
ZmvStatus statusFor(const Contract& contract, RoiSize size);

}  // namespace zmv::test
