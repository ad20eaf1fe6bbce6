// Test memory that notices a stray access: unreadable pages at the ends, canary bytes between the rows.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "simd/vector.hpp"

namespace zmv::test {

enum class Edge { start, end };

// How the rows of a plane lie in memory.
struct Placement {
    Edge edge = Edge::end;  // the side that lies against an unreadable page
    int gap = 0;            // bytes left between that page and the rows
    int padding = 0;        // bytes added to the step
    int stepMultiple = 1;   // what the step is then rounded up to
    bool bottomUp = false;  // a negative step
    // If not 0, the step: whole pages, so that every row has unreadable pages of its own.
    i64 rowDistance = 0;
};

// The first byte and the step are multiples of 64.
inline constexpr Placement aligned{.edge = Edge::start, .stepMultiple = 64};

struct SampleType {
    int bytes;
    bool isSigned;
    bool isFloat;

    bool operator==(const SampleType&) const = default;
};

template <class T>
inline constexpr SampleType sampleType{bytesOf<T>, std::is_signed_v<T>, std::is_floating_point_v<T>};

// Integers are always spread over their whole range.
enum class Samples {
    ordinary,  // floating-point samples from 0 to 1
    wild,      // also extremes, and negative, huge, subnormal, infinite and NaN samples
};

class GuardedPlane {
public:
    // `samples` in each of `rows` rows. Either may be below 1, and then nothing is accessible.
    GuardedPlane(SampleType type, i64 samples, i64 rows, Placement placement = {});

    template <class T = u8>
    T* row(i64 y = 0) const {
        return reinterpret_cast<T*>(origin_ + y * step_);
    }

    int step() const { return static_cast<int>(step_); }
    SampleType type() const { return type_; }
    i64 samples() const { return samples_; }
    i64 rows() const { return rows_; }
    i64 rowBytes() const { return samples_ * type_.bytes; }

    // Sample i of row y, whatever its type. `put` expects a value that the type holds.
    double get(i64 i, i64 y) const;
    void put(i64 i, i64 y, double value);

    template <class T>
    T at(i64 i, i64 y) const {
        return static_cast<T>(get(i, y));
    }

    // The samples depend on the seed and their position, not on the placement.
    void randomise(u64 seed, Samples samples = Samples::ordinary);

    // The rows, end to end.
    std::vector<u8> bytes() const;

    bool canariesIntact() const;

private:
    struct Unmap {
        i64 bytes;
        void operator()(u8* mapping) const;
    };

    // An accessible range, and the `rows` rows in it that begin at `firstRow`.
    struct Window {
        u8* begin;
        u8* end;
        u8* firstRow;
        i64 rows;
    };

    u8* sample(i64 i, i64 y) const;

    SampleType type_;
    i64 samples_;
    i64 rows_;
    i64 step_;
    u8* origin_;
    std::unique_ptr<u8, Unmap> mapping_;
    std::vector<Window> windows_;
};

// A small, fast generator that gives the same numbers everywhere.
class Random {
public:
    explicit Random(u64 seed) : state_(seed) {}

    u64 operator()() {
        u64 mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    // Both ends included.
    int between(int low, int high) {
        return static_cast<int>(low + static_cast<i64>((*this)() % (i64{high} - low + 1)));
    }

    // From 0 up to 1.
    double fraction() { return static_cast<double>((*this)() >> 11) * 0x1p-53; }

private:
    u64 state_;
};

}  // namespace zmv::test
