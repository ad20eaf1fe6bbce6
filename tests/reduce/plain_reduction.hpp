// The reductions to a number of levels, one sample after another.
#pragma once

#include "support/catalogue/reduce.hpp"

namespace zmv::test {

void reducePlainly(Call& call, Dithering dithering);

}  // namespace zmv::test
