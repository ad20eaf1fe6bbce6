/*
 * Places a plane of samples in mapped memory so that stray accesses show up. The constructor
 * reserves unreadable pages, opens one window for the whole plane or one for each row, fills the
 * windows with canary bytes and works out origin and step. Samples are then addressed through row,
 * which follows the sign of the step, while canariesIntact walks the windows upwards in memory.
 * Moving a plane keeps its pointers valid, because the mapping stays where it is.
 */
#include "support/guarded_plane.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "pixel/geometry.hpp"

namespace zmv::test {
namespace {

constexpr i64 page = 4096;
constexpr u8 canary = 0xA5;

// Calls `visit` with a zero of the type.
template <class Visit>
auto withType(SampleType type, Visit visit) {
    if (type.isFloat) return type.bytes == 4 ? visit(f32{}) : visit(f64{});
    if (type.bytes == 1) return visit(u8{});
    if (type.bytes == 2) return type.isSigned ? visit(i16{}) : visit(u16{});
    return type.isSigned ? visit(i32{}) : visit(u32{});
}

template <class T>
T randomSample(Random& random, Samples samples) {
    using Limits = std::numeric_limits<T>;
    // Ordinary samples take choice 0, which means 0 to 1 for floating point and arbitrary bits for
    // integers. Wild ones spread over four choices.
    const u64 choice = samples == Samples::wild ? random() % 4 : 0;
    const T anyBits = as<T>(static_cast<UnsignedOfSize<bytesOf<T>>>(random()));
    if constexpr (std::is_floating_point_v<T>) {
        constexpr std::array<T, 8> extremes{0,
                                            1,
                                            Limits::infinity(),
                                            Limits::quiet_NaN(),
                                            Limits::max(),
                                            Limits::min(),
                                            T(1e-40),
                                            Limits::denorm_min()};
        if (choice == 0) return static_cast<T>(random.fraction());
        if (choice == 1) return static_cast<T>(6 * random.fraction() - 3);
        if (choice == 2) return random() % 2 == 0 ? extremes[random() % 8] : -extremes[random() % 8];
    } else {
        if (choice == 1) return Limits::min();
        if (choice == 2) return Limits::max();
    }
    return anyBits;
}

bool allCanaries(const u8* begin, const u8* end) {
    // Comparing the range with itself one byte on proves that neighbours are equal, so checking
    // the first byte covers the rest. An empty range passes.
    return begin >= end || (*begin == canary && std::memcmp(begin, begin + 1, end - begin - 1) == 0);
}

}  // namespace

void GuardedPlane::Unmap::operator()(u8* mapping) const {
    munmap(mapping, bytes);
}

GuardedPlane::GuardedPlane(SampleType type, i64 samples, i64 rows, Placement placement)
    : type_(type), samples_(std::max<i64>(samples, 0)), rows_(std::max<i64>(rows, 0)) {
    const bool apart = placement.rowDistance != 0;
    step_ = apart ? placement.rowDistance : roundUp(rowBytes() + placement.padding, placement.stepMultiple);
    const i64 windowCount = apart ? std::max<i64>(rows_, 1) : 1;
    const i64 windowRows = apart ? std::min<i64>(rows_, 1) : rows_;
    // The last row counts without its padding. Three rows of 15 bytes with a step of 18 use 2 * 18
    // + 15 = 51 bytes, so with Edge::end and no gap they start at 4096 - 51 = 4045 and end right
    // at the unreadable page.
    const i64 used = windowRows == 0 ? 0 : (windowRows - 1) * step_ + rowBytes();
    const i64 windowBytes = roundUp(used + placement.gap, page);
    // Leaves at least one unreadable page between the windows of two rows.
    if (apart && step_ < windowBytes + page) throw std::invalid_argument("the rows need a larger distance");

    const i64 mapped = (windowCount - 1) * step_ + windowBytes + 2 * page;
    void* mapping = mmap(nullptr, mapped, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    // Owned before the loop below, so that a throw there still unmaps it.
    mapping_ = {static_cast<u8*>(mapping), Unmap{mapped}};

    const i64 offset = placement.edge == Edge::start ? placement.gap : windowBytes - used - placement.gap;
    for (i64 i = 0; i < windowCount; ++i) {
        u8* begin = mapping_.get() + page + i * step_;
        if (mprotect(begin, windowBytes, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
        std::memset(begin, canary, windowBytes);
        windows_.push_back({begin, begin + windowBytes, begin + offset, windowRows});
    }
    origin_ = windows_.front().firstRow;
    // Row 0 becomes the highest in memory: for three rows with a step of 18 the origin moves up 36
    // bytes and the step becomes -18. The windows keep their lowest row, hence the std::abs in
    // canariesIntact.
    if (placement.bottomUp) {
        origin_ += std::max<i64>(rows_ - 1, 0) * step_;
        step_ = -step_;
    }
}

u8* GuardedPlane::sample(i64 i, i64 y) const {
    if (i < 0 || i >= samples_ || y < 0 || y >= rows_) throw std::out_of_range("no such sample");
    return row(y) + i * type_.bytes;
}

double GuardedPlane::get(i64 i, i64 y) const {
    return withType(type_, [&](auto value) {
        // A double holds each of these sample types exactly, so the conversion loses nothing.
        std::memcpy(&value, sample(i, y), sizeof value);
        return static_cast<double>(value);
    });
}

void GuardedPlane::put(i64 i, i64 y, double value) {
    withType(type_, [&]<class T>(T) {
        const auto narrow = static_cast<T>(value);
        std::memcpy(sample(i, y), &narrow, sizeof narrow);
    });
}

void GuardedPlane::randomise(u64 seed, Samples samples) {
    withType(type_, [&]<class T>(T) {
        // The seed is mixed once, so that nearby seeds do not start from nearby states.
        Random random(Random{seed}());
        for (i64 y = 0; y < rows_; ++y) {
            u8* to = row(y);
            for (i64 i = 0; i < samples_; ++i) {
                const T value = randomSample<T>(random, samples);
                std::memcpy(to + i * bytesOf<T>, &value, sizeof value);
            }
        }
    });
}

std::vector<u8> GuardedPlane::bytes() const {
    std::vector<u8> all;
    for (i64 y = 0; y < rows_; ++y) all.insert(all.end(), row(y), row(y) + rowBytes());
    return all;
}

bool GuardedPlane::canariesIntact() const {
    for (const Window& window : windows_) {
        const u8* free = window.begin;
        for (i64 i = 0; i < window.rows; ++i) {
            const u8* rowStart = window.firstRow + i * std::abs(step_);
            if (!allCanaries(free, rowStart)) return false;
            free = rowStart + rowBytes();
        }
        if (!allCanaries(free, window.end)) return false;
    }
    return true;
}

}  // namespace zmv::test
