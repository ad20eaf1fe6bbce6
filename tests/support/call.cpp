/*
 * Fills an operation's images once, then serves its arguments on each run and works out the status
 * to expect. A run restarts the counters before it invokes the operation. The order in which
 * arguments are requested matters, as null pointers, bad steps and kept buffers are picked by
 * their place in it.
 */
#include "support/call.hpp"

#include <algorithm>

namespace zmv::test {

Placement accepted(const Operation& operation, Placement placement) {
    const Contract& contract = operation.contract;
    if (contract.contiguous) return {.edge = placement.edge, .gap = placement.gap};
    if (contract.badStep != NoError) placement.bottomUp = false;
    // Padding 3 becomes 24, which stays a whole number of samples of 1, 2, 4 or 8 bytes.
    if (contract.wholeSampleSteps) placement.padding *= bytesOf<f64>;
    return placement;
}

ZmvStatus statusFor(const Contract& contract, RoiSize size) {
    const bool narrow = size.width < contract.smallest.width;
    const bool low = size.height < contract.smallest.height;
    if (narrow || low) {
        // The lower code wins if both sides are too small; a side that is large enough counts as
        // NoError.
        return std::min(narrow ? contract.tooNarrow : NoError, low ? contract.tooLow : NoError);
    }
    const bool onUnit = size.width % contract.unit.width == 0 && size.height % contract.unit.height == 0;
    return onUnit ? NoError : contract.offUnit;
}

Call::Call(const Operation& row, RoiSize imageSize, Placement placement, Samples samples, u64 seed)
    : operation(row),
      size(imageSize),
      source(row.source, size, accepted(row, placement)),
      destination(row.destination, size, accepted(row, placement)),
      placement_(accepted(row, placement)),
      seed_(seed) {
    source.randomise(seed, samples);
    destination.randomise(~seed);
}

ZmvStatus Call::run() {
    pointerCount = 0;
    stepCount = 0;
    nextBuffer_ = 0;
    return operation.invoke(*this);
}

bool Call::canariesIntact() const {
    const auto intact = [](const auto& planes) {
        return std::all_of(planes.begin(), planes.end(), std::mem_fn(&GuardedPlane::canariesIntact));
    };
    return intact(source.planes) && intact(destination.planes) && intact(buffers_);
}

int Call::step(int index) {
    return stepCount++ == badStep ? badStepValue : planeAt(index).step();
}

int Call::integer(int usual, int low, int high) {
    if (!wildBits || wildBits() % 4 == 0) return usual;
    // The span needs i64, since the full int range has 4294967296 values.
    return static_cast<int>(low + static_cast<i64>(wildBits() % (i64{high} - low + 1)));
}

GuardedPlane& Call::planeAt(int index) {
    const int sourcePlanes = static_cast<int>(source.planes.size());
    if (index < sourcePlanes) return source[index];
    return (destinationIsSource ? source : destination)[index - sourcePlanes];
}

GuardedPlane& Call::buffer(SampleType type, i64 samples, i64 rows, Placement placement) {
    // On a later run the kept buffer is returned without comparing its size or type with those
    // asked for, so runs must ask in the same order and for no more.
    if (nextBuffer_ == buffers_.size()) {
        // The junk differs with the placement, so a result that depends on it is found out.
        buffers_.emplace_back(type, samples, rows, placement)
            .randomise(seed_ + placement.gap + placement.padding);
    }
    return buffers_[nextBuffer_++];
}

void Call::takePlanes(bool wholeImage) {
    const int sourcePlanes = static_cast<int>(source.planes.size());
    // With two source and three destination planes, whole images move nextPlane_ from 0 to 2, then
    // to 5.
    const int imageEnd =
        sourcePlanes + (nextPlane_ < sourcePlanes ? 0 : static_cast<int>(destination.planes.size()));
    lastPlane_ = nextPlane_;
    nextPlane_ = wholeImage ? imageEnd : nextPlane_ + 1;
}

}  // namespace zmv::test
