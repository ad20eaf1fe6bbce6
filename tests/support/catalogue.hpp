// The catalogue describes each export once. The contract tests, the fuzzer and the benchmark run from it.
// Its rows are in catalogue/, a file a family.
#pragma once

#include <string>

#include "support/layout.hpp"
#include "zmvcc.h"

namespace zmv::test {

class Call;

// What an operation promises about sizes, steps and addresses. The defaults are the usual.
struct Contract {
    RoiSize smallest{1, 1};
    ZmvStatus tooNarrow = SizeError;  // for a width below the smallest; nothing is written either way
    ZmvStatus tooLow = SizeError;     // for a height below the smallest
    RoiSize unit{1, 1};
    ZmvStatus offUnit = NoError;    // for a size that is not a multiple of the unit
    ZmvStatus badStep = NoError;    // for a step below 1, if steps are checked
    bool wholeSampleSteps = false;  // steps must be multiples of the sample's size
    bool contiguous = false;        // takes no steps
    bool worksInPlace = false;      // the destination may be the source
    bool dependsOnAddress = false;  // the pixels change with the alignment of the rows
    bool usesEstimates = false;     // the last bits come from the processor, so the backends may differ
    bool leavesSamples = false;     // some destination samples, other than a skipped alpha, are not written
};

struct Operation {
    std::string name;
    std::function<ZmvStatus(Call&)> invoke;
    Layout source;
    Layout destination;
    Contract contract{};
    std::string variant{};  // tells apart the rows of an export that has modes, such as dither types
    std::string family{};

    // The name without its prefix, and any variant: "RGBToYCbCr_8u_C3R".
    std::string label() const { return name.substr(4) + (variant.empty() ? "" : "_" + variant); }
};

// The first two fields of a row. The images, steps and size are passed by their types; any further arguments
// are given here, and may use `call`.
#define ZMV_CALL(function, ...) \
#function, [=](::zmv::test::Call & call) { return call.invoke(function __VA_OPT__(, ) __VA_ARGS__); }

// Defining one of these adds its rows to the catalogue.
struct Family {
    Family(const std::string& name, const std::vector<Operation>& operations);
};

const std::vector<Operation>& catalogue();

// The row with this label.
const Operation& operation(const std::string& label);

}  // namespace zmv::test
