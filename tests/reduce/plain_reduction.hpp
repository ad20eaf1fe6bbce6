// The reductions to a number of levels, one sample after another.
#pragma once

#include "support/catalogue/reduce.hpp"

namespace zmv::test {

// Returns the errors of the last row.
std::vector<f32> reducePlainly(Call& call, Dithering dithering);

}  // namespace zmv::test
