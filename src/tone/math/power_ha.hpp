// x^b as e^(b ln x) in double precision, with a large table for each half: the formula of the HA power
// kernel.
#pragma once

#include "tone/math/power_formula.hpp"

namespace zmv {

// Out of line, so that only one file computes the tables.
struct PowerHa : PowerFormula {
    MathLanes operator()(F32x16 x) const;
};

}  // namespace zmv
